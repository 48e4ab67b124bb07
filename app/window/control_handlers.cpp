// The handlers of the sliders, spin buttons, display switches, check boxes, radio buttons and
// buttons, and the binding of every control event to its handler.

#include "align_layout.h"
#include "caption_sources.h"
#include "extras_menu.h"
#include "interval_timer.h"
#include "paint_box.h"
#include "panel.h"
#include "speed_button.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "value_table_panel.h"
#include "window/main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdint>

namespace {

// The slider pattern's first half: true when the handler goes on, that is when the window is
// not being set up and the track bar's position differs from the one last seen.
bool TakePosition(const TTrackBar* trackBar, int& trackPos, bool updating) {
    if (updating) return false;
    const int old = trackPos;
    trackPos = trackBar->Position();
    return trackPos != old;
}

// One step of a spin button; at either end of the range the position stays and nothing fires.
void StepTrackBar(TTrackBar* trackBar, int step) {
    const std::int64_t wanted = std::int64_t{trackBar->Position()} + step;
    trackBar->SetPosition(
        static_cast<int>(std::clamp<std::int64_t>(wanted, trackBar->Min(), trackBar->Max())));
}

} // namespace

void TFInter::TB1C() {
    if (!TakePosition(TB1, RunState.TrackPos1, RunState.Updating)) return;
    ShowValueCaption(L7, RunState.TrackPos1 / 50.0);
    Darstellung();
}

void TFInter::TB2C() {
    if (!TakePosition(TB2, RunState.TrackPos2, RunState.Updating)) return;
    ShowValueCaption(L8, RunState.TrackPos2 / 50.0 - 0.02);
    Darstellung();
}

void TFInter::TB3C() {
    if (TakePosition(TB3, RunState.TrackPos3, RunState.Updating)) Darstellung();
}

void TFInter::TB4C() {
    if (TakePosition(TB4, RunState.TrackPos4, RunState.Updating)) Darstellung();
}

void TFInter::TB6C() {
    if (TakePosition(TB6, RunState.TrackPos6, RunState.Updating)) Darstellung();
}

void TFInter::TB7C() {
    if (TakePosition(TB7, RunState.TrackPos7, RunState.Updating)) Darstellung();
}

void TFInter::TB8C() {
    if (TakePosition(TB8, RunState.TrackPos8, RunState.Updating)) Darstellung();
}

void TFInter::S13C(int step) {
    StepTrackBar(TB1, step);
}

void TFInter::S15C(int step) {
    StepTrackBar(TB2, step);
}

void TFInter::S17C(int step) {
    StepTrackBar(TB3, step);
}

void TFInter::S22C(int step) {
    StepTrackBar(TB4, step);
}

void TFInter::S24C(int step) {
    StepTrackBar(TB6, step);
}

void TFInter::S26C(int step) {
    StepTrackBar(TB7, step);
}

void TFInter::Rx8BC(int step) {
    StepTrackBar(TB8, step);
}

void TFInter::S4C() {
    RunState.GridShown = !RunState.GridShown;
    if (RunState.GridShown) RunState.GraphPaperShown = false;
    Darstellung();
}

void TFInter::miC() {
    RunState.GraphPaperShown = !RunState.GraphPaperShown;
    if (RunState.GraphPaperShown) RunState.GridShown = false;
    Darstellung();
}

void TFInter::ksclick() {
    RunState.AxesShown = !RunState.AxesShown;
    Darstellung();
}

void TFInter::CB1Click() {
    Darstellung();
}

void TFInter::r1Click() {
    if (!RunState.Updating) Darstellung();
}

void TFInter::CB7Click() {
    P18->setVisible(CB7->isChecked());
    RelayoutParent(P18);
}

// The value table takes its room from the plot, which then rescales as after a resize; the
// other extras only change the picture.
void TFInter::ApplyExtras() {
    const bool tableShown = ExtrasMenu->Extras().ValueTable;
    valueTable_->SetActive(tableShown);
    const bool panelShown = tableShown || CB7->isChecked();
    if (P18->isVisibleTo(P12) == panelShown) {
        Darstellung();
        return;
    }
    P18->setVisible(panelShown);
    RelayoutParent(P18);
    Neuwert();
}

