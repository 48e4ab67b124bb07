// A formula without side effects lets the curves evaluate each abscissa once; the picture,
// the run state and the evaluator's state must come out as with every evaluation in order.
#include "expr/fktint.h"
#include "pass/plot_scale.h"
#include "pass_rendering.h"
#include "sample_memo.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace {

// One picture to compare: fullWidth is handed on as FullCurvatureShown, trackPos1 places A, and
// the test derives the scale factor from width and height.
struct ReuseCase {
    const char* name;
    const char* formula;
    int width;
    int height;
    bool fullWidth;
    int trackPos1;
};

// Renders a case twice, once evaluating in order and once with the choice left to the pass, so
// that the two outcomes can be compared.
class SampleReuse : public testing::TestWithParam<ReuseCase> {
  protected:
    struct Outcome {
        TRenderedPass pass;
        int evaluations = 0;
        TEvalStatus status = esOk;
        double paramP = 0;
    };

    // The pass from a fresh evaluator state with P = 0.5, counting the evaluations.
    static Outcome Render(const TPassInputs& inputs, std::optional<TSampling> sampling) {
        // A series made anew in each call keeps what one rendering leaves in the evaluator, such
        // as its status, out of the next.
        TPassSeries series;
        TEvaluator& evaluator = series.Evaluator;
        evaluator.State.ParamP = 0.5;
        Outcome outcome;
        // The counter sits between the pass and the evaluator: a value taken from a memo does not
        // come through here, so a lower count means reuse.
        const TFormulaEvaluator evaluate = [&](std::string_view text, double x) {
            ++outcome.evaluations;
            return evaluator.EvaluateFormula(text, x);
        };
        QImage& image = outcome.pass.image;
        image = QImage(inputs.Width, inputs.Height, QImage::Format_RGB32);
        outcome.pass.placement = sampling ? Darstellungx(series, image, inputs, evaluate, *sampling)
                                          : Darstellungx(series, image, inputs, evaluate);
        // Read after the pass, so these are the status and P that the last evaluation left behind.
        outcome.status = evaluator.State.EvalStatus;
        outcome.paramP = evaluator.State.ParamP;
        return outcome;
    }
};

TEST_P(SampleReuse, GivesThePictureAndStateOfEvaluatingInOrder) {
    const ReuseCase& c = GetParam();
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = c.formula;
    inputs.Width = c.width;
    inputs.Height = c.height;
    inputs.ScaleFactor = ScaleFactorFor(c.width, c.height);
    inputs.FullCurvatureShown = c.fullWidth;
    inputs.ResultsShown = inputs.TangentShown = true;
    inputs.TrackPos1 = c.trackPos1;
    const Outcome inOrder = Render(inputs, TSampling::InOrder);
    const Outcome reused = Render(inputs, std::nullopt);
    EXPECT_LT(reused.evaluations, inOrder.evaluations) << "values were reused";
    EXPECT_TRUE(reused.pass.image == inOrder.pass.image);
    EXPECT_EQ(reused.pass.placement.A.y, inOrder.pass.placement.A.y);
    EXPECT_EQ(reused.pass.placement.B.y, inOrder.pass.placement.B.y);
    EXPECT_EQ(reused.status, inOrder.status) << "B is evaluated last either way";
    EXPECT_EQ(reused.paramP, inOrder.paramP);
}

