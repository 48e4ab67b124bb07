/*
 * Plays a recorded picture back onto an image by visiting its steps from first to last and making
 * the matching canvas call for each. One canvas serves the whole picture, because pen, brush, font
 * and pen position set by one step have to hold for those after it.
 */
#include "format/pixel_clamp.h"
#include "picture/picture_painting.h"
#include "plot_canvas.h"

#include <cstddef>

namespace {

// Hands each step to the exact canvas, in order.
struct TRasteriser {
    PlotCanvas& canvas;

    // The step's width is not passed on, since the exact canvas does not draw wider lines.
    void operator()(const TSetPen& step) const { canvas.SetPen(step.Color, step.Style); }
    void operator()(const TSetBrush& step) const {
        // An empty colour means a clear brush, which must replace any colour set earlier.
        if (step.Color) {
            canvas.SetBrush(*step.Color);
        } else {
            canvas.ClearBrush();
        }
    }
    void operator()(const TSetFont& step) const { canvas.SetFont(step.Font); }
    void operator()(const TMoveTo& step) const { canvas.MoveTo(step.Point); }
    void operator()(const TLineTo& step) const { canvas.LineTo(step.Point); }
    void operator()(const TCurve& step) const { canvas.Curve(step.Samples); }
    void operator()(const TPolyline& step) const {
        // Points are rounded one by one, so (10.6, 20.2) becomes pixel (11, 20). An empty list
        // leaves the pen where it was, and a single point only moves it.
        for (std::size_t i = 0; i < step.Points.size(); ++i) {
            const QPoint point(ClampRound(step.Points[i].x()), ClampRound(step.Points[i].y()));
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
    void operator()(const TPolygon& step) const { canvas.Polygon(step.Corners); }
    void operator()(const TText& step) const {
        // Text brings its own colour, but its background depends on the brush in force.
        canvas.TextOut(step.TopLeft, step.Text, step.Colour);
    }
};

} // namespace

void RasterisePicture(const TPlotPicture& picture, QImage& image) {
    PlotCanvas canvas(image);
    const TRasteriser rasteriser{canvas};
    // std::visit compiles only if each alternative of TDrawStep has a call above, so a new kind of
    // step needs one here.
    for (const TDrawStep& step : picture.Steps)
        std::visit(rasteriser, step);
}
