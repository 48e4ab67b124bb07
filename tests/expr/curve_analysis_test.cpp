// The analysis of a formula from its jets: breaks and marks against positions worked out once
// from the exact functions, readouts at single points, and what no analysis may do (depend on
// the sampling grid, change the evaluator's state).
#include "expr/curve_analysis.h"
#include "expr/fktint.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Step = 0.02; // one pixel column

using enum TFindingKind;

// The grid of the plot's columns from `from` to `to`, as the plot makes them.
std::vector<double> Grid(double from, double to) {
    std::vector<double> xs;
    const long first = std::lround(from / Step);
    const long last = std::lround(to / Step);
    for (long c = first; c <= last; ++c)
        xs.push_back(static_cast<double>(static_cast<long double>(c) / 50));
    return xs;
}

struct TExpected {
    TFindingKind kind;
    double x;
};

struct TAnalysisCase {
    const char* formula;
    std::vector<TExpected> findings; // all of them on [-2, 2] and a little beyond, in increasing x
};

std::string Describe(const TCurveAnalysis& analysis) {
    std::string text;
    for (const TFinding& f : analysis.Findings)
        text += std::string(FindingKindName(f.Kind)) + " " + std::to_string(f.X) + "\n";
    return text;
}

// Breaks and inflections to 1e-9. A vertex where kappa' vanishes to third order, as at the
// flat vertex of 1/(X^2-1), keeps its sign only to about 1e-8 in the rounded jets.
double Tolerance(TFindingKind kind) {
    return kind == Vertex ? 1e-7 : 1e-9;
}

// The findings on (-2, 2) of f(X - shift).
void ExpectFindings(const TCurveAnalysis& analysis, const std::vector<TExpected>& all,
                    double shift = 0) {
    std::vector<TExpected> expected;
    for (const TExpected& e : all)
        if (e.x + shift >= -2 && e.x + shift <= 2) expected.push_back(e);
    ASSERT_EQ(analysis.Findings.size(), expected.size()) << Describe(analysis);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(analysis.Findings[i].Kind, expected[i].kind) << Describe(analysis);
        EXPECT_NEAR(analysis.Findings[i].X, expected[i].x + shift, Tolerance(expected[i].kind))
            << Describe(analysis);
    }
}

// Vertices where kappa' = 0, worked out from the exact derivatives.
constexpr double CubicVertex = 0.618689873133755729;   // X^3-X
constexpr double TangentVertex = 0.693700208595383918; // TAN(X)
constexpr double CubeRootVertex = 0.0575560014246966989;
constexpr double QuarticVertex = 0.511252363600751589;
constexpr double HyperbolaVertex = 0.807894716372771325; // 1/(X^2-2)
constexpr double HyperbolaOuterVertex = 2.00593967596785878;
constexpr double PoleVertex = 1.69623034588086796;       // 1/(X^2-1)
constexpr double SquarePoleVertex = 1.30766048601183059; // 1/X^2

