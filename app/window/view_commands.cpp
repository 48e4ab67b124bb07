/*
 * Keeps an optional view of the plot, where an empty one stands for the design's, and redraws the
 * window when zooming or panning changes it. Wheel, pinch and the menu's zoom commands all end in
 * ZoomByFactor, which derives a new view from Current and hands it to Show. A pan runs from
 * StartPan through PanTo to EndPan and shows its views the same way. Turning the extra off drops
 * both the view and a pan under way.
 */
#include "view_commands.h"

#include "extras_menu.h"
#include "paint_box.h"
#include "window/main_window.h"

#include <QAction>
#include <QMenu>
#include <cmath>

bool PressPans(bool zoomOn, TMouseButton button, bool shift, bool onPoint) {
    if (!zoomOn) return false;
    if (button == TMouseButton::Left) return shift;
    // A point under the cursor matters for the right button alone; Shift with the left pans even
    // from a point.
    return button == TMouseButton::Right && !onPoint;
}

TViewCommands::TViewCommands(TFInter& window) : QObject(&window), window_(window) {
    TExtrasMenu& menu = *window.ExtrasMenu;
    menu.Menu()->addSeparator();
    zoomIn_ =
        menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Vergrößern"), Qt::CTRL | Qt::Key_Plus);
    // Ctrl and the key beside it, where Plus needs Shift on the keyboard.
    zoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] { ZoomAboutMiddle(1); });
    zoomOut_ =
        menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Verkleinern"), Qt::CTRL | Qt::Key_Minus);
    connect(zoomOut_, &QAction::triggered, this, [this] { ZoomAboutMiddle(-1); });
    reset_ = menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Ausschnitt zurücksetzen"),
                             Qt::CTRL | Qt::Key_0);
    connect(reset_, &QAction::triggered, this, &TViewCommands::Reset);
    connect(&menu, &TExtrasMenu::ExtrasChanged, this, &TViewCommands::ExtrasChanged);
    connect(window.PaintBox1, &TPaintBox::Wheel, this, &TViewCommands::ZoomAbout);
    connect(window.PaintBox1, &TPaintBox::Pinch, this, &TViewCommands::ZoomByFactor);
    // Brings the actions in line with the extra's present state, before any change is signalled.
    ExtrasChanged();
}

bool TViewCommands::ZoomOn() const {
    return window_.ExtrasMenu->Extras().ZoomAndPan;
}

std::optional<TPlotView> TViewCommands::View() const {
    return ZoomOn() ? view_ : std::nullopt;
}

void TViewCommands::SetView(const std::optional<TPlotView>& view) {
    // Only stored, without a redraw; View still withholds it while the extra is off.
    view_ = view ? std::optional(LimitedView(*view)) : std::nullopt;
}

void TViewCommands::ZoomAbout(QPointF at, double steps) {
    // Steps multiply: 2 steps give 1.25 * 1.25 = 1.5625, and -1 gives 1 / 1.25 = 0.8.
    ZoomByFactor(at, std::pow(ZoomStep, steps));
}

void TViewCommands::ZoomByFactor(QPointF at, double factor) {
    // The negated comparison turns away NaN as well as zero and negative factors.
    if (!ZoomOn() || !(factor > 0) || !std::isfinite(factor)) return;
    const TPassInputs inputs = window_.PassInputs();
    Show(ZoomedAbout(Current(), inputs.Width, inputs.Height, at.x(), at.y(), factor));
}

void TViewCommands::ZoomAboutMiddle(double steps) {
    const TPassInputs inputs = window_.PassInputs();
    ZoomAbout({inputs.Width / 2.0, inputs.Height / 2.0}, steps);
}

void TViewCommands::Reset() {
    if (!view_) return;
    view_.reset();
    DesignsOrigin();
    window_.Darstellung();
}

// The origin the mouse can grab, where the design puts it.
void TViewCommands::DesignsOrigin() {
    const int origin = window_.Scaled(200);
    window_.RunState.Plot.Points[0] = TPlotPoint{origin, origin};
}

void TViewCommands::StartPan(QPoint at) {
    panStart_ = Current();
    panFrom_ = at;
}

void TViewCommands::PanTo(QPoint at) {
    if (!panStart_) return;
    const QPoint moved = at - panFrom_;
    // Moved is the whole way since the press, so it is applied to the view saved then; applying it
    // to the current view would count earlier moves again.
    Show(Panned(*panStart_, moved.x(), moved.y()));
}

void TViewCommands::EndPan() {
    panStart_.reset();
}

// Off, the plot is the design's again, and the next zoom starts from there.
void TViewCommands::ExtrasChanged() {
    const bool on = ZoomOn();
    for (QAction* action : {zoomIn_, zoomOut_, reset_})
        action->setEnabled(on);
    if (!on && view_) {
        view_.reset();
        DesignsOrigin();
    }
    // A drag still going on then has no effect, as PanTo returns without a start view.
    if (!on) panStart_.reset();
}

TPlotView TViewCommands::Current() const {
    if (view_) return *view_;
    const TPassInputs inputs = window_.PassInputs();
    return DesignedView(inputs.Width, inputs.Height, inputs.ScaleFactor);
}

void TViewCommands::Show(const TPlotView& view) {
    if (view_ == view) return;
    view_ = view;
    window_.Darstellung();
}
