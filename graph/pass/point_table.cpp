#include "pass/point_table.h"

#include "expr/fktint.h"
#include "expr/sample_failures.h"
#include "format/translation_mark.h"
#include "layers/coordinates.h"
#include "layers/translated_text.h"
#include "pass/pass_series.h"
#include "portable/portable.h"
#include "state_read.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Where the plot puts B for A at x: one slider step on. At an abscissa A can take, that of a
// position k, it is the plot's abscissa of k + 1 rather than x + 0,02 rounded another way.
double AbscissaOfB(double x) {
    const double position = std::round(x * PixelsPerUnit);
    const bool onTrack = std::fabs(position) < std::numeric_limits<int>::max() &&
                         AbscissaOfTrack(static_cast<int>(position)) == x;
    return onTrack ? AbscissaOfTrack(static_cast<int>(position) + 1) : x + 1.0 / PixelsPerUnit;
}

// A pole or a jump between A and B: what the secant's slope then stands for is the break.
TSecantSpan SpanBetween(TEvaluator& evaluator, std::string_view formula, double a, double b) {
    const std::array<double, 2> ends = {a, b};
    for (const TFinding& finding : AnalyseCurve(evaluator, formula, ends).Findings) {
        if (finding.Kind == TFindingKind::Pole) return TSecantSpan::Pole;
        if (finding.Kind == TFindingKind::Jump) return TSecantSpan::Jump;
    }
    return TSecantSpan::Smooth;
}

void AddDerivatives(TPointRow& row, const TPointAnalysis& point) {
    row.D1 = point.Jet.D1;
    row.D2 = point.Jet.D2;
    row.Kappa = point.Kappa;
    if (point.Kappa != 0) row.Radius = OsculatingCircleAt(row.X, point.Jet, point.Kappa).Radius;
    if (point.Jet.D1 != 0) row.NormalSlope = -1 / point.Jet.D1;
}

// The analysis leaves the state as it found it; f at x and at B carry it on, as the plot's
// evaluations do. Of a formula that draws random numbers only f is known.
TPointRow RowAt(TEvaluator& evaluator, std::string_view formula, double scaleFactor, double x) {
    if (std::isnan(x)) return {};
    const TPointAnalysis point = AnalysePoint(evaluator, formula, x);
    TPointRow row{.X = x, .Status = point.Kind};
    const double yA = evaluator.EvaluateFormula(formula, x);
    if (IsFailure(evaluator.State.EvalStatus)) return row;
    row.F = yA;
    if (point.Kind == TPointKind::Declined) return row;
    const double xB = AbscissaOfB(x);
    const double yB = evaluator.EvaluateFormula(formula, xB);
    if (!IsFailure(evaluator.State.EvalStatus)) {
        row.TangentSlope = SecantSlope(ExactRow(scaleFactor, yA), ExactRow(scaleFactor, yB));
        row.TangentSpan = SpanBetween(evaluator, formula, x, xB);
    }
    if (point.Kind == TPointKind::Smooth) AddDerivatives(row, point);
    return row;
}

bool Holds(const TKeptRows& kept, std::size_t index, double x) {
    return index < kept.Rows.size() && portable::bit_cast<std::uint64_t>(kept.Rows[index].X) ==
                                           portable::bit_cast<std::uint64_t>(x);
}

} // namespace

std::string SecantSpanText(TSecantSpan span) {
    switch (span) {
    case TSecantSpan::Pole:
        return TranslatedText({"Plot", QT_TRANSLATE_NOOP("Plot", "über einen Pol hinweg"), {}});
    case TSecantSpan::Jump:
        return TranslatedText({"Plot", QT_TRANSLATE_NOOP("Plot", "über einen Sprung hinweg"), {}});
    case TSecantSpan::Smooth: break;
    }
    return {};
}

std::optional<std::vector<TPointRow>> PointTable(TPassSeries& series, std::string_view formula,
                                                 double scaleFactor, std::span<const double> xs) {
    TKeptRows& kept = series.Rows;
    TEvaluator& evaluator = series.Evaluator;
    const TEvaluatorState found = evaluator.State;
    const bool keep = !FormulaHasSideEffects(formula);
    TKeptRows now{std::string(formula), scaleFactor, StateRead(found), {}};
    const bool reuse = keep && now.Formula == kept.Formula && now.ScaleFactor == kept.ScaleFactor &&
                       now.State == kept.State;
    now.Rows.reserve(xs.size());
    for (std::size_t index = 0; index < xs.size() && !evaluator.Cancelled(); ++index) {
        now.Rows.push_back(reuse && Holds(kept, index, xs[index])
                               ? kept.Rows[index]
                               : RowAt(evaluator, formula, scaleFactor, xs[index]));
    }
    evaluator.State = found;
    if (evaluator.Cancelled()) return std::nullopt;
    if (keep) kept = now;
    return std::move(now.Rows);
}
