#pragma once
// Renders drawing passes for the tests and reads their pixels.

#include "bitmap_pass.h"
#include "pass/drawing_pass.h"

#include <QColor>
#include <QImage>
#include <vector>

// The window's start: 826 x 672, graph paper and axes on, CB1 checked, A at the origin.
TPassInputs BuiltInInputs();

struct TRenderedPass {
    QImage image;
    TPassPlacement placement;
};

TRenderedPass RenderPass(const TPassInputs& inputs);
TRenderedPass RenderPass(const TPassInputs& inputs, const TFormulaEvaluator& evaluate);
TRenderedPass RenderPass(const TPassInputs& inputs, const TFormulaEvaluator& evaluate,
                         TSampling sampling);

// The picture and the report of the pass EvaluateFormula draws, from a fresh evaluator state.
struct TPicturePass {
    TPlotPicture picture;
    TPassReport report;
};
TPicturePass RenderPicture(const TPassInputs& inputs);

// f(x) = value everywhere; ValueLimit keeps every curve and A out of sight.
TFormulaEvaluator Constant(double value);

// f(x) = x * x, recording the abscissas in the order the pass asks for them.
struct EvaluationLog {
    std::vector<double> abscissas;
    TFormulaEvaluator Evaluator() {
        return [this](std::string_view, double x) {
            abscissas.push_back(x);
            return x * x;
        };
    }
};

inline const QColor GraphBlue(0, 0, 255);
inline const QColor CurvatureRed(255, 0, 0);
inline const QColor TangentGreen(0, 128, 0);
inline const QColor PaperFine(192, 255, 255);
inline const QColor PaperCoarse(128, 255, 255);
inline const QColor GridSilver(192, 192, 192);

inline bool HasColor(const QImage& image, int x, int y, QColor color) {
    return image.pixelColor(x, y) == color;
}

// Glyph pixels of black text, antialiased or not.
inline bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

int CountColorInRect(const QImage& image, const QRect& rect, QColor color);
int CountDarkInRect(const QImage& image, const QRect& rect);