const TAnalysisCase Cases[] = {
    // Smooth: inflections and vertices, maxima and minima of kappa alike.
    {"X^3-X", {{Vertex, -CubicVertex}, {Inflection, 0}, {Vertex, CubicVertex}}},
    {"X^4", {{Vertex, -QuarticVertex}, {Vertex, 0}, {Vertex, QuarticVertex}}},
    {"EHOCH(0-X^2)",
     {{Vertex, -1.39371622131710338},
      {Inflection, -std::sqrt(0.5)},
      {Vertex, 0},
      {Inflection, std::sqrt(0.5)},
      {Vertex, 1.39371622131710338}}},
    // Flat and straight: no rounding noise read as curvature, the vertex of a flat parabola.
    {"X+1000000-1000000", {}},
    {"0.000001*X^2", {{Vertex, 0}}},
    // Constant curvature: a semicircle has no vertex, only its domain ends.
    {"SQRT(1-X^2)", {{UndefinedTo, -1}, {UndefinedFrom, 1}}},
    // Poles on the grid and between its columns, simple and double.
    {"TAN(X)",
     {{Pole, -Pi / 2},
      {Vertex, -TangentVertex},
      {Inflection, 0},
      {Vertex, TangentVertex},
      {Pole, Pi / 2}}},
    {"COT(X)",
     {{Inflection, -Pi / 2},
      {Vertex, -0.877096118200},
      {Pole, 0},
      {Vertex, 0.877096118200},
      {Inflection, Pi / 2}}},
    {"1/(X-0.01)", {{Vertex, -0.99}, {Pole, 0.01}, {Vertex, 1.01}}},
    {"1/(X^2-2)",
     {{Vertex, -HyperbolaOuterVertex},
      {Pole, -std::sqrt(2.0)},
      {Vertex, -HyperbolaVertex},
      {Vertex, 0},
      {Vertex, HyperbolaVertex},
      {Pole, std::sqrt(2.0)},
      {Vertex, HyperbolaOuterVertex}}},
    {"1/(X^2-1)",
     {{Vertex, -PoleVertex}, {Pole, -1}, {Vertex, 0}, {Pole, 1}, {Vertex, PoleVertex}}},
    {"1/X^2", {{Vertex, -SquarePoleVertex}, {Pole, 0}, {Vertex, SquarePoleVertex}}},
    {"1/(X-0.013)^2",
     {{Vertex, 0.013 - SquarePoleVertex}, {Pole, 0.013}, {Vertex, 0.013 + SquarePoleVertex}}},
    // Jumps, also where the language calls a step usable; INT(-2) is -3, so its steps at whole
    // negative x lie right of them, and FRAC(-2) is 0.
    {"INT(X)", {{Jump, -2}, {Jump, -1}, {Jump, 0}, {Jump, 1}, {Jump, 2}}},
    // FRAC keeps the sign of x (FRAC(-0.02) is -0.02): at 0 it is continuous, and smooth.
    {"FRAC(X)", {{Jump, -2}, {Jump, -1}, {Jump, 1}, {Jump, 2}}},
    {"SGN(X)", {{Jump, 0}}},
    {"0.000000001*HEAVISIDE(X)", {{Jump, 0}}}, // a jump counts relative to the values
    {"HEAVISIDE(X)", {{Jump, 0}}},
    // Kinks: no mark at them; a jump of f'' alone with a change of sign is an inflection.
    {"ABS(X)", {{Kink, 0}}},
    {"0.000000001*ABS(X)", {{Kink, 0}}},
    {"ABS(X^2-1)", {{Kink, -1}, {Vertex, 0}, {Kink, 1}}},
    {"X*ABS(X)", {{Inflection, 0}}},
    // Domain ends: no vertex next to them, the vertex of LN where it belongs.
    {"SQRT(X)", {{UndefinedTo, 0}}},
    {"LN(X)", {{UndefinedTo, 0}, {Vertex, std::sqrt(0.5)}}},
    {"X^(1/3)", {{UndefinedTo, 0}, {Vertex, CubeRootVertex}}},
    {"ARCSIN(X)", {{UndefinedTo, -1}, {Inflection, 0}, {UndefinedFrom, 1}}},
};

TEST(CurveAnalysis, FindsBreaksAndMarksWhereTheyAre) {
    TEvaluator evaluator;
    for (const TAnalysisCase& c : Cases) {
        SCOPED_TRACE(c.formula);
        ExpectFindings(AnalyseCurve(evaluator, c.formula, Grid(-2, 2)), c.findings);
    }
}

