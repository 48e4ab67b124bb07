// The mouse over the plot: grabbing and dragging point A, removing a point with the right
// button, and the hand cursor over the plot's points; and the keys of the focused plot.

#include "lesson_commands.h"
#include "paint_box.h"
#include "pass/point_drag.h"
#include "plot_keys.h"
#include "track_bar.h"
#include "view_commands.h"
#include "window/main_window.h"

namespace {

TMouseButton PlotButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    default: return TMouseButton::Other;
    }
}

} // namespace

// With zooming on, the right button away from the points or the left with Shift pans.
void TFInter::PB1MD(Qt::MouseButton button, QPoint at) {
    const bool shift = PaintBox1->PressModifiers().testFlag(Qt::ShiftModifier);
    const bool onPoint = HitPointIndex(RunState.Plot, at.x(), at.y()).has_value();
    if (PressPans(ViewCommands->ZoomOn(), PlotButton(button), shift, onPoint)) {
        ViewCommands->StartPan(at);
        return;
    }
    if (PressOnPlot(RunState.Drag, RunState.Plot, PlotButton(button), at.x(), at.y()))
        Darstellung();
}

void TFInter::PB1MM(QPoint at) {
    if (ViewCommands->Panning()) {
        ViewCommands->PanTo(at);
        return;
    }
    const TPlotMove move =
        MoveOnPlot(RunState.Drag, RunState.Plot, RunState.ScaleFactor, at.x(), at.y());
    // Dragging A moves TB1, whose change handler shows x_A and redraws.
    if (move.trackPosition) TB1->SetPosition(*move.trackPosition);
    if (move.requestPass) {
        Darstellung();
    } else {
        handCursor_ = move.handCursor;
        UpdatePlotCursor();
    }
}

void TFInter::PB1MU(Qt::MouseButton, QPoint) {
    ViewCommands->EndPan();
    ReleaseOnPlot(RunState.Drag);
}

// Through TB1, whose change handler shows x_A and redraws, as its own keys would.
bool TFInter::PlotKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
    const TPlotKey action = PlotKey(key, modifiers, LessonCommands->IsOpen());
    switch (action.Kind) {
    case TPlotKey::TKind::Slider: TB1->triggerAction(action.Slide); return true;
    case TPlotKey::TKind::Animation: S2C(); return true;
    case TPlotKey::TKind::PreviousStep: LessonCommands->Step(-1); return true;
    case TPlotKey::TKind::NextStep: LessonCommands->Step(+1); return true;
    case TPlotKey::TKind::None: return false;
    }
    return false;
}
