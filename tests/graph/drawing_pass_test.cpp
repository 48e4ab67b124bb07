/*
 * Renders whole plots from a set of inputs and checks their pixels, the placement of A and B, and
 * the x values at which the formula is evaluated. The tests start from the built-in inputs, change
 * what they need and let RenderPass draw, often with a function of their own in place of the
 * formula's evaluator. The pixel positions rest on the built-in plot of 826 by 672, with the
 * origin at column 386 and row 336 and 50 pixels per unit, so a value y lies at row 336 - 50 y.
 * Tests that set another size work out their own positions.
 */
#include "expr/fktint.h"
#include "layers/plot_background.h"
#include "pass_rendering.h"
#include "plot_canvas.h"
#include "qtgraph/qt_values.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(DrawingPass, BuiltInPicture) {
    const TRenderedPass pass = RenderPass(BuiltInInputs());
    // The placement's x values leave out the offset: A.x = 336 plus 50 gives column 386 in the
    // image.
    EXPECT_EQ(pass.placement.PlotOffsetX, 50);
    EXPECT_EQ(pass.placement.A.x, 336);
    EXPECT_EQ(pass.placement.A.y, 336);
    EXPECT_EQ(pass.placement.B.x, 337);
    EXPECT_EQ(pass.placement.B.y, 335) << "f(0.02) = 0.017 lies 0.85 pixels up";
    EXPECT_GT(CountColorInRect(pass.image, pass.image.rect(), GraphBlue), 800);
    EXPECT_GT(CountDarkInRect(pass.image, QRect(10, 10, 100, 15)), 0) << "Y = ...";
}

// The dot is centred on (386, 336), and its black outline lies four pixels away on each side:
// columns 382 and 390, rows 332 and 340.
TEST(DrawingPass, MarkerOfAIsARedDotWithItsLetterOnWhite) {
    const TRenderedPass pass = RenderPass(BuiltInInputs());
    EXPECT_EQ(pass.image.pixelColor(386, 336), CurvatureRed);
    EXPECT_EQ(pass.image.pixelColor(383, 336), CurvatureRed);
    EXPECT_EQ(pass.image.pixelColor(382, 336), QColor(Qt::black));
    EXPECT_EQ(pass.image.pixelColor(390, 336), QColor(Qt::black));
    EXPECT_EQ(pass.image.pixelColor(386, 332), QColor(Qt::black));
    EXPECT_EQ(pass.image.pixelColor(386, 340), QColor(Qt::black));
    const QRect letterBox(390, 341, 8, 13);
    EXPECT_GT(CountDarkInRect(pass.image, letterBox), 0);
    // Graph paper is on in this pass, so its colour would show in the box if the letter were drawn
    // without a background.
    EXPECT_EQ(CountColorInRect(pass.image, letterBox, PaperFine), 0) << "opaque white background";
}

// The two switches and A's position decide how many columns the curvature covers, and with that
// how often the formula is evaluated.
struct OrderCase {
    const char* name;
    bool cb1;
    bool cb2;
    int trackPos1;
    // With A at 25 the last column is 386 + 25 = 411; columns -1 to 411 are 413, and the pen move
    // makes 414. With A left of the plot only the pen move remains.
    int curvatureColumns; // columns -1 .. e plus the first pen move
};

class EvaluationOrder : public testing::TestWithParam<OrderCase> {};

