#pragma once
// The picture description on a browser's canvas (Canvas 2D), the web's back end beside the
// desktop's raster and QPainter ones: antialiased as the QPainter one paints, and sharp at the
// screen's pixel ratio. Built only with Emscripten.

#include "picture/plot_picture.h"
#include "picture/text_metrics.h"

#include <string>
#include <string_view>

// Paints `picture` on the <canvas> element with id `canvasId`: the element takes the picture's
// size in CSS pixels, its backing store that size times `pixelRatio`, white beneath.
void PaintPictureOnCanvas(const TPlotPicture& picture, const std::string& canvasId,
                          double pixelRatio);

// The screen's devicePixelRatio, 1 where the browser gives none.
double DevicePixelRatio();

// The plot's font as a CSS font: Verdana, else DejaVu Sans, else a sans-serif.
std::string CanvasFont(const TPlotFont& font);

// Texts measured as the canvas draws them, so that the plot places them where they fit.
class TCanvasTextMetrics : public TTextMetrics {
  public:
    double Width(const TPlotFont& font, std::string_view text) const override;
};