// Moving the function by a fraction of a column moves every finding by as much: nothing
// depends on where the columns fall.
TEST(CurveAnalysis, DoesNotDependOnTheSamplingGrid) {
    TEvaluator evaluator;
    for (const double shift : {0.0037, -0.0111}) {
        for (const TAnalysisCase& c : Cases) {
            std::string shifted;
            for (const char* p = c.formula; *p != '\0'; ++p) {
                if (*p == 'X') {
                    shifted += "(X-(" + std::to_string(shift) + "))";
                } else {
                    shifted += *p;
                }
            }
            SCOPED_TRACE(shifted);
            ExpectFindings(AnalyseCurve(evaluator, shifted, Grid(-2, 2)), c.findings, shift);
        }
    }
}

// Where a special function's kernel changes its formula (J0 and J1 at |x| = 8, the Airy
// functions at their switch points, GAMMA's recurrence at whole x) the curve has no break.
TEST(CurveAnalysis, AKernelsChangeOfFormulaIsNoBreak) {
    TEvaluator evaluator;
    const struct {
        const char* formula;
        double from;
        double to;
    } cases[] = {{"BESSJ0(X)", -9, 9},   {"BESSJ1(X)", -9, 9},  {"AI(X)", -9, 9},
                 {"BI(X)", -9, 9},       {"GAMMA(X)", 0.5, 6},  {"GAMMALN(X)", 0.5, 9},
                 {"DIGAMMA(X)", 0.5, 9}, {"SN(X)+CN(X)", -9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        for (const TFinding& f : AnalyseCurve(evaluator, c.formula, Grid(c.from, c.to)).Findings)
            EXPECT_TRUE(f.Kind == Inflection || f.Kind == Vertex)
                << FindingKindName(f.Kind) << " at " << f.X;
    }
}

TEST(CurveAnalysis, MarksCarryFAndTheCurvatureThere) {
    TEvaluator evaluator;
    const TCurveAnalysis parabola = AnalyseCurve(evaluator, "X^2+1", Grid(-2, 2));
    ASSERT_EQ(parabola.Findings.size(), 1u);
    EXPECT_DOUBLE_EQ(parabola.Findings[0].F, 1);
    EXPECT_DOUBLE_EQ(parabola.Findings[0].Kappa, 2);
    const TCurveAnalysis sine = AnalyseCurve(evaluator, "SIN(X)", Grid(1, 2));
    ASSERT_EQ(sine.Findings.size(), 1u);
    EXPECT_NEAR(sine.Findings[0].X, Pi / 2, 1e-10);
    EXPECT_NEAR(sine.Findings[0].Kappa, -1, 1e-12);
}

TEST(CurveAnalysis, DeclinesRandomNumbersAndLeavesTheStateAsItFoundIt) {
    TEvaluator evaluator;
    EXPECT_TRUE(AnalyseCurve(evaluator, "X+MCARLO(0)", Grid(-1, 1)).Declined);
    evaluator.State = {};
    evaluator.EvaluateFormula("X;7", 0);
    evaluator.State.EvalStatus = esStep;
    const TEvaluatorState before = evaluator.State;
    AnalyseCurve(evaluator, "LOG(X;2)+P+MCARLO(0)", Grid(-1, 1));
    AnalyseCurve(evaluator, "LOG(X;2)+INT(X)", Grid(-1, 1));
    AnalysePoint(evaluator, "LOG(X;3)", 1);
    EXPECT_EQ(evaluator.State, before);
}

// The parameter set by ';' is the one the formula reads, wherever the analysis evaluates it.
TEST(CurveAnalysis, ReadsPAsEveryEvaluationSetsIt) {
    TEvaluator evaluator;
    const TCurveAnalysis log = AnalyseCurve(evaluator, "LOG(X;2)", Grid(-1, 2));
    ASSERT_FALSE(log.Findings.empty());
    EXPECT_EQ(log.Findings[0].Kind, UndefinedTo);
    EXPECT_NEAR(log.Findings[0].X, 0, 1e-12);
}

// Lines written through a quotient, a root or an inverse pair: f'' and f''' are rounding noise
// there, and noise has no sign. Beside them, curvature too small or too large to be noise.
TEST(CurveAnalysis, ALineInDisguiseHasNoMarks) {
    TEvaluator evaluator;
    const char* lines[] = {"(X^2-1)/(X-1)",   "X^2/X",           "(2*X^2+X)/X", "X*(X+1)/(X+1)",
                           "(X^3+X)/(X^2+1)", "1/(1/X)",         "LN(EXP(X))",  "SQRT(X)^2",
                           "SQRT(X^2+2*X+1)", "(X^2-4)/(X+2)+1", "EXP(LN(X))",  "(X-1)^2/(X-1)"};
    for (const char* formula : lines) {
        SCOPED_TRACE(formula);
        const TCurveAnalysis analysis = AnalyseCurve(evaluator, formula, Grid(-7.72, 8.78));
        for (const TFinding& f : analysis.Findings)
            EXPECT_TRUE(f.Kind != Inflection && f.Kind != Vertex) << Describe(analysis);
    }
    ExpectFindings(AnalyseCurve(evaluator, "0.000000001*X^3", Grid(-2, 2)), {{Inflection, 0}});
    ExpectFindings(AnalyseCurve(evaluator, "1000000*X^2", Grid(-2, 2)), {{Vertex, 0}});
}

// The textbook's cases: removable gaps between columns and on them, cusps, vertical tangents,
// corners of roots, poles of even order and breaks on either side of zero.
const TAnalysisCase TextbookCases[] = {
    {"(X^2-1)/(X-1)", {{UndefinedFrom, 1}, {UndefinedTo, 1}}},
    {"X^2/X", {{UndefinedFrom, 0}, {UndefinedTo, 0}}},
    {"X*(X+1)/(X+1)", {{UndefinedFrom, -1}, {UndefinedTo, -1}}},
    {"1/(1/X)", {{UndefinedFrom, 0}, {UndefinedTo, 0}}},
    {"SIN(X-0.3)/(X-0.3)",
     {{Inflection, 0.3 - 2.0815759778178129}, {UndefinedFrom, 0.3}, {UndefinedTo, 0.3}}},
    {"SQRT(ABS(X))", {{Kink, 0}}},
    {"SQRT(ABS(X-0.37))", {{Kink, 0.37}}},
    {"SQRT(X^2)", {{Kink, 0}}},
    {"SQRT(X^2+2*X+1)", {{Kink, -1}}},
    {"SGN(X)*ABS(X)^(1/3)", {{Vertex, -CubeRootVertex}, {Vertical, 0}, {Vertex, CubeRootVertex}}},
    {"1/(X+1)^2", {{Vertex, -1 - SquarePoleVertex}, {Pole, -1}, {Vertex, -1 + SquarePoleVertex}}},
};

TEST(CurveAnalysis, FindsTheTextbooksGapsCuspsAndVerticalTangents) {
    TEvaluator evaluator;
    for (const TAnalysisCase& c : TextbookCases) {
        SCOPED_TRACE(c.formula);
        ExpectFindings(AnalyseCurve(evaluator, c.formula, Grid(-2, 2)), c.findings);
    }
}

// |SIN(X)| has its corners at every multiple of pi, on either side of 0 alike.
TEST(CurveAnalysis, FindsEveryCornerOfAPeriodicFunction) {
    TEvaluator evaluator;
    const TCurveAnalysis analysis = AnalyseCurve(evaluator, "ABS(SIN(X))", Grid(-7.72, 8.78));
    std::vector<double> corners;
    for (const TFinding& f : analysis.Findings) {
        if (f.Kind == Kink) corners.push_back(f.X);
        if (f.Kind == Vertex) {
            EXPECT_GT(std::fabs(std::sin(f.X)), 0.99) << Describe(analysis);
        }
    }
    const std::vector<double> expected = {-2 * Pi, -Pi, 0, Pi, 2 * Pi};
    ASSERT_EQ(corners.size(), expected.size()) << Describe(analysis);
    for (std::size_t i = 0; i < corners.size(); ++i)
        EXPECT_NEAR(corners[i], expected[i], 1e-9);
}

// A removable gap carries f's limit there, where the plot draws its hollow circle; a sliver
// that the language's limits leave, narrower than the sides are looked at, has none.
TEST(CurveAnalysis, ARemovableGapCarriesTheLimit) {
    TEvaluator evaluator;
    const TCurveAnalysis analysis = AnalyseCurve(evaluator, "(X^2-1)/(X-1)", Grid(-2, 2));
    ASSERT_EQ(analysis.Findings.size(), 2u) << Describe(analysis);
    EXPECT_NEAR(analysis.Findings[0].F, 2, 1e-9);
    for (const TFinding& f : AnalyseCurve(evaluator, "ABS(X^2-1)^(2/3)", Grid(-2, 2)).Findings) {
        if (f.Kind == UndefinedFrom || f.Kind == UndefinedTo) {
            EXPECT_TRUE(std::isnan(f.F)) << f.X;
        }
    }
}

// What --analyse reports as a break, --at must find at the same point: one classification.
TEST(CurveAnalysis, ThePointAnalysisAgreesOnEveryBreak) {
    TEvaluator evaluator;
    const auto pointKind = [](const std::vector<TFinding>& findings, std::size_t i) {
        const TFinding& f = findings[i];
        const bool gap = (i + 1 < findings.size() && findings[i + 1].X == f.X) ||
                         (i > 0 && findings[i - 1].X == f.X);
        switch (f.Kind) {
        case Pole: return std::vector{TPointKind::Pole};
        case Jump: return std::vector{TPointKind::Jump};
        case Kink: return std::vector{TPointKind::NotDifferentiable};
        case Vertical: return std::vector{TPointKind::Vertical};
        default: break;
        }
        // A domain's end lies on its last defined abscissa, or on the grid point before it.
        if (gap) return std::vector{TPointKind::Undefined};
        return std::vector{TPointKind::NotDifferentiable, TPointKind::Undefined};
    };
    std::vector<const char*> formulas;
    for (const TAnalysisCase& c : Cases)
        formulas.push_back(c.formula);
    for (const TAnalysisCase& c : TextbookCases)
        formulas.push_back(c.formula);
    for (const char* formula : formulas) {
        const std::vector<TFinding> findings =
            AnalyseCurve(evaluator, formula, Grid(-2, 2)).Findings;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            if (findings[i].Kind == Inflection || findings[i].Kind == Vertex) continue;
            SCOPED_TRACE(std::string(formula) + ": " +
                         std::string(FindingKindName(findings[i].Kind)) + " at " +
                         std::to_string(findings[i].X));
            const std::vector<TPointKind> agreeing = pointKind(findings, i);
            EXPECT_NE(std::find(agreeing.begin(), agreeing.end(),
                                AnalysePoint(evaluator, formula, findings[i].X).Kind),
                      agreeing.end());
        }
    }
}

