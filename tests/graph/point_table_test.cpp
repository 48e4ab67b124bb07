// The rows of the value-table panel: the same numbers as `vellorind-eval --analyse F --at X`,
// the tangent's slope as the plot's readout gives it, and no trace in what the plot draws.
#include "eval_tool.h"
#include "expr/fktint.h"
#include "format/number_text.h"
#include "layers/coordinates.h"
#include "pass/drawing_pass.h"
#include "pass/plot_scale.h"
#include "pass/point_table.h"
#include "pass_rendering.h"
#include "qtgraph/pass_worker.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

TPointRow RowAt(const std::string& formula, double x, double scaleFactor = 1) {
    const double xs[] = {x};
    TPassSeries series;
    const auto rows = PointTable(series, formula, scaleFactor, xs);
    EXPECT_TRUE(rows && rows->size() == 1);
    return rows->front();
}

// As the tool prints a value; "none" where the row has none.
std::string Text(double value) {
    if (std::isnan(value)) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The tool's lines NAME<TAB>VALUE for one point.
std::map<std::string, std::string> Analysis(const std::string& formula, const std::string& x) {
    const std::vector<std::string> args = {"--analyse", formula, "--at", x};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunEvalTool(args, in, out, err), 0) << err.str();
    std::map<std::string, std::string> lines;
    std::istringstream read(out.str());
    for (std::string line; std::getline(read, line);) {
        const auto tab = line.find('\t');
        lines[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return lines;
}

std::string Value(const std::map<std::string, std::string>& lines, const std::string& name) {
    const auto line = lines.find(name);
    return line == lines.end() || line->second == "inf" ? "none" : line->second;
}

// "y = M x + B" gives M; "x = X", an upright normal, gives none.
std::string NormalSlope(const std::map<std::string, std::string>& lines) {
    const std::string normal = Value(lines, "normal");
    if (!normal.starts_with("y = ")) return "none";
    return normal.substr(4, normal.find(" x ") - 4);
}

std::string PointWord(TPointKind kind) {
    switch (kind) {
    case TPointKind::Smooth: return "none";
    case TPointKind::Undefined: return "undefined";
    case TPointKind::NotDifferentiable: return "not-differentiable";
    case TPointKind::Vertical: return "vertical";
    case TPointKind::Jump: return "jump";
    case TPointKind::Pole: return "pole";
    case TPointKind::Declined: return "declined";
    }
    return "?";
}

TEST(PointTable, AgreesWithTheCommandLinesAnalysisAtAPoint) {
    TEvaluator evaluator;
    const struct {
        const char* formula;
        const char* x;
    } cases[] = {
        {"X*SIN(X+1)", "0.5"}, {"X*SIN(X+1)", "-2.2"}, // curved either way
        {"X^3-X", "0"},                                // an inflection: no radius
        {"2*X+1", "1"},                                // straight
        {"X^2", "0"},                                  // a level tangent: an upright normal
        {"1/X", "0"},          {"TAN(X)", "1.5707963267948966"}, // poles
        {"INT(X)", "1"},       {"SGN(X)", "0"},                  // jumps
        {"LN(X)", "-1"},                                         // undefined
        {"ABS(X)", "0"},       {"SQRT(X)", "0"},                 // a kink, a domain end
        {"SQRT(ABS(X))", "0"}, {"SGN(X)*ABS(X)^(1/3)", "0"},     // a cusp, a vertical tangent
        {"1/(X+1)^2", "-1"},   {"(X^2-1)/(X-1)", "1"},           // an even pole, a gap
        {"MCARLO(X)", "1"},                                      // f only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + c.x);
        evaluator.State = {};
        const auto lines = Analysis(c.formula, c.x);
        evaluator.State = {};
        const TPointRow row = RowAt(c.formula, std::stod(c.x));
        EXPECT_EQ(Text(row.F), Value(lines, "f"));
        EXPECT_EQ(Text(row.D1), Value(lines, "f'"));
        EXPECT_EQ(Text(row.D2), Value(lines, "f''"));
        EXPECT_EQ(Text(row.Kappa), Value(lines, "kappa"));
        EXPECT_EQ(Text(row.Radius), Value(lines, "r"));
        EXPECT_EQ(Text(row.NormalSlope), NormalSlope(lines));
        EXPECT_EQ(PointWord(row.Status), Value(lines, "point"));
    }
}

// The readout shows two decimals: the cases tell the secant from f' (2,02 against 2 for X^2
// at 1, 50 across INT's jump) and run at the scale of a plot the panel has made lower.
TEST(PointTable, TheTangentsSlopeIsTheReadoutsAtA) {
    TEvaluator evaluator;
    const struct {
        const char* formula;
        int trackPos1;
        int height;
    } cases[] = {{"X*SIN(X+1)", 0, 672},   {"X*X", 50, 672},    {"X*X", 50, 554},
                 {"EXP(X)", 150, 554},     {"INT(X)", 49, 672}, {"ABS(X)", 0, 554},
                 {"X*SIN(X+1)", -333, 554}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(c.trackPos1));
        TPassInputs inputs = BuiltInInputs();
        inputs.Formula = c.formula;
        inputs.TrackPos1 = c.trackPos1;
        inputs.Height = c.height;
        inputs.ScaleFactor = ScaleFactorFor(inputs.Width, c.height);
        inputs.ResultsShown = true;
        evaluator.State = {};
        const TPicturePass pass = RenderPicture(inputs);
        const TPointRow row = RowAt(c.formula, AbscissaOfTrack(c.trackPos1), inputs.ScaleFactor);
        const std::string readout = "Anstieg der Tangente = " + FormatFixed(1, 2, row.TangentSlope);
        EXPECT_TRUE(std::ranges::any_of(pass.picture.Steps, [&](const TDrawStep& step) {
            const auto* text = std::get_if<TText>(&step);
            return text != nullptr && text->Text == readout;
        })) << readout;
    }
}

TEST(PointTable, HasNoSlopeWhereFFailsAtAOrAStepOn) {
    EXPECT_TRUE(std::isnan(RowAt("LN(X)", -0.02).TangentSlope));
    EXPECT_TRUE(std::isnan(RowAt("LN(-X)", 0).TangentSlope)) << "f fails at 0,02";
    EXPECT_FALSE(std::isnan(RowAt("LN(X)", 0.02).TangentSlope));
}

// Where A and B, 0,02 apart, lie on either side of a pole or a jump, the secant's slope is
// no slope of f: the row says what it spans.
TEST(PointTable, SaysWhereTheTangentsSecantSpansABreak) {
    const struct {
        const char* formula;
        double x;
        TSecantSpan span;
    } cases[] = {
        {"1/(X-0.51)", 0.5, TSecantSpan::Pole},   {"1/(X-0.51)", 0.48, TSecantSpan::Smooth},
        {"1/(X-0.51)^2", 0.5, TSecantSpan::Pole}, {"INT(X)", 0.99, TSecantSpan::Jump},
        {"INT(X)", 0.5, TSecantSpan::Smooth},     {"ABS(X-0.01)", 0, TSecantSpan::Smooth},
        {"X*SIN(X+1)", 0, TSecantSpan::Smooth}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(c.x));
        const TPointRow row = RowAt(c.formula, c.x);
        EXPECT_EQ(row.TangentSpan, c.span);
        EXPECT_FALSE(std::isnan(row.TangentSlope));
    }
    EXPECT_EQ(SecantSpanText(TSecantSpan::Pole), "über einen Pol hinweg");
    EXPECT_EQ(SecantSpanText(TSecantSpan::Jump), "über einen Sprung hinweg");
    EXPECT_EQ(SecantSpanText(TSecantSpan::Smooth), "");
}

