#include "canvas/canvas_painting.h"

#include <algorithm>
#include <emscripten.h>
#include <optional>
#include <variant>

// The context being painted lives on the JavaScript side as Module.vellorindPlot, its pen's
// dash pattern beside it, so that outlines can be drawn solid and the pattern come back. The
// boxes of the texts painted stay in Module.vellorindTextBoxes, [left, top, width, height] each,
// for those who compare the plot with another back end's: text engines draw glyphs apart.

EM_JS(void, CanvasBegin, (const char* id, int width, int height, double ratio), {
    const canvas = document.getElementById(UTF8ToString(id));
    const backingWidth = Math.round(width * ratio);
    const backingHeight = Math.round(height * ratio);
    if (canvas.width != backingWidth) canvas.width = backingWidth;
    if (canvas.height != backingHeight) canvas.height = backingHeight;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    const ctx = canvas.getContext('2d', {alpha : false});
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, backingWidth, backingHeight);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.save();
    ctx.beginPath();
    ctx.rect(0, 0, width, height);
    ctx.clip();
    ctx.beginPath();
    ctx.lineJoin = 'round';
    Module.vellorindPlot = {ctx : ctx, dash : [], texts : []};
});

EM_JS(void, CanvasEnd, (), {
    Module.vellorindPlot.ctx.restore();
    Module.vellorindTextBoxes = Module.vellorindPlot.texts;
    Module.vellorindPlot = null;
});

EM_JS(void, CanvasPen, (int red, int green, int blue, int width, bool dotted), {
    const plot = Module.vellorindPlot;
    plot.ctx.strokeStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
    plot.ctx.lineWidth = width;
    plot.ctx.lineCap = dotted ? 'butt' : 'round';
    plot.dash = dotted ? [ width, width ] : [];
    plot.ctx.setLineDash(plot.dash);
});

EM_JS(void, CanvasSetFont, (const char* font),
      { Module.vellorindPlot.ctx.font = UTF8ToString(font); });

EM_JS(void, CanvasBeginPath, (), { Module.vellorindPlot.ctx.beginPath(); });

EM_JS(void, CanvasMoveTo, (double x, double y), { Module.vellorindPlot.ctx.moveTo(x, y); });

EM_JS(void, CanvasLineTo, (double x, double y), { Module.vellorindPlot.ctx.lineTo(x, y); });

EM_JS(void, CanvasClosePath, (), { Module.vellorindPlot.ctx.closePath(); });

EM_JS(void, CanvasEllipsePath, (double x, double y, double radiusX, double radiusY),
      { Module.vellorindPlot.ctx.ellipse(x, y, radiusX, radiusY, 0, 0, 2 * Math.PI); });

EM_JS(void, CanvasFill, (int red, int green, int blue), {
    const ctx = Module.vellorindPlot.ctx;
    ctx.fillStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
    ctx.fill('evenodd');
});

// Outlines are solid whatever the pen's pattern.
EM_JS(void, CanvasStroke, (bool solid), {
    const plot = Module.vellorindPlot;
    if (solid && plot.dash.length > 0) plot.ctx.setLineDash([]);
    plot.ctx.stroke();
    if (solid && plot.dash.length > 0) plot.ctx.setLineDash(plot.dash);
});

EM_JS(void, CanvasFillRect, (int x, int y, int width, int height, int red, int green, int blue), {
    const ctx = Module.vellorindPlot.ctx;
    ctx.fillStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
    ctx.fillRect(x, y, width, height);
});

// The box behind a text is as wide as its advance and as high as the font's ascent and descent
// together, as the desktop fills it.
EM_JS(void, CanvasText,
      (int x, int y, const char* text, int red, int green, int blue, bool boxed, int boxRed,
       int boxGreen, int boxBlue),
      {
          const ctx = Module.vellorindPlot.ctx;
          const string = UTF8ToString(text);
          const metrics = ctx.measureText(string);
          const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
          Module.vellorindPlot.texts.push([ x, y, metrics.width, height ]);
          if (boxed) {
              ctx.fillStyle = 'rgb(' + boxRed + ',' + boxGreen + ',' + boxBlue + ')';
              ctx.fillRect(x, y, metrics.width, height);
          }
          ctx.fillStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
          ctx.fillText(string, x, y + metrics.fontBoundingBoxAscent);
      });

EM_JS(double, DevicePixelRatioOfWindow, (), { return window.devicePixelRatio || 1; });

