#pragma once
// Zooming and panning the plot, while the extra "Zoomen und Verschieben" is on: the mouse
// wheel or a touchpad's pinch zooms about the point under the cursor, Ctrl+Plus and Ctrl+Minus
// about the plot's middle, the right button dragged on empty plot area (or the left with
// Shift) pans, and "Ausschnitt zurücksetzen" (Ctrl+0) returns to the design's view. Until the
// user zooms or pans, the plot is the design's.

#include "layers/plot_view.h"
#include "pass/point_drag.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <optional>

class QAction;
class TFInter;

// Whether a press on the plot pans rather than grabbing or removing a point.
bool PressPans(bool zoomOn, TMouseButton button, bool shift, bool onPoint);

class TViewCommands : public QObject {
    Q_OBJECT
  public:
    // One wheel notch or key press zooms by this factor.
    static constexpr double ZoomStep = 1.25;

    explicit TViewCommands(TFInter& window);

    bool ZoomOn() const;
    // The view of the next pass: the user's own while zooming is on; nothing for the design's.
    std::optional<TPlotView> View() const;
    // Sets the view as a lesson or a test asks; nothing returns to the design's.
    void SetView(const std::optional<TPlotView>& view);

    // Zooms by ZoomStep per step (negative steps zoom out) about a pixel of the plot.
    void ZoomAbout(QPointF at, double steps);
    // Zooms by a factor about a pixel, as a pinch does.
    void ZoomByFactor(QPointF at, double factor);
    void ZoomAboutMiddle(double steps);
    void Reset();

    // Panning: from where the button went down to each move of the mouse.
    bool Panning() const { return panStart_.has_value(); }
    void StartPan(QPoint at);
    void PanTo(QPoint at);
    void EndPan();

  private:
    void ExtrasChanged();
    // The view shown now, the design's as a view of its own until the user changes it.
    TPlotView Current() const;
    void Show(const TPlotView& view);
    void DesignsOrigin();

    TFInter& window_;
    std::optional<TPlotView> view_;
    std::optional<TPlotView> panStart_;
    QPoint panFrom_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* reset_ = nullptr;
};
