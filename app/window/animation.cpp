// The animation: a timer moves TB1 by StepWidth at every tick and turns at either end.

#include "interval_timer.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window/main_window.h"

#include <QPushButton>
#include <algorithm>
#include <cstdint>

void TFInter::S2C() {
    RunState.AnimationRunning = !RunState.AnimationRunning;
    Timer1->SetInterval(RunState.AnimationRunning ? Rx1->value() : 0);
    ShowAnimationButton();
}

void TFInter::StopAnimation() {
    D1->setText(tr("Darstellung"));
    RunState.AnimationRunning = false;
    Timer1->SetInterval(0);
    ShowAnimationButton();
}

// D2 says what a click on it does.
void TFInter::ShowAnimationButton() {
    D2->setText(RunState.AnimationRunning ? tr("Stopp") : tr("Simulation"));
}

void TFInter::Rx1C() {
    // While stopped the new delay waits for the next start.
    if (Timer1->Interval() != 0) Timer1->SetInterval(Rx1->value());
}

void TFInter::Rx2C() {
    RunState.StepWidth = rx2->value();
}

// A slow formula animates slowly instead of not at all: a tick that comes before the picture
// of the last step is shown leaves the step due until the picture arrives.
void TFInter::Timer1Timer() {
    if (shownSerial_ < animationSerial_) {
        animationStepDue_ = true;
        return;
    }
    AnimationStep();
    animationSerial_ = requestedSerial_;
}

void TFInter::AnimationStep() {
    // From where TB1 stands now: the user or a drag of A may just have moved it.
    const std::int64_t step = RunState.AnimationForward ? RunState.StepWidth : -RunState.StepWidth;
    const std::int64_t next = std::int64_t{TB1->Position()} + step;
    if (next >= TB1->Max() || next <= TB1->Min()) {
        RunState.AnimationForward = !RunState.AnimationForward;
    }
    TB1->SetPosition(static_cast<int>(std::clamp<std::int64_t>(next, TB1->Min(), TB1->Max())));
}