void TFInter::B1C() {
    Button1Clickx();
}

void TFInter::Button1Clickx() {
    Darstellung();
}

void TFInter::ConnectHandlers() {
    ConnectSliders();
    ConnectSwitches();
    // Typing in E1 redraws nothing; Return asks for the new picture as "Darstellung" does.
    // E2 to E4, LB2 and M2 have no handler; SG1 and D3 are the value table's.
    connect(E1, &QLineEdit::returnPressed, this, &TFInter::B1C);
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);
    connect(D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(Rx1, &QSpinBox::valueChanged, this, &TFInter::Rx1C);
    connect(rx2, &QSpinBox::valueChanged, this, &TFInter::Rx2C);
    connect(Timer1, &QTimer::timeout, this, &TFInter::Timer1Timer);
    connect(PaintBox1, &TPaintBox::MouseDown, this, &TFInter::PB1MD);
    connect(PaintBox1, &TPaintBox::MouseMove, this, &TFInter::PB1MM);
    connect(PaintBox1, &TPaintBox::MouseUp, this, &TFInter::PB1MU);
    PaintBox1->SetKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) {
        return PlotKeyPressed(key, modifiers);
    });
    connect(ExtrasMenu, &TExtrasMenu::ExtrasChanged, this, &TFInter::ApplyExtras);
    connect(valueTable_, &TValueTablePanel::AbscissasChanged, this, &TFInter::Darstellung);
}

void TFInter::ConnectSliders() {
    const std::pair<TTrackBar*, void (TFInter::*)()> sliders[] = {
        {TB1, &TFInter::TB1C}, {TB2, &TFInter::TB2C}, {TB3, &TFInter::TB3C}, {TB4, &TFInter::TB4C},
        {TB6, &TFInter::TB6C}, {TB7, &TFInter::TB7C}, {TB8, &TFInter::TB8C}};
    for (const auto& [trackBar, handler] : sliders)
        connect(trackBar, &TTrackBar::Changed, this, handler);
    // After the handlers, which write the value labels the names are made of.
    for (const TSliderRow& row : SliderRows())
        connect(row.Slider, &TTrackBar::Changed, this, [this, row] { NameSlider(row); });
    const std::pair<TSpinButton*, void (TFInter::*)(int)> spins[] = {
        {s13, &TFInter::S13C}, {s15, &TFInter::S15C}, {Rx3, &TFInter::S17C}, {Rx4, &TFInter::S22C},
        {Rx5, &TFInter::S24C}, {Rx6, &TFInter::S26C}, {Rx8, &TFInter::Rx8BC}};
    for (const auto& [spin, spinHandler] : spins) {
        // clang before version 16 cannot capture a structured binding, only a copy of it.
        const auto handler = spinHandler;
        connect(spin, &TSpinButton::TopClick, this, [this, handler] { (this->*handler)(+1); });
        connect(spin, &TSpinButton::BottomClick, this, [this, handler] { (this->*handler)(-1); });
    }
}

void TFInter::ConnectSwitches() {
    connect(S10, &QToolButton::clicked, this, &TFInter::S4C);
    connect(S16, &QToolButton::clicked, this, &TFInter::miC);
    connect(S14, &QToolButton::clicked, this, &TFInter::ksclick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFInter::ksclick);
    connect(CB1, &QCheckBox::clicked, this, &TFInter::CB1Click);
    for (QCheckBox* box : {CB2, CB3, CB4, CB5, CB6})
        connect(box, &QCheckBox::clicked, this, &TFInter::Darstellung);
    for (QRadioButton* radio : {r1, R2, R3, R4, R5, R6, r7})
        connect(radio, &QRadioButton::clicked, this, &TFInter::r1Click);
    connect(CB7, &QCheckBox::clicked, this, &TFInter::CB7Click);
}
