#include "bitmap_pass.h"

#include "pass/drawing_pass.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_text_metrics.h"

namespace {

// A null bitmap (a plot area of no size) still runs the whole pass, so that the placement and
// the evaluator's state move on as with any other size.
TPassPlacement Rasterised(QImage& bitmap, const TPlotPicture& picture, TPassPlacement placement) {
    if (!bitmap.isNull()) RasterisePicture(picture, bitmap);
    return placement;
}

} // namespace

TPassPlacement Darstellungx(TPassSeries& series, QImage& bitmap, const TPassInputs& inputs) {
    TPlotPicture picture;
    return Rasterised(bitmap, picture,
                      DarstellungxPicture(series, picture, inputs, QtTextMetrics()));
}

TPassPlacement Darstellungx(TPassSeries& series, QImage& bitmap, const TPassInputs& inputs,
                            const TFormulaEvaluator& evaluate) {
    return Darstellungx(series, bitmap, inputs, evaluate, SamplingFor(inputs.Formula));
}

TPassPlacement Darstellungx(TPassSeries& series, QImage& bitmap, const TPassInputs& inputs,
                            const TFormulaEvaluator& evaluate, TSampling sampling) {
    TPlotPicture picture;
    return Rasterised(
        bitmap, picture,
        DarstellungxPicture(series, picture, inputs, QtTextMetrics(), evaluate, sampling));
}