// The names become the ends of the test names, so they must differ and may hold no blanks or
// punctuation. Pole puts A on x = 0, where 1/X has no value; ReadsP depends on the 0.5 that Render
// sets.
INSTANTIATE_TEST_SUITE_P(Formulas, SampleReuse,
                         testing::Values(ReuseCase{"BuiltIn", "X*SIN(X+1)", 826, 672, true, 25},
                                         ReuseCase{"Pole", "1/X", 826, 672, true, 0},
                                         ReuseCase{"Tangent", "TAN(X)", 1920, 1080, true, -137},
                                         ReuseCase{"DomainErrors", "LN(X)+SQRT(X-1)", 826, 672,
                                                   false, 60},
                                         ReuseCase{"ReadsP", "X*P", 300, 800, true, 10},
                                         ReuseCase{"Steps", "INT(X*3)/3", 826, 672, true, 7},
                                         ReuseCase{"SyntaxError", "X+2Y+1", 826, 672, false, 0},
                                         ReuseCase{"Empty", "", 400, 400, true, 0},
                                         ReuseCase{"Wide", "X", 25000, 20, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A memo for the columns 0 .. 9 of a plot with its origin at column 5, so for x from -0.1
// to 0.08; other abscissas are evaluated at every request.
TEST(SampleMemo, KeepsEachAbscissaOfItsColumnsByItsBits) {
    EvaluationLog log;
    const TFormulaEvaluator evaluate = log.Evaluator();
    TEvaluatorState state;
    // At 0.02 per column, 0.02 lies in column 6 and -0.1 in column 0, both within the memo, while
    // 0.1 would be column 10 and is outside.
    TSampleMemo memo(evaluate, state, TPlotMapping::Designed(5, 0, 1), 0, 9);
    // The next double above 0.02 falls into the same column but has other bits, so it must not be
    // given the value kept for 0.02.
    const double nearTwo = std::nextafter(0.02, 1.0);
    const double notANumber = std::nan("");
    const double asked[] = {0.02, 0.02, nearTwo, -0.0, 0.0,    -0.0,
                            0.1,  0.1,  -0.1,    -0.1, -1e300, -1e300};
    for (const double x : asked)
        EXPECT_EQ(memo("X*X", x), x * x) << x;
    EXPECT_TRUE(std::isnan(memo("X*X", notANumber)));
    EXPECT_TRUE(std::isnan(memo("X*X", notANumber)));
    EXPECT_EQ(memo("X*X", 0.02), 0.02 * 0.02);
    // Of 15 requests 11 reach the evaluator. The four answered from the memo are the second 0.02,
    // the second -0.0, the second -0.1 and the 0.02 asked at the end.
    const double evaluated[] = {0.02, nearTwo, -0.0,   0.0,        0.1,       0.1,
                                -0.1, -1e300,  -1e300, notANumber, notANumber};
    ASSERT_EQ(log.abscissas.size(), std::size(evaluated));
    // Compared by bits, because == fails for NaN against itself and does not tell -0.0 from 0.0.
    for (std::size_t i = 0; i < std::size(evaluated); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(log.abscissas[i]),
                  std::bit_cast<std::uint64_t>(evaluated[i]))
            << i;
}

TEST(SampleMemo, EvaluatesAnewWhereAColumnIsFull) {
    EvaluationLog log;
    const TFormulaEvaluator evaluate = log.Evaluator();
    TEvaluatorState state;
    TSampleMemo memo(evaluate, state, TPlotMapping::Designed(0, 0, 1), 0, 0);
    // Six neighbouring doubles from 0 upwards share column 0, and each is new: six evaluations.
    // Asking for 0 again adds none. The loop leaves x one step further, at a seventh value, which
    // makes seven.
    double x = 0;
    for (int i = 0; i < 6; ++i, x = std::nextafter(x, 1.0))
        memo("X*X", x);
    memo("X*X", 0);
    memo("X*X", x);
    EXPECT_EQ(log.abscissas.size(), 7u) << "the first four are kept, the fifth and sixth not";
}

TEST(SampleReuse, EvaluatesEachAbscissaOnceAndThenAAndB) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "X*X";
    inputs.FullCurvatureShown = true;
    inputs.TrackPos1 = 25;
    EvaluationLog inOrder;
    RenderPass(inputs, inOrder.Evaluator(), TSampling::InOrder);
    EvaluationLog reused;
    RenderPass(inputs, reused.Evaluator());
    // Takes the first `count` abscissas, which lets the callers leave out A and B at the end. The
    // multiset keeps duplicates, so its size against that of a set shows whether an abscissa came
    // twice.
    const auto bitsOf = [](const std::vector<double>& xs, std::size_t count) {
        std::multiset<std::uint64_t> bits;
        for (std::size_t i = 0; i < count; ++i)
            bits.insert(std::bit_cast<std::uint64_t>(xs[i]));
        return bits;
    };
    const std::vector<double>& xs = reused.abscissas;
    // Must hold before the subtraction below, since size() - 2 is unsigned and would wrap around
    // for a shorter log.
    ASSERT_GE(xs.size(), 2u);
    const std::multiset<std::uint64_t> curves = bitsOf(xs, xs.size() - 2);
    const std::multiset<std::uint64_t> all =
        bitsOf(inOrder.abscissas, inOrder.abscissas.size() - 2);
    EXPECT_EQ(std::set<std::uint64_t>(curves.begin(), curves.end()).size(), curves.size())
        << "no abscissa twice";
    // Compared as sets because evaluating in order repeats abscissas: reuse may drop the repeats,
    // but must neither miss an abscissa nor add one.
    EXPECT_EQ(std::set<std::uint64_t>(curves.begin(), curves.end()),
              std::set<std::uint64_t>(all.begin(), all.end()));
    // A at track position 25 is 25 * 0.02 = 0.5, and B one column further is 0.52.
    EXPECT_DOUBLE_EQ(xs[xs.size() - 2], 0.5);
    EXPECT_DOUBLE_EQ(xs.back(), 0.52);
}

// Graph 826 + 3, curvature up to A 4 * (386 + 3), then A and B: one draw each.
TEST(SampleReuse, RandomFormulaDrawsAtEveryEvaluation) {
    // A formula that draws random numbers has a side effect, so a value taken from a memo would
    // skip a draw and leave the generator in another state.
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "MCARLO(0)*X";
    TPassSeries series;
    QImage image(inputs.Width, inputs.Height, QImage::Format_RGB32);
    Darstellungx(series, image, inputs);
    std::uint32_t expected = 0;
    // 829 + 1556 + 2 = 2387 draws, from the state 0 of a fresh evaluator. The unsigned product
    // wraps modulo 2^32, as the generator's own state must.
    for (int draw = 0; draw < 829 + 4 * 389 + 2; ++draw)
        expected = expected * 134775813u + 1;
    EXPECT_EQ(series.Evaluator.State.RandomState, expected);
}

} // namespace