struct TPointCase {
    const char* formula;
    double x;
    TPointKind kind;
    double kappa; // for Smooth
    bool inflection;
};

TEST(PointAnalysis, ReadsTheExactCurvatureOrSaysWhyThereIsNone) {
    TEvaluator evaluator;
    const TPointCase cases[] = {
        {"X*SIN(X+1)", 0, TPointKind::Smooth,
         2 * std::cos(1.0) / std::pow(1 + std::pow(std::sin(1.0), 2), 1.5), false},
        {"X^2", 1, TPointKind::Smooth, 2 / std::pow(5.0, 1.5), false},
        {"X^3-X", 0, TPointKind::Smooth, 0, true},
        {"SIN(X)", 0, TPointKind::Smooth, 0, true},
        {"X^5", 0, TPointKind::Smooth, 0, true},
        {"X^4", 0, TPointKind::Smooth, 0, false},
        {"2*X+1", 0.5, TPointKind::Smooth, 0, false},
        {"X*ABS(X)", 0, TPointKind::Smooth, 0, true},
        {"1/X", -0.02, TPointKind::Smooth,
         -2 / 0.02 / 0.02 / 0.02 / std::pow(1 + 1 / std::pow(0.02, 4), 1.5), false},
        {"ABS(X)", 0, TPointKind::NotDifferentiable, 0, false},
        {"SQRT(X)", 0, TPointKind::NotDifferentiable, 0, false},
        {"X^(1/3)", 0, TPointKind::NotDifferentiable, 0, false},
        {"INT(X)", 1, TPointKind::Jump, 0, false},
        {"1/X", 0, TPointKind::Pole, 0, false},
        {"LN(X)", -1, TPointKind::Undefined, 0, false},
        {"SIN(X)/X", 0, TPointKind::Undefined, 0, false},
        {"(X^2-1)/(X-1)", 1, TPointKind::Undefined, 0, false},
        {"(X^2-1)/(X-1)", 0.98, TPointKind::Smooth, 0, false},
        {"LN(EXP(X))", 0.3, TPointKind::Smooth, 0, false},
        {"ABS(X)^2", 0, TPointKind::Smooth, 2, false},
        {"SQRT(ABS(X))", 0, TPointKind::NotDifferentiable, 0, false},
        {"SQRT(X^2)", 0, TPointKind::NotDifferentiable, 0, false},
        {"SGN(X)*ABS(X)^(1/3)", 0, TPointKind::Vertical, 0, false},
        {"1/(X+1)^2", -1, TPointKind::Pole, 0, false},
        {"1/X^2", 0, TPointKind::Pole, 0, false},
        {"1/(X+0.22)^2", -0.22, TPointKind::Pole, 0, false},
        {"1/X^6", 0, TPointKind::Pole, 0, false},
        {"LN(ABS(X))", 0, TPointKind::Pole, 0, false},
        // SI's series steps by its rounding where its number of terms changes: no pole.
        {"SI(X)", 26.17, TPointKind::Smooth, 0.018147126726466196, false},
        {"MCARLO(0)*X", 0, TPointKind::Declined, 0, false},
    };
    for (const TPointCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(c.x));
        const TPointAnalysis point = AnalysePoint(evaluator, c.formula, c.x);
        EXPECT_EQ(point.Kind, c.kind);
        if (c.kind != TPointKind::Smooth) continue;
        EXPECT_NEAR(point.Kappa, c.kappa, 1e-12 * (1 + std::fabs(c.kappa)));
        EXPECT_EQ(point.Inflection, c.inflection);
    }
}

