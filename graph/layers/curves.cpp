#include "curves.h"

#include "format/pixel_clamp.h"
#include "layers/coordinates.h"
#include "layers/pass_samples.h"
#include "layers/presentation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Joins samples of one curve: a sample inside the margin is joined to the pen, one
// outside it moves the pen there, and a value that is not a number loses the pen, so
// the next sample inside the margin starts afresh. The curve is one step of the picture.
class CurveTrace {
  public:
    // Room for the columns -1 .. lastColumn that lie in the plot; a curve beyond it grows.
    CurveTrace(TPlotContext& context, int lastColumn) : context_(context) {
        const int columns = std::min(lastColumn, context.W) + 3;
        curve_.Samples.reserve(static_cast<std::size_t>(std::max(columns, 0)));
    }

    void Start(int column, double value) {
        const TSampleRow sample = context_.Map.Sample(value, context_.H);
        penLost_ = !sample.defined;
        if (sample.defined) Add(column, sample, false);
    }

    void Continue(int column, double value) {
        const TSampleRow sample = context_.Map.Sample(value, context_.H);
        if (!sample.defined) {
            penLost_ = true;
            return;
        }
        Add(column, sample, sample.insideMargin && !penLost_);
        penLost_ = false;
    }

    // Hands the curve to the picture.
    void Finish() { context_.Canvas.Curve(std::move(curve_)); }

    TCurve& Curve() { return curve_; }

  private:
    void Add(int column, const TSampleRow& sample, bool drawn) {
        curve_.Samples.push_back({{column, sample.row}, sample.exactRow, drawn});
    }

    TPlotContext& context_;
    TCurve curve_;
    bool penLost_ = false;
};

double Rounded(long double value) {
    return static_cast<double>(value);
}

// Where f failed, the graph shows the language's substitute: the diagnosis says what it shows.
void NoteFailedValue(TPlotContext& context, double value) {
    const TSampleRow row = context.Map.Sample(value, context.H);
    context.GraphFailedValues.AllZero = context.GraphFailedValues.AllZero && value == 0;
    context.GraphFailedValues.AnyVisible = context.GraphFailedValues.AnyVisible ||
                                           (row.defined && row.row >= 0 && row.row <= context.H);
}

// The graph's value at a column, counted among the failures when `counted`; with the gaps
// left out, a value where f failed is no value.
double GraphValue(TPlotContext& context, int column, bool counted) {
    const double x = context.Map.WorldX(column);
    const double value = context.EvaluateCurve(context.Inputs.Formula, x);
    const TEvalStatus status = context.Evaluator.State.EvalStatus;
    const bool failed = IsFailure(status);
    if (counted) {
        ++context.GraphFailures.total;
        if (failed && context.GraphFailures.failed++ == 0) context.GraphFailures.example = x;
        if (failed) NoteFailedValue(context, value);
    }
    if (context.Samples != nullptr && context.Samples->Holds(column))
        context.Samples->Status[TPassSamples::Index(column)] = status;
    return failed && context.Inputs.GapsShown ? TPassSamples::NotSampled : value;
}

// With the gaps left out, the curvature has no value where f failed at one of the three
// columns its differences take.
bool FailsNear(const TPlotContext& context, int column) {
    if (!context.Inputs.GapsShown || context.Samples == nullptr) return false;
    for (int c = column; c <= column + 2; ++c) {
        if (context.Samples->Holds(c) && IsFailure(context.Samples->Status[TPassSamples::Index(c)]))
            return true;
    }
    return false;
}

bool PartsTheGraph(TFindingKind kind) {
    return kind == TFindingKind::Pole || kind == TFindingKind::Jump;
}

// The sample of each column that joins it to the column before.
std::vector<TCurveSample*> JoiningSamples(TCurve& curve, int lastColumn) {
    std::vector<TCurveSample*> byColumn(static_cast<std::size_t>(std::max(lastColumn + 2, 0)));
    for (TCurveSample& sample : curve.Samples) {
        const int column = sample.Point.X;
        if (column >= -1 && column <= lastColumn)
            byColumn[static_cast<std::size_t>(column + 1)] = &sample;
    }
    return byColumn;
}

double RowStep(const TCurveSample* from, const TCurveSample* to) {
    return from != nullptr && to != nullptr ? std::fabs(to->ExactRow - from->ExactRow) : 0;
}

