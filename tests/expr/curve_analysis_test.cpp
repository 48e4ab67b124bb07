// The analysis of a formula from its jets: breaks and marks against positions worked out once
// from the exact functions, readouts at single points, and what no analysis may do (depend on
// the sampling grid, change the evaluator's state).
#include "expr/curve_analysis.h"
#include "expr/fktint.h"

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
    for (const TAnalysisCase& c : Cases) {
        SCOPED_TRACE(c.formula);
        ExpectFindings(AnalyseCurve(c.formula, Grid(-2, 2)), c.findings);
    }
}

// Moving the function by a fraction of a column moves every finding by as much: nothing
// depends on where the columns fall.
TEST(CurveAnalysis, DoesNotDependOnTheSamplingGrid) {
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
            ExpectFindings(AnalyseCurve(shifted, Grid(-2, 2)), c.findings, shift);
        }
    }
}

// Where a special function's kernel changes its formula (J0 and J1 at |x| = 8, the Airy
// functions at their switch points, GAMMA's recurrence at whole x) the curve has no break.
TEST(CurveAnalysis, AKernelsChangeOfFormulaIsNoBreak) {
    const struct {
        const char* formula;
        double from;
        double to;
    } cases[] = {{"BESSJ0(X)", -9, 9},   {"BESSJ1(X)", -9, 9},  {"AI(X)", -9, 9},
                 {"BI(X)", -9, 9},       {"GAMMA(X)", 0.5, 6},  {"GAMMALN(X)", 0.5, 9},
                 {"DIGAMMA(X)", 0.5, 9}, {"SN(X)+CN(X)", -9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        for (const TFinding& f : AnalyseCurve(c.formula, Grid(c.from, c.to)).Findings)
            EXPECT_TRUE(f.Kind == Inflection || f.Kind == Vertex)
                << FindingKindName(f.Kind) << " at " << f.X;
    }
}

TEST(CurveAnalysis, MarksCarryFAndTheCurvatureThere) {
    const TCurveAnalysis parabola = AnalyseCurve("X^2+1", Grid(-2, 2));
    ASSERT_EQ(parabola.Findings.size(), 1u);
    EXPECT_DOUBLE_EQ(parabola.Findings[0].F, 1);
    EXPECT_DOUBLE_EQ(parabola.Findings[0].Kappa, 2);
    const TCurveAnalysis sine = AnalyseCurve("SIN(X)", Grid(1, 2));
    ASSERT_EQ(sine.Findings.size(), 1u);
    EXPECT_NEAR(sine.Findings[0].X, Pi / 2, 1e-10);
    EXPECT_NEAR(sine.Findings[0].Kappa, -1, 1e-12);
}

TEST(CurveAnalysis, DeclinesRandomNumbersAndLeavesTheStateAsItFoundIt) {
    EXPECT_TRUE(AnalyseCurve("X+MCARLO(0)", Grid(-1, 1)).Declined);
    ResetEvaluatorState();
    EvaluateFormula("X;7", 0);
    EvaluatorState.EvalStatus = esStep;
    const TEvaluatorState before = SnapshotEvaluatorState();
    AnalyseCurve("LOG(X;2)+P+MCARLO(0)", Grid(-1, 1));
    AnalyseCurve("LOG(X;2)+INT(X)", Grid(-1, 1));
    AnalysePoint("LOG(X;3)", 1);
    EXPECT_EQ(SnapshotEvaluatorState(), before);
}

// The parameter set by ';' is the one the formula reads, wherever the analysis evaluates it.
TEST(CurveAnalysis, ReadsPAsEveryEvaluationSetsIt) {
    const TCurveAnalysis log = AnalyseCurve("LOG(X;2)", Grid(-1, 2));
    ASSERT_FALSE(log.Findings.empty());
    EXPECT_EQ(log.Findings[0].Kind, UndefinedTo);
    EXPECT_NEAR(log.Findings[0].X, 0, 1e-12);
}

struct TPointCase {
    const char* formula;
    double x;
    TPointKind kind;
    double kappa; // for Smooth
    bool inflection;
};

TEST(PointAnalysis, ReadsTheExactCurvatureOrSaysWhyThereIsNone) {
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
        {"MCARLO(0)*X", 0, TPointKind::Declined, 0, false},
    };
    for (const TPointCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(c.x));
        const TPointAnalysis point = AnalysePoint(c.formula, c.x);
        EXPECT_EQ(point.Kind, c.kind);
        if (c.kind != TPointKind::Smooth) continue;
        EXPECT_NEAR(point.Kappa, c.kappa, 1e-12 * (1 + std::fabs(c.kappa)));
        EXPECT_EQ(point.Inflection, c.inflection);
    }
}

TEST(PointAnalysis, TheCircleLiesOnTheConcaveSide) {
    // SIN(X) just short of pi bends down, EXP(-X^2) at 0.7 just short of its inflection too.
    for (const auto& [formula, x] : {std::pair{"SIN(X)", 3.14}, std::pair{"EHOCH(0-X^2)", 0.7}}) {
        SCOPED_TRACE(formula);
        const TPointAnalysis point = AnalysePoint(formula, x);
        ASSERT_EQ(point.Kind, TPointKind::Smooth);
        ASSERT_LT(point.Kappa, 0);
        const TOsculatingCircle circle = OsculatingCircleAt(x, point.Jet, point.Kappa);
        EXPECT_LT(circle.CentreY, point.Jet.F);
        EXPECT_NEAR(circle.Radius, 1 / std::fabs(point.Kappa), 1e-9 * circle.Radius);
    }
    const TPointAnalysis parabola = AnalysePoint("X^2", 0);
    const TOsculatingCircle circle = OsculatingCircleAt(0, parabola.Jet, parabola.Kappa);
    EXPECT_DOUBLE_EQ(circle.Radius, 0.5);
    EXPECT_DOUBLE_EQ(circle.CentreX, 0);
    EXPECT_DOUBLE_EQ(circle.CentreY, 0.5);
}

} // namespace