TEST(PointAnalysis, TheCircleLiesOnTheConcaveSide) {
    TEvaluator evaluator;
    // SIN(X) just short of pi bends down, EXP(-X^2) at 0.7 just short of its inflection too.
    for (const auto& [formula, x] : {std::pair{"SIN(X)", 3.14}, std::pair{"EHOCH(0-X^2)", 0.7}}) {
        SCOPED_TRACE(formula);
        const TPointAnalysis point = AnalysePoint(evaluator, formula, x);
        ASSERT_EQ(point.Kind, TPointKind::Smooth);
        ASSERT_LT(point.Kappa, 0);
        const TOsculatingCircle circle = OsculatingCircleAt(x, point.Jet, point.Kappa);
        EXPECT_LT(circle.CentreY, point.Jet.F);
        EXPECT_NEAR(circle.Radius, 1 / std::fabs(point.Kappa), 1e-9 * circle.Radius);
    }
    const TPointAnalysis parabola = AnalysePoint(evaluator, "X^2", 0);
    const TOsculatingCircle circle = OsculatingCircleAt(0, parabola.Jet, parabola.Kappa);
    EXPECT_DOUBLE_EQ(circle.Radius, 0.5);
    EXPECT_DOUBLE_EQ(circle.CentreX, 0);
    EXPECT_DOUBLE_EQ(circle.CentreY, 0.5);
}

} // namespace