// With the gaps left out, the graph is not joined across a pole or a jump of f. A break on a
// column belongs to the side where the graph leaps.
void LiftPenAtBreaks(const TPlotContext& context, TCurve& curve) {
    if (!context.Inputs.GapsShown || context.Analysis == nullptr) return;
    std::vector<TCurveSample*> joining = JoiningSamples(curve, context.W);
    const auto at = [&](long column) -> TCurveSample* {
        const long index = column + 1;
        return index >= 0 && index < static_cast<long>(joining.size())
                   ? joining[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    for (const TFinding& finding : context.Analysis->Findings) {
        if (!PartsTheGraph(finding.Kind)) continue;
        const double position = context.Map.Column(finding.X);
        if (!(std::fabs(position) < PixelLimit)) continue;
        long column = std::lround(std::ceil(position));
        if (position == column &&
            RowStep(at(column), at(column + 1)) > RowStep(at(column - 1), at(column)))
            ++column;
        if (TCurveSample* sample = at(column)) sample->Drawn = false;
    }
}

// Step of the difference quotients: one pixel column in world units.
constexpr double StepH = 0.02;

// The curvature at a column and the forward quotient it starts from.
struct TCurvature {
    double Kappa = 0;
    double D1 = 0;
};

// The abscissas the curvature at x takes f at: x, x + h and x + 2h, each rounded to a double.
struct TCurvatureAbscissas {
    double X = 0;
    double XPlusH = 0;
    double XPlus2H = 0;
};

TCurvatureAbscissas CurvatureAbscissas(double x) {
    const long double h = StepH;
    return {x, Rounded(x + h), Rounded(x + 2 * h)};
}

// Signed curvature f'' / (1 + f'^2)^(3/2) at a column from forward differences of f at x,
// x + h (twice: as asked for first and again) and x + 2h.
TCurvature CurvatureOfValues(double f0, double f1, double f1Again, double f2) {
    const long double h = StepH;
    const double d1 = Rounded((static_cast<long double>(f1) - f0) / h);
    const double d2 = Rounded((static_cast<long double>(f2) - f1Again) / h);
    const double w = Rounded(std::sqrt(static_cast<long double>(d1) * d1 + 1));
    const double w3 = Rounded(static_cast<long double>(w) * w * w);
    return {Rounded(((static_cast<long double>(d2) - d1) / h) / w3), d1};
}

// The same, asking EvaluateCurve for f at x + h, x, x + 2h, x + h, in this order.
TCurvature CurvatureAt(const TPlotContext& context, std::string_view formula, int column) {
    const auto f = [&](double x) { return context.EvaluateCurve(formula, x); };
    const TCurvatureAbscissas at = CurvatureAbscissas(context.Map.WorldX(column));
    const double f1 = f(at.XPlusH);
    const double f0 = f(at.X);
    const double f2 = f(at.XPlus2H);
    // In order, f(x + h) is asked for again; reused, it can only be the value just had.
    const double f1Again = context.ValuesReused ? f1 : f(at.XPlusH);
    return CurvatureOfValues(f0, f1, f1Again, f2);
}

// The column of A, where the curvature up to A ends; in a view, limited to the plot.
int ColumnOfA(const TPlotContext& context) {
    if (context.Map.IsDesigned()) return context.OriginColumn + context.TrackPos1;
    const int column = ClampRound(context.Map.Column(AbscissaOfTrack(context.TrackPos1)));
    return std::clamp(column, -2, context.W);
}

} // namespace

void DrawGraph(TPlotContext& context) {
    context.Canvas.SetPen(GraphColour, TPenStyle::Solid, CurveWidth(context.Inputs));
    CurveTrace trace(context, context.W);
    trace.Start(-1, GraphValue(context, -1, false));
    for (int c = -1; c <= context.W && !context.Cancelled(); ++c)
        trace.Continue(c, GraphValue(context, c, true));
    LiftPenAtBreaks(context, trace.Curve());
    trace.Finish();
}

void DrawCurvature(TPlotContext& context) {
    if (!context.Inputs.CurvatureShown && !context.Inputs.FullCurvatureShown) return;
    const std::string_view formula = context.Inputs.Formula;
    const int lastColumn = context.Inputs.FullCurvatureShown ? context.W : ColumnOfA(context);
    context.Canvas.SetPen(TColour{255, 0, 0}, TPenStyle::Solid, CurveWidth(context.Inputs));
    const auto kappa = [&](int column) {
        const double curvature = CurvatureAt(context, formula, column).Kappa;
        return FailsNear(context, column) ? TPassSamples::NotSampled : curvature;
    };
    CurveTrace trace(context, lastColumn);
    trace.Start(-1, kappa(-1));
    for (int c = -1; c <= lastColumn && !context.Cancelled(); ++c)
        trace.Continue(c, kappa(c));
    trace.Finish();
}
