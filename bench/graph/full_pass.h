#pragma once
// The window's state for a drawing pass with every layer on, shared by the pass benchmarks.

#include "layers/pass_inputs.h"
#include "pass/plot_scale.h"

#include <string>
#include <utility>

// Appended to a formula, ";0" leaves its value alone but sets P, so that the pass evaluates
// it in order (four times per column for the curvature) instead of once per abscissa: the
// most evaluations a pass makes.
inline constexpr const char* InOrderSuffix = ";0";

// The same with every extra on as well.
inline void ShowEveryExtra(TPassInputs& inputs) {
    inputs.OsculatingCircleShown = inputs.NormalShown = inputs.CurvaturePointsShown = true;
}

inline TPassInputs FullPass(std::string formula, int width, int height) {
    TPassInputs inputs;
    inputs.Formula = std::move(formula);
    inputs.TrackPos1 = 25;
    inputs.CurvatureShown = inputs.FullCurvatureShown = inputs.ResultsShown = inputs.TangentShown =
        true;
    inputs.GraphPaperShown = true;
    inputs.AxesShown = true;
    inputs.Width = width;
    inputs.Height = height;
    inputs.ScaleFactor = ScaleFactorFor(width, height);
    return inputs;
}
