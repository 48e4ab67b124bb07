/*
 * Replays a recorded picture on an image. RasterisePicture puts one canvas over the image and
 * visits the steps in order; the overload chosen by a step's type converts its values to Qt's
 * where needed and calls the canvas. Pen, brush, font and pen position live in the canvas and
 * carry over from step to step, so reordering steps can change the result.
 */
#include "format/pixel_clamp.h"
#include "plot_canvas.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"

#include <cstddef>
#include <vector>

namespace {

// Hands each step to the exact canvas, in order.
struct TRasteriser {
    PlotCanvas& canvas;

    void operator()(const TSetPen& step) const { canvas.SetPen(ToQColor(step.Color), step.Style); }
    void operator()(const TSetBrush& step) const {
        if (step.Color) {
            canvas.SetBrush(ToQColor(*step.Color));
        } else {
            canvas.ClearBrush();
        }
    }
    void operator()(const TSetFont& step) const { canvas.SetFont(ToQFont(step.Font)); }
    void operator()(const TMoveTo& step) const { canvas.MoveTo(ToQPoint(step.Point)); }
    void operator()(const TLineTo& step) const { canvas.LineTo(ToQPoint(step.Point)); }
    void operator()(const TCurve& step) const { canvas.Curve(step.Samples); }
    // Each line leaves out its end pixel, where the next one starts, so the last point stays
    // unpainted: with a solid pen, (0, 0) to (3, 0) colours columns 0 to 2, and a single point
    // only moves the pen.
    void operator()(const TPolyline& step) const {
        for (std::size_t i = 0; i < step.Points.size(); ++i) {
            const QPoint point(ClampRound(step.Points[i].X), ClampRound(step.Points[i].Y));
            if (i == 0) {
                canvas.MoveTo(point);
            } else {
                canvas.LineTo(point);
            }
        }
    }
    void operator()(const TVerticalLines& step) const {
        canvas.VerticalLines(step.Columns, step.FromRow, step.ToRow);
    }
    void operator()(const TRectangle& step) const {
        canvas.Rectangle(step.Box.Left, step.Box.Top, step.Box.Right, step.Box.Bottom);
    }
    void operator()(const TEllipse& step) const {
        canvas.Ellipse(step.Box.Left, step.Box.Top, step.Box.Right, step.Box.Bottom);
    }
    void operator()(const TPolygon& step) const {
        std::vector<QPoint> corners;
        corners.reserve(step.Corners.size());
        for (const TPoint corner : step.Corners)
            corners.push_back(ToQPoint(corner));
        canvas.Polygon(corners);
    }
    void operator()(const TText& step) const {
        canvas.TextOut(ToQPoint(step.TopLeft), QString::fromStdString(step.Text),
                       ToQColor(step.Colour));
    }
};

} // namespace

void RasterisePicture(const TPlotPicture& picture, QImage& image) {
    // The canvas may hold back a background fill until its destructor runs, so the image is
    // complete only on return.
    PlotCanvas canvas(image);
    const TRasteriser rasteriser{canvas};
    for (const TDrawStep& step : picture.Steps)
        std::visit(rasteriser, step);
}