TEST(PointTable, GivesAnEmptyRowForARowWithoutAnAbscissa) {
    const double xs[] = {1, TPointRow::None, 2};
    TPassSeries series;
    const auto rows = PointTable(series, "X*X", 1, xs);
    ASSERT_TRUE(rows && rows->size() == 3);
    EXPECT_EQ((*rows)[0].F, 1);
    EXPECT_TRUE(std::isnan((*rows)[1].X) && std::isnan((*rows)[1].F));
    EXPECT_EQ((*rows)[1].Status, TPointKind::Smooth);
    EXPECT_EQ((*rows)[2].F, 4);
}

// Formulas that change the state (random numbers, P set by ';') find it as they left it.
TEST(PointTable, LeavesTheEvaluatorStateAsItFoundIt) {
    TPassSeries series;
    TEvaluator& evaluator = series.Evaluator;
    const double xs[] = {-1, 0.5, 2};
    for (const char* formula : {"MCARLO(X)+X", "P+X;X"}) {
        SCOPED_TRACE(formula);
        evaluator.State = {};
        evaluator.State.ParamP = 0.25;
        evaluator.State.RandomState = 7;
        const TEvaluatorState before = evaluator.State;
        ASSERT_TRUE(PointTable(series, formula, 1, xs));
        EXPECT_TRUE(evaluator.State == before);
        const std::atomic<bool> raised{true};
        evaluator.WatchCancelFlag(&raised);
        EXPECT_FALSE(PointTable(series, formula, 1, xs)) << "a cancelled table gives nothing";
        evaluator.WatchCancelFlag(nullptr);
        EXPECT_TRUE(evaluator.State == before);
    }
}