namespace {

// Lines run through pixel centres, as on the desktop; boxes and texts keep their corners on
// the pixel grid.
constexpr double Centre = 0.5;

// Rows far outside the plot are held where the canvas's coordinates stay exact.
double Limited(double row) {
    return std::clamp(row, -1e6, 1e6);
}

// Replays the steps on the canvas; a run of LineTo steps becomes one path, so that a curve
// joins smoothly. The path is stroked when it holds a line.
class TCanvasPainter {
  public:
    void operator()(const TSetPen& step) {
        Flush();
        CanvasPen(step.Color.Red, step.Color.Green, step.Color.Blue, step.Width,
                  step.Style == TPenStyle::Dotted);
    }
    void operator()(const TSetBrush& step) {
        Flush();
        brush_ = step.Color;
    }
    void operator()(const TSetFont& step) {
        Flush();
        CanvasSetFont(CanvasFont(step.Font).c_str());
    }
    void operator()(const TMoveTo& step) { MoveTo(step.Point.X, step.Point.Y); }
    void operator()(const TLineTo& step) { LineTo(step.Point.X, step.Point.Y); }
    void operator()(const TCurve& step) {
        for (const TCurveSample& sample : step.Samples) {
            const double row = Limited(sample.ExactRow);
            if (sample.Drawn) {
                LineTo(sample.Point.X, row);
            } else {
                MoveTo(sample.Point.X, row);
            }
        }
    }
    void operator()(const TPolyline& step) {
        for (std::size_t i = 0; i < step.Points.size(); ++i) {
            const double x = Limited(step.Points[i].X);
            const double y = Limited(step.Points[i].Y);
            if (i == 0) {
                MoveTo(x, y);
            } else {
                LineTo(x, y);
            }
        }
    }
    // Each line starts its own dash pattern, as a line of its own on the desktop does.
    void operator()(const TVerticalLines& step) {
        Flush();
        if (step.Columns.empty()) return;
        CanvasBeginPath();
        for (const int column : step.Columns) {
            CanvasMoveTo(column + Centre, step.FromRow + Centre);
            CanvasLineTo(column + Centre, step.ToRow + Centre);
        }
        CanvasStroke(false);
    }
    void operator()(const TRectangle& step) {
        Flush();
        const TBox& box = step.Box;
        if (brush_)
            CanvasFillRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top,
                           brush_->Red, brush_->Green, brush_->Blue);
        CanvasBeginPath();
        CanvasMoveTo(box.Left + Centre, box.Top + Centre);
        CanvasLineTo(box.Right - Centre, box.Top + Centre);
        CanvasLineTo(box.Right - Centre, box.Bottom - Centre);
        CanvasLineTo(box.Left + Centre, box.Bottom - Centre);
        CanvasClosePath();
        CanvasStroke(true);
    }
    void operator()(const TEllipse& step) {
        Flush();
        const TBox& box = step.Box;
        CanvasBeginPath();
        CanvasEllipsePath((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0,
                          std::max(0.0, (box.Right - box.Left - 1) / 2.0),
                          std::max(0.0, (box.Bottom - box.Top - 1) / 2.0));
        FillAndOutline();
    }
    void operator()(const TPolygon& step) {
        Flush();
        if (step.Corners.empty()) return;
        CanvasBeginPath();
        CanvasMoveTo(step.Corners.front().X + Centre, step.Corners.front().Y + Centre);
        for (std::size_t i = 1; i < step.Corners.size(); ++i)
            CanvasLineTo(step.Corners[i].X + Centre, step.Corners[i].Y + Centre);
        CanvasClosePath();
        FillAndOutline();
    }
    void operator()(const TText& step) {
        Flush();
        const TColour box = brush_.value_or(White);
        CanvasText(step.TopLeft.X, step.TopLeft.Y, step.Text.c_str(), step.Colour.Red,
                   step.Colour.Green, step.Colour.Blue, brush_.has_value(), box.Red, box.Green,
                   box.Blue);
    }

    void Flush() {
        if (lines_ > 0) CanvasStroke(false);
        lines_ = 0;
        pathOpen_ = false;
    }

  private:
    void MoveTo(double x, double y) {
        Flush();
        CanvasBeginPath();
        CanvasMoveTo(x + Centre, y + Centre);
        pathOpen_ = true;
        penX_ = x;
        penY_ = y;
    }
    void LineTo(double x, double y) {
        // A path broken off by a change of pen goes on from where the pen stands.
        if (!pathOpen_) MoveTo(penX_, penY_);
        CanvasLineTo(x + Centre, y + Centre);
        penX_ = x;
        penY_ = y;
        ++lines_;
    }
    void FillAndOutline() {
        if (brush_) CanvasFill(brush_->Red, brush_->Green, brush_->Blue);
        CanvasStroke(true);
    }

    std::optional<TColour> brush_;
    bool pathOpen_ = false;
    int lines_ = 0;
    double penX_ = 0;
    double penY_ = 0;
};

} // namespace

std::string CanvasFont(const TPlotFont& font) {
    std::string css;
    if (font.Italic) css += "italic ";
    if (font.Bold) css += "bold ";
    return css + std::to_string(font.PixelSize) + "px Verdana, \"DejaVu Sans\", sans-serif";
}

double DevicePixelRatio() {
    return DevicePixelRatioOfWindow();
}

void PaintPictureOnCanvas(const TPlotPicture& picture, const std::string& canvasId,
                          double pixelRatio) {
    if (picture.Size.IsEmpty()) return;
    CanvasBegin(canvasId.c_str(), picture.Size.Width, picture.Size.Height, pixelRatio);
    TCanvasPainter steps;
    for (const TDrawStep& step : picture.Steps)
        std::visit(steps, step);
    steps.Flush();
    CanvasEnd();
}