// A formula that draws random numbers is evaluated in exactly the prescribed order.
TEST_P(EvaluationOrder, GraphThenCurvatureThenAAndB) {
    const OrderCase& c = GetParam();
    TPassInputs inputs = BuiltInInputs();
    // MCARLO draws a new random number at each evaluation, so an added, dropped or moved
    // evaluation would change the picture.
    inputs.Formula = "MCARLO(0)*X";
    inputs.CurvatureShown = c.cb1;
    inputs.FullCurvatureShown = c.cb2;
    inputs.ResultsShown = inputs.TangentShown = true;
    inputs.TrackPos1 = c.trackPos1;
    EvaluationLog log;
    RenderPass(inputs, log.Evaluator());
    const std::vector<double>& xs = log.abscissas;
    // The graph covers columns -1 to 826, which are 828, and one more evaluation for the first pen
    // move.
    const std::size_t graphCalls = 826 + 3;
    // Each curvature column takes four evaluations, and A and B add one each. UpToA gives 829 + 4
    // * 414 + 2 = 2487.
    ASSERT_EQ(xs.size(), graphCalls + 4 * std::size_t(c.curvatureColumns) + 2);
    EXPECT_DOUBLE_EQ(xs[0], -387.0 / 50);
    // The pen move and the first column share x = -387/50, so index 1 repeats index 0, index 2 is
    // column 0 and index 828 is column 826.
    for (std::size_t i = 1; i < graphCalls; ++i)
        ASSERT_DOUBLE_EQ(xs[i], (double(i) - 2 - 386) / 50) << i;
    if (c.curvatureColumns > 0) {
        // With a step of 0.02, one column, the points come as the pairs (x + h, x) and (x + 2h, x
        // + h). The middle point is evaluated twice, which matters for a random formula.
        const double x = -387.0 / 50;
        EXPECT_DOUBLE_EQ(xs[graphCalls], x + 0.02);
        EXPECT_DOUBLE_EQ(xs[graphCalls + 1], x);
        EXPECT_DOUBLE_EQ(xs[graphCalls + 2], x + 0.04);
        EXPECT_DOUBLE_EQ(xs[graphCalls + 3], x + 0.02);
    }
    // A and B come last, one column apart: a track position of 25 gives 0.5 and 0.52.
    EXPECT_DOUBLE_EQ(xs[xs.size() - 2], c.trackPos1 / 50.0);
    EXPECT_DOUBLE_EQ(xs.back(), (c.trackPos1 + 1) / 50.0);
}