// While A moves the other rows come from the last table; what they depend on must still be the
// same: their abscissas and the parameters of the evaluator's state.
TEST(PointTable, TakesRowsFromTheLastTableOnlyWhereNothingTheyDependOnChanged) {
    TPassSeries series;
    series.Evaluator.State.ParamP = 2;
    const double xs[] = {1, 2};
    const double swapped[] = {2, 1};
    const auto first = PointTable(series, "P*X", 1, xs);
    const auto moved = PointTable(series, "P*X", 1, swapped);
    series.Evaluator.State.ParamP = 3;
    const auto changed = PointTable(series, "P*X", 1, swapped);
    ASSERT_TRUE(first && moved && changed);
    EXPECT_EQ((*first)[1].F, 4);
    EXPECT_EQ((*moved)[0].F, 4);
    EXPECT_EQ((*moved)[1].F, 2);
    EXPECT_EQ((*changed)[0].F, 6) << "P changed";
}

class PointTableInPasses : public testing::Test {
  protected:
    std::vector<TPassResult> Passes(const TPassInputs& inputs, const std::vector<double>& xs,
                                    int count) {
        TPassWorker worker([this](TPassResult result) {
            const std::lock_guard lock(mutex_);
            results_.push_back(std::move(result));
            done_.notify_all();
        });
        for (int serial = 1; serial <= count; ++serial) {
            worker.Request(
                {.Inputs = inputs, .Serial = std::uint64_t(serial), .TableAbscissas = xs});
            std::unique_lock lock(mutex_);
            EXPECT_TRUE(done_.wait_for(lock, std::chrono::seconds(60),
                                       [&] { return int(results_.size()) == serial; }));
        }
        return std::exchange(results_, {});
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<TPassResult> results_;
};

// The passes of a formula that draws random numbers go on from each other's state: the table
// between them must not change a pixel.
TEST_F(PointTableInPasses, ChangeNothingThePlotShows) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "MCARLO(0)+X";
    inputs.ResultsShown = inputs.TangentShown = true;
    const std::vector<TPassResult> plain = Passes(inputs, {}, 3);
    const std::vector<TPassResult> tabled = Passes(inputs, {0, 0.5, TPointRow::None, 3}, 3);
    ASSERT_EQ(plain.size(), tabled.size());
    for (std::size_t pass = 0; pass < plain.size(); ++pass) {
        EXPECT_TRUE(plain[pass].TableRows.empty());
        EXPECT_EQ(tabled[pass].TableRows.size(), 4u);
        EXPECT_EQ(tabled[pass].Bitmap, plain[pass].Bitmap) << "pass " << pass;
        EXPECT_EQ(tabled[pass].Placement.A.y, plain[pass].Placement.A.y);
    }
    EXPECT_NE(plain[0].Bitmap, plain[1].Bitmap) << "the formula changes every pass";
}

TEST_F(PointTableInPasses, GiveTheRowsOfTheAbscissasAskedFor) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "1/X";
    const std::vector<double> xs = {0, TPointRow::None, 2};
    const std::vector<TPassResult> passes = Passes(inputs, xs, 1);
    ASSERT_EQ(passes.size(), 1u);
    TPassSeries series;
    const auto direct = PointTable(series, inputs.Formula, inputs.ScaleFactor, xs);
    ASSERT_TRUE(direct);
    ASSERT_EQ(passes[0].TableRows.size(), 3u);
    for (std::size_t row = 0; row < xs.size(); ++row) {
        EXPECT_EQ(Text(passes[0].TableRows[row].F), Text((*direct)[row].F));
        EXPECT_EQ(passes[0].TableRows[row].Status, (*direct)[row].Status);
    }
    EXPECT_EQ(passes[0].TableRows[0].Status, TPointKind::Pole);
}

} // namespace
