#pragma once
// TPlotContext, the record every routine of one pass shares.

#include "expr/curve_analysis.h"
#include "expr/sample_failures.h"
#include "layers/pass_inputs.h"
#include "picture/picture_recorder.h"
#include "picture/text_metrics.h"

#include <atomic>

struct TPassSamples;

struct TPlotContext {
    TPictureRecorder& Canvas;
    TEvaluator& Evaluator;       // Evaluate and EvaluateCurve leave their status in its state
    const TTextMetrics& Metrics; // of the platform the picture is shown on
    const TPassInputs& Inputs;
    TPassPlacement& Placement;              // what the pass gives back of where it drew
    const TFormulaEvaluator& Evaluate;      // A and B, always evaluated
    const TFormulaEvaluator& EvaluateCurve; // the graph and the curvature, as TSampling says
    bool ValuesReused = false;              // EvaluateCurve gives each abscissa one value
    int W = 0;
    int H = 0;
    int OriginRow = 0;
    int OriginColumn = 0;
    int TrackPos1 = 0;                         // limited to the pixel range
    TPlotMapping Map;                          // world to pixels, as the view asks
    const std::atomic<bool>* Cancel = nullptr; // raised: the pass gives up at its next column
    TPassSamples* Samples = nullptr;           // kept only with the gaps left out
    TPassReport* Report = nullptr;             // what the extras found, when asked for
    // Breaks and marks of f over the columns, when an extra needs them.
    const TCurveAnalysis* Analysis = nullptr;
    bool Diagnose = false; // the values come from EvaluateFormula: say what went wrong
    // Where the graph's evaluations failed, as far as the evaluator's status tells.
    TSampleFailures GraphFailures;
    // What the graph shows at those columns: the language's substitute values.
    struct TFailedValues {
        bool AllZero = true;     // every one is 0, drawn on the x-axis
        bool AnyVisible = false; // one of them lies inside the plot
    } GraphFailedValues;
    // The row of the next text line under the results (rows 10, 28 and 46).
    int NextTextRow = 64;

    bool Cancelled() const { return Cancel != nullptr && Cancel->load(std::memory_order_relaxed); }
};