// FullWidthWithoutCB1 shows that the second switch alone is enough to draw the curvature over the
// full width.
INSTANTIATE_TEST_SUITE_P(CheckBoxes, EvaluationOrder,
                         testing::Values(OrderCase{"NoCurvature", false, false, 0, 0},
                                         OrderCase{"UpToA", true, false, 25, 386 + 25 + 3},
                                         OrderCase{"FullWidth", true, true, 25, 826 + 3},
                                         OrderCase{"FullWidthWithoutCB1", false, true, -100,
                                                   826 + 3},
                                         OrderCase{"ALeftOfThePlot", true, false, -500, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// f is 1 everywhere except at column 600, where it takes the value under test.
struct MarginCase {
    const char* name;
    double value;
    // True when column 601 is blue from the top edge down to the graph, because the line back
    // comes from far above.
    bool reentersFromAbove;
    // The same from the bottom edge up, for a value far below the plot.
    bool reentersFromBelow;
};

class MarginRule : public testing::TestWithParam<MarginCase> {};

// The value 1 lies at row 336 - 50 = 286, and column 600 is x = 214/50 = 4.28. Curvature, paper
// and axes are off, so little but the graph is left in these columns.
TEST_P(MarginRule, LiftsThePenAtTheColumn) {
    TPassInputs inputs = BuiltInInputs();
    inputs.CurvatureShown = false;
    inputs.GraphPaperShown = inputs.AxesShown = false;
    const double value = GetParam().value;
    const TRenderedPass pass = RenderPass(inputs, [value](std::string_view, double x) {
        // x * 50 may miss the whole number by a rounding error, so it is rounded before the
        // comparison with the column.
        return std::lround(x * 50) == 600 - 386 ? value : 1.0;
    });
    const QImage& image = pass.image;
    EXPECT_TRUE(HasColor(image, 598, 286, GraphBlue));
    // A line leaves out its last pixel, so the one from 598 to 599 does not colour 599; only a
    // line on to 600 would.
    EXPECT_FALSE(HasColor(image, 599, 286, GraphBlue)) << "the line into the column is not drawn";
    EXPECT_EQ(CountColorInRect(image, QRect(600, 0, 1, 672), GraphBlue), 0);
    EXPECT_TRUE(HasColor(image, 601, 286, GraphBlue));
    // The rectangle covers rows 0 to 285, so 286 blue pixels mean an unbroken line down to the
    // graph. The lower one covers rows 287 to 671, which are 385. NaN fills neither, as it gives
    // no side to come from.
    EXPECT_EQ(CountColorInRect(image, QRect(601, 0, 1, 286), GraphBlue) == 286,
              GetParam().reentersFromAbove);
    EXPECT_EQ(CountColorInRect(image, QRect(601, 287, 1, 385), GraphBlue) == 385,
              GetParam().reentersFromBelow);
}

INSTANTIATE_TEST_SUITE_P(
    FarValues, MarginRule,
    testing::Values(MarginCase{"EvaluatorLimit", ValueLimit, true, false},
                    MarginCase{"FarBelow", -1e12, false, true},
                    MarginCase{"Infinite", std::numeric_limits<double>::infinity(), true, false},
                    MarginCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), false,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarginRule, SamplesJustInsideTheMarginAreJoined) {
    TPassInputs inputs = BuiltInInputs();
    inputs.CurvatureShown = false;
    inputs.GraphPaperShown = inputs.AxesShown = false;
    // Column 600 at row 672 + 100 is joined, so the steep line down from row 286 shows.
    const TRenderedPass pass = RenderPass(inputs, [](std::string_view, double x) {
        // This turns row 772 back into a value: (336 - 772) / 50 = -8.72.
        return std::lround(x * 50) == 600 - 386 ? (336.0 - 772) / 50 : 1.0;
    });
    EXPECT_TRUE(HasColor(pass.image, 599, 286, GraphBlue));
    // Row 500 lies 44 percent of the way from row 286 to 772, close to the middle between the two
    // columns, so either may hold the pixel.
    EXPECT_TRUE(HasColor(pass.image, 599, 500, GraphBlue) ||
                HasColor(pass.image, 600, 500, GraphBlue));
}

class Curvature : public testing::Test {
  protected:
    // Without fullWidth the curvature stops at A, which is where the tests that use it look for
    // its end.
    TPassInputs Inputs(const char* formula, bool fullWidth) {
        TPassInputs inputs = BuiltInInputs();
        inputs.Formula = formula;
        inputs.FullCurvatureShown = fullWidth;
        inputs.GraphPaperShown = false;
        return inputs;
    }
};

// The curvature of X*X at 0 is 2, which is 100 pixels up: row 336 - 100 = 236.
TEST_F(Curvature, OfAParabolaAtAIsJustBelow2) {
    const TRenderedPass upToA = RenderPass(Inputs("X*X", false));
    EXPECT_TRUE(HasColor(upToA.image, 385, 236, CurvatureRed));
    // The rectangle ends above row 320 because A's marker at row 336 has the same red and would be
    // counted too.
    EXPECT_EQ(CountColorInRect(upToA.image, QRect(386, 0, 440, 320), CurvatureRed), 0)
        << "the curve ends at A's column";
    const TRenderedPass fullWidth = RenderPass(Inputs("X*X", true));
    EXPECT_TRUE(HasColor(fullWidth.image, 386, 236, CurvatureRed));
}

TEST_F(Curvature, FollowsAWhenItMoves) {
    TPassInputs inputs = Inputs("X*X", false);
    inputs.TrackPos1 = 100;
    const TRenderedPass pass = RenderPass(inputs);
    EXPECT_GT(CountColorInRect(pass.image, QRect(386, 0, 100, 320), CurvatureRed), 0);
    // A is at column 386 + 100 = 486 and its marker reaches column 490, so the search over the
    // full height can start at 491.
    EXPECT_EQ(CountColorInRect(pass.image, QRect(491, 0, 335, 672), CurvatureRed), 0);
}

// The curvature is 0 whatever the slope, so the curve lies on row 336. Columns 380 to 392 are left
// out because A's marker covers the curve there.
TEST_F(Curvature, OfAStraightLineRunsAlongTheXAxis) {
    const TRenderedPass pass = RenderPass(Inputs("2*X+1", true));
    for (int x = 0; x < 826; ++x)
        if (x < 380 || x > 392) {
            ASSERT_TRUE(HasColor(pass.image, x, 336, CurvatureRed)) << x;
        }
}

// The pass with the result lines must equal the pass without them with the expected
// texts written over it.
void ExpectResultTexts(TPassInputs inputs, const char* slope, const char* equation) {
    // The inputs come by value, so switching the results on and off here does not touch the
    // caller's copy.
    inputs.ResultsShown = true;
    const TRenderedPass withResults = RenderPass(inputs);
    inputs.ResultsShown = false;
    TRenderedPass expected = RenderPass(inputs);
    {
        // The inner block ends the canvas before the two images are compared.
        PlotCanvas canvas(expected.image);
        canvas.SetFont(ToQFont(PlotFont()));
        canvas.TextOut({10, 28}, slope);
        canvas.TextOut({10, 46}, equation);
    }
    EXPECT_TRUE(withResults.image == expected.image) << slope << " / " << equation;
}

// B lies 0.02 to the right of A, so the slope is 0.02 * sin(1.02) / 0.02 = 0.852, shown as 0,85.
// f(0) = 0 gives the intercept "+0".
TEST(Results, BuiltInFormulaAtTheOrigin) {
    TPassInputs inputs = BuiltInInputs();
    inputs.TangentShown = true;
    ExpectResultTexts(inputs, "Anstieg der Tangente = 0,85", "Tangente y = 0,85 x +0");
}

// A is at 1 and B at 1.02, so the slope is (1.0404 - 1) / 0.02 = 2.02 and the intercept 1 - 2.02 =
// -1.02. The minus replaces the plus that other intercepts get.
TEST(Results, NegativeInterceptKeepsItsOwnSign) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "X*X";
    inputs.TrackPos1 = 50;
    ExpectResultTexts(inputs, "Anstieg der Tangente = 2,02", "Tangente y = 2,02 x -1,02");
}

// An empty formula counts as 0 at each x, so graph and tangent both lie on row 336, where the
// tangent's green is on top.
TEST(EmptyFormula, EverythingLiesOnTheXAxis) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "";
    inputs.TangentShown = true;
    const TRenderedPass pass = RenderPass(inputs);
    for (int x = 0; x < 826; ++x)
        if (x < 380 || x > 392) {
            ASSERT_TRUE(HasColor(pass.image, x, 336, TangentGreen)) << x;
        }
    EXPECT_EQ(CountColorInRect(pass.image, QRect(0, 0, 826, 330), GraphBlue), 0);
    ExpectResultTexts(inputs, "Anstieg der Tangente = 0", "Tangente y = 0 x +0");
}

TEST(Tangent, TouchesTheGraphAtA) {
    TPassInputs inputs = BuiltInInputs();
    inputs.TangentShown = true;
    const TRenderedPass pass = RenderPass(inputs);
    // y = 0.8521 x: one unit right of A the tangent is 42.6 pixels up.
    EXPECT_GT(CountColorInRect(pass.image, QRect(436, 292, 1, 3), TangentGreen), 0);
    // The tangent rises 0.852 rows per column. It reaches the left edge and meets the top about
    // 336 / 0.852 = 394 columns right of the origin, so it crosses some 780 columns, less what is
    // drawn over it.
    EXPECT_GT(CountColorInRect(pass.image, QRect(0, 0, 826, 672), TangentGreen), 700);
}

struct CornerCase {
    const char* name;
    double intercept;
    bool drawn;
};

class TangentCorner : public testing::TestWithParam<CornerCase> {};

// In a 400 x 400 plot the line y = x + c runs from corner to corner when c = 0.
TEST_P(TangentCorner, OnlyTouchingCornersDrawsNothing) {
    TPassInputs inputs = BuiltInInputs();
    // In a square plot with the origin in the middle, y = x is the diagonal and meets the border
    // only in two corners. The small intercept of 0.1 moves the line off them, so that it crosses
    // the edges.
    inputs.Width = inputs.Height = 400;
    inputs.ScaleFactor = 1;
    inputs.CurvatureShown = false;
    inputs.TangentShown = true;
    const double c = GetParam().intercept;
    const TRenderedPass pass =
        RenderPass(inputs, [c](std::string_view, double x) { return x + c; });
    EXPECT_EQ(pass.placement.PlotOffsetX, 0);
    EXPECT_EQ(CountColorInRect(pass.image, pass.image.rect(), TangentGreen) > 0, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Lines, TangentCorner,
                         testing::Values(CornerCase{"ThroughTwoCorners", 0, false},
                                         CornerCase{"BesideTheCorners", 0.1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tangent, UndefinedAtADrawsNothing) {
    TPassInputs inputs = BuiltInInputs();
    inputs.ResultsShown = inputs.TangentShown = true;
    const TRenderedPass pass = RenderPass(
        inputs, [](std::string_view, double) { return std::numeric_limits<double>::quiet_NaN(); });
    EXPECT_EQ(CountColorInRect(pass.image, pass.image.rect(), TangentGreen), 0);
    // A's row cannot be computed from NaN, so it takes the lower limit, as ClampRound does for
    // NaN.
    EXPECT_EQ(pass.placement.A.y, -100000);
}

TEST(FormulaLine, ShowsWindows1252Characters) {
    TPassInputs inputs = BuiltInInputs();
    // The escapes are the code page's bytes for the middle dot and É. The hex escape ends at X,
    // since X is no hex digit.
    inputs.Formula = "3\xB7X+\xC9";
    inputs.CurvatureShown = inputs.GraphPaperShown = inputs.AxesShown = false;
    // A constant at the evaluator's limit lies far above the plot, so neither graph nor marker
    // shows and only the formula line is left on white.
    const TRenderedPass pass = RenderPass(inputs, Constant(ValueLimit));
    QImage expected(826, 672, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        PlotCanvas canvas(expected);
        canvas.SetFont(ToQFont(PlotFont()));
        canvas.TextOut({10, 10}, QString::fromUtf8("Y = 3\u00B7X+\u00C9"));
    }
    EXPECT_TRUE(pass.image == expected);
}

TEST(TallNarrowPlot, YAxisStandsLeftOfTheMiddle) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Width = 300;
    inputs.Height = 800;
    inputs.ScaleFactor = 2; // as if the plot had shrunk since the last configuration
    const TRenderedPass pass = RenderPass(inputs);
    // The origin is at 200 * 2 = 400 before the offset, which gives column 400 - 250 = 150 in the
    // image.
    EXPECT_EQ(pass.placement.PlotOffsetX, -250);
    EXPECT_EQ(pass.placement.A.x, 400);
    EXPECT_EQ(pass.image.pixelColor(150, 400), CurvatureRed) << "marker of A at the origin";
    EXPECT_EQ(pass.image.pixelColor(150, 700), QColor(Qt::black)) << "y-axis";
}

struct ExtremeCase {
    const char* name;
    int width;
    int height;
    // A matching factor is the height over 400, as in 100 / 400 = 0.25; the other rows pass values
    // that do not fit the size.
    double scaleFactor;
    int trackPos1;
};

class ExtremeInputs : public testing::TestWithParam<ExtremeCase> {};

// Whatever the window hands over, the pass runs to its end and leaves A in the table.
TEST_P(ExtremeInputs, PassRunsThrough) {
    const ExtremeCase& c = GetParam();
    TPassInputs inputs = BuiltInInputs();
    inputs.Width = c.width;
    inputs.Height = c.height;
    inputs.ScaleFactor = c.scaleFactor;
    inputs.TrackPos1 = c.trackPos1;
    // The optional layers are switched on as well, so that their code also meets the odd sizes and
    // positions.
    inputs.GridShown = inputs.FullCurvatureShown = inputs.ResultsShown = inputs.TangentShown = true;
    const TRenderedPass pass = RenderPass(inputs, [](std::string_view, double x) { return x * x; });
    // The largest track position puts A near x = 4.3e7, where x * x is about 1.8e15; the row must
    // still be held within the limit of 100000.
    EXPECT_LE(std::abs(pass.placement.A.y), 100000);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ExtremeInputs,
    testing::Values(ExtremeCase{"NoSize", 0, 0, 0, 0}, ExtremeCase{"NegativeSize", -5, -5, -1, 0},
                    ExtremeCase{"OnePixel", 1, 1, 1.0 / 400, 0},
                    ExtremeCase{"ScaleNotANumber", 200, 100, std::nan(""), 0},
                    ExtremeCase{"ScaleHuge", 200, 100, 1e300, 0},
                    ExtremeCase{"TrackFarRight", 200, 100, 0.25, std::numeric_limits<int>::max()},
                    ExtremeCase{"TrackFarLeft", 200, 100, 0.25, std::numeric_limits<int>::min()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
