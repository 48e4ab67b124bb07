#include "canvas/canvas_painting.h"

#include <emscripten.h>

// Measured on a canvas of its own, kept for the page's life; the widths of texts met before
// come from a cache, which the animation's readouts would otherwise measure at every pass.
EM_JS(double, CanvasTextWidth, (const char* font, const char* text, int length), {
    let measure = Module.vellorindMeasure;
    if (!measure) {
        measure = Module.vellorindMeasure = {
            ctx : document.createElement('canvas').getContext('2d'),
            widths : new Map()
        };
    }
    const fontText = UTF8ToString(font);
    const string = UTF8ToString(text, length);
    const key = fontText + '\n' + string;
    let width = measure.widths.get(key);
    if (width == undefined) {
        if (measure.widths.size >= 4096) measure.widths.clear();
        measure.ctx.font = fontText;
        width = measure.ctx.measureText(string).width;
        measure.widths.set(key, width);
    }
    return width;
});

double TCanvasTextMetrics::Width(const TPlotFont& font, std::string_view text) const {
    return CanvasTextWidth(CanvasFont(font).c_str(), text.data(), static_cast<int>(text.size()));
}
