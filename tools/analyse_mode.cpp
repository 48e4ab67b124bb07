/*
 * Analyses a formula's curve, either over a range or at a single x, and writes the results as
 * lines of tab-separated fields. The number of operands decides which. For a range, the grid's
 * rows become abscissas, AnalyseCurve searches them and each finding gets a line. For a single x,
 * AnalysePoint classifies the point, and only a smooth one gets derivatives, curvature, circle and
 * normal. Both ways share the caller's evaluator and report bad operands through Fail before
 * anything is evaluated.
 */
#include "abscissa_rows.h"
#include "eval_modes.h"
#include "eval_tool.h"
#include "expr/curve_analysis.h"
#include "expr/fktint.h"
#include "expr/sample_failures.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace {

// One pixel column of the plot at 50 pixels per unit.
constexpr double ColumnStep = 0.02;
// What the window shows at its design size: columns 0 .. 825 with the origin at column 386,
// that is x from -386 / 50 to 439 / 50.
constexpr double DesignFrom = -7.72;
// With DesignFrom this spans 16.5 units, and 16.5 / 0.02 = 825, so rows 0 to 825 match the
// columns.
constexpr double DesignTo = 8.78;

std::vector<double> Abscissas(const AbscissaRows& rows) {
    std::vector<double> xs;
    // lastRow is itself a row, so a lastRow of 0 still gives one abscissa.
    for (double row = 0; row <= rows.lastRow; ++row)
        xs.push_back(rows.At(row));
    return xs;
}

// The grid of --range FROM TO, or of the window at its design size; or why there is none.
std::variant<AbscissaRows, std::string> Grid(std::span<const std::string> range) {
    if (range.empty()) return RowsBetween(DesignFrom, DesignTo, ColumnStep);
    const auto from = ParseAbscissa(range[0]);
    if (!from) return NumberComplaint("FROM", range[0]);
    const auto to = ParseAbscissa(range[1]);
    if (!to) return NumberComplaint("TO", range[1]);
    // Refused here because RowsBetween would blame a STEP, which the user of this mode never
    // typed.
    if (*from > *to) return "FROM is above TO";
    return RowsBetween(*from, *to, ColumnStep);
}

// Decides the shape of a finding's line: four fields for these two kinds, two for the others.
bool HasValues(TFindingKind kind) {
    return kind == TFindingKind::Inflection || kind == TFindingKind::Vertex;
}

void WriteFinding(const TFinding& finding, std::ostream& out) {
    out << FindingKindName(finding.Kind) << '\t' << Format17(finding.X);
    if (HasValues(finding.Kind))
        out << '\t' << Format17(finding.F) << '\t' << Format17(finding.Kappa);
    out << '\n';
}

int AnalyseRange(const std::string& formula, std::span<const std::string> range, std::ostream& out,
                 std::ostream& err, TEvaluator& evaluator) {
    const auto rows = Grid(range);
    if (const auto* fault = std::get_if<std::string>(&rows)) return Fail(out, err, *fault);
    const std::vector<double> xs = Abscissas(std::get<AbscissaRows>(rows));
    const TCurveAnalysis analysis = AnalyseCurve(evaluator, formula, xs);
    // A declined formula is no error: the message goes out through Report, and the exit status
    // stays 0.
    if (analysis.Declined) {
        Report(out, err, "the formula draws random numbers (MCARLO): nothing to analyse");
        return 0;
    }
    for (const TFinding& finding : analysis.Findings)
        WriteFinding(finding, out);
    return 0;
}

std::string_view PointWord(TPointKind kind) {
    switch (kind) {
    case TPointKind::Undefined: return "undefined";
    case TPointKind::NotDifferentiable: return "not-differentiable";
    case TPointKind::Vertical: return "vertical";
    case TPointKind::Jump: return "jump";
    case TPointKind::Pole: return "pole";
    case TPointKind::Declined: return "declined";
    // Smooth leaves the switch for the return below. With no default, a compiler that checks enum
    // switches can point out a kind that has no word.
    case TPointKind::Smooth: break;
    }
    return "smooth";
}

void WriteValue(std::string_view name, double value, std::ostream& out) {
    out << name << '\t' << Format17(value) << '\n';
}

// The circle's radius and centre; an infinite radius and no centre where f is straight.
void WriteCircle(double x, const TPointAnalysis& point, std::ostream& out) {
    // The radius is the reciprocal of the curvature, so zero has to be handled before the circle
    // is computed.
    if (point.Kappa == 0) {
        out << "r\tinf\n";
        return;
    }
    const TOsculatingCircle circle = OsculatingCircleAt(x, point.Jet, point.Kappa);
    WriteValue("r", circle.Radius, out);
    WriteValue("Mx", circle.CentreX, out);
    WriteValue("My", circle.CentreY, out);
}

// y = m x + b with m = -1/f' through (x, f); upright where the tangent is level.
void WriteNormal(double x, const TJet& jet, std::ostream& out) {
    if (jet.D1 == 0) {
        out << "normal\tx = " << Format17(x) << '\n';
        return;
    }
    const double m = -1 / jet.D1;
    // Solved from f = m x + b. For f = x^2 at x = 1, f is 1 and f' is 2, so m = -0.5 and b = 1 +
    // 0.5 = 1.5.
    const double b = jet.F - m * x;
    // The sign of b is written as the operator and its size apart, which gives "x - 1.5" and not
    // "x + -1.5".
    out << "normal\ty = " << Format17(m) << " x " << (b < 0 ? "- " : "+ ") << Format17(std::abs(b))
        << '\n';
}

void WriteSmoothPoint(double x, const TPointAnalysis& point, std::ostream& out) {
    WriteValue("f'", point.Jet.D1, out);
    WriteValue("f''", point.Jet.D2, out);
    WriteValue("kappa", point.Kappa, out);
    WriteCircle(x, point, out);
    WriteNormal(x, point.Jet, out);
}

int AnalyseAt(const std::string& formula, const std::string& typedX, std::ostream& out,
              std::ostream& err, TEvaluator& evaluator) {
    const auto x = ParseAbscissa(typedX);
    if (!x) return Fail(out, err, NumberComplaint("X", typedX));
    const TPointAnalysis point = AnalysePoint(evaluator, formula, *x);
    // Evaluated after the analysis, so that the status read next belongs to f at this x. If f
    // fails, its line is left out, but the point's kind is still written.
    const double f = evaluator.EvaluateFormula(formula, *x);
    if (!IsFailure(evaluator.State.EvalStatus)) WriteValue("f", f, out);
    if (point.Kind == TPointKind::Smooth)
        WriteSmoothPoint(*x, point, out);
    else
        out << "point\t" << PointWord(point.Kind) << '\n';
    return 0;
}

} // namespace

int RunAnalyse(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
               TEvaluator& evaluator) {
    // Needs at least the formula. Only the count is looked at here, so the option words must have
    // been checked before.
    const std::string formula = FormulaArgument(operands[0]);
    if (operands.size() == 3) return AnalyseAt(formula, operands[2], out, err, evaluator);
    // Four operands are FORMULA --range FROM TO, and skipping two leaves the ends. A formula alone
    // leaves an empty span, which Grid takes as the window's range.
    const auto range = operands.size() == 4 ? operands.subspan(2) : operands.subspan(1);
    return AnalyseRange(formula, range, out, err, evaluator);
}
