/*
 * Sets up the inputs the graph tests start from, runs drawing passes on them and counts pixels in
 * the results. Each render makes its own TPassSeries, so no evaluator state carries over between
 * calls. Bitmaps are drawn through Darstellungx, while the picture comes from the cancellable pass
 * along with its report.
 */
#include "pass_rendering.h"

#include "expr/fktint.h"
#include "qtgraph/qt_text_metrics.h"

#include <atomic>
#include <gtest/gtest.h>

TPassInputs BuiltInInputs() {
    TPassInputs inputs;
    inputs.Formula = "X*SIN(X+1)";
    inputs.CurvatureShown = true;
    inputs.GraphPaperShown = true;
    inputs.AxesShown = true;
    inputs.Width = 826;
    inputs.Height = 672;
    // 672 / 400 is 1.68; a test that changes Height alone keeps this factor.
    inputs.ScaleFactor = 672.0 / 400;
    return inputs;
}

namespace {

// A bitmap of the plot's size.
TRenderedPass Unpainted(const TPassInputs& inputs) {
    // QImage leaves these pixels uninitialised until a pass paints them.
    return {QImage(inputs.Width, inputs.Height, QImage::Format_RGB32), {}};
}

} // namespace

TRenderedPass RenderPass(const TPassInputs& inputs, const TFormulaEvaluator& evaluate) {
    TRenderedPass pass = Unpainted(inputs);
    TPassSeries series;
    pass.placement = Darstellungx(series, pass.image, inputs, evaluate);
    return pass;
}

TRenderedPass RenderPass(const TPassInputs& inputs, const TFormulaEvaluator& evaluate,
                         TSampling sampling) {
    TRenderedPass pass = Unpainted(inputs);
    TPassSeries series;
    pass.placement = Darstellungx(series, pass.image, inputs, evaluate, sampling);
    return pass;
}

TRenderedPass RenderPass(const TPassInputs& inputs) {
    TRenderedPass pass = Unpainted(inputs);
    TPassSeries series;
    pass.placement = Darstellungx(series, pass.image, inputs);
    return pass;
}

TPicturePass RenderPicture(const TPassInputs& inputs) {
    TPassSeries series;
    TPicturePass pass;
    TPassPlacement placement;
    const std::atomic<bool> never{false};
    // The flag stays false, so a cancelled pass is a test failure, recorded without stopping the
    // return.
    EXPECT_TRUE(DarstellungxCancellable(series, pass.picture, inputs, placement, never,
                                        QtTextMetrics(), &pass.report));
    return pass;
}

TFormulaEvaluator Constant(double value) {
    // Captured by copy, since the function outlives this call.
    return [value](std::string_view, double) { return value; };
}

int CountColorInRect(const QImage& image, const QRect& rect, QColor color) {
    int count = 0;
    // QRect's edges are inclusive: height 5 from top 0 gives rows 0 to 4. Points outside the image
    // add 0.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.valid(x, y) && image.pixelColor(x, y) == color;
    return count;
}

int CountDarkInRect(const QImage& image, const QRect& rect) {
    int count = 0;
    // The valid test comes first, so IsDark never reads outside the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.valid(x, y) && IsDark(image, x, y);
    return count;
}
