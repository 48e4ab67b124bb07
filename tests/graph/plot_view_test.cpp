// Zooming and panning: the mapping of a view, the ticks it chooses, and passes drawn at a view.
// The design's view keeps the design's own roundings; a view of the user's own keeps the world
// point under the cursor, and stays free of artefacts far out and deep in.
#include "layers/coordinates.h"
#include "layers/plot_view.h"
#include "layers/ticks.h"
#include "pass_rendering.h"
#include "qtgraph/picture_painting.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

namespace {

// The passes below take their size from the built-in inputs while the expected mappings take it
// from here, so the two have to agree.
constexpr int Width = 826;
constexpr int Height = 672;

// Compares for exact equality, since a difference in the last bit could round to another pixel.
// The columns lie around both edges and the origin; the values include one far too large for an
// integer row, and NaN.
TEST(PlotView, TheDesignsMappingKeepsTheDesignsRoundings) {
    const TPlotMapping map = TPlotMapping::Designed(386, 336, 1.68);
    for (const int column : {-1, 0, 1, 385, 386, 387, 825, 826})
        EXPECT_EQ(map.WorldX(column), WorldX(column, 386)) << column;
    for (const double value : {0.0, 0.02, -1.37, 1e300, -1e-300, std::nan("")}) {
        const TSampleRow expected = SampleRow(336, Height, value);
        const TSampleRow sample = map.Sample(value, Height);
        EXPECT_EQ(sample.row, expected.row) << value;
        EXPECT_EQ(sample.defined, expected.defined) << value;
        EXPECT_EQ(sample.insideMargin, expected.insideMargin) << value;
        // NaN never equals itself, so comparing the exact rows would fail even when both sides
        // agree.
        if (std::isfinite(value)) {
            EXPECT_EQ(map.ExactRow(value), ExactRow(1.68, value)) << value;
        }
    }
}

// A view stores its centre, not its origin. The picture's middle is column 413, so the origin at
// 386 needs a centre 27 pixels, or 0.54 units, to its right.
TEST(PlotView, TheDesignedViewPutsTheOriginWhereTheDesignDoes) {
    const TPlotView view = DesignedView(Width, Height, 1.68);
    const TPlotMapping map = TPlotMapping::Viewed(view, Width, Height);
    EXPECT_DOUBLE_EQ(map.Column(0), 386);
    EXPECT_DOUBLE_EQ(map.Row(0), 336);
    EXPECT_DOUBLE_EQ(map.Column(1) - map.Column(0), 50);
}

// The cursor's point must stay put even where the zoom limits cut the factor short. The start has
// zoom 1, so the new zoom is simply the factor held within the limits.
TEST(PlotView, ZoomingKeepsTheWorldPointUnderTheCursor) {
    const TPlotView start{1, 0.5, -0.25};
    const struct {
        double column, row, factor;
    } cases[] = {{0, 0, 1.25}, {413, 336, 0.8}, {800, 12.5, 1000}, {3, 650, 1e-9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        const TPlotMapping before = TPlotMapping::Viewed(start, Width, Height);
        const TPlotView zoomed = ZoomedAbout(start, Width, Height, c.column, c.row, c.factor);
        const TPlotMapping after = TPlotMapping::Viewed(zoomed, Width, Height);
        // Cursor columns can be fractions, so the abscissa is the one of column 0 plus the
        // distance in units. Column 413, the middle, gives back the centre, 0.5.
        const double x = before.WorldX(0) + c.column / before.PixelsPerUnit();
        EXPECT_NEAR(after.Column(x), c.column, 1e-6);
        EXPECT_NEAR(after.Row(before.WorldY(c.row)), c.row, 1e-6);
        EXPECT_DOUBLE_EQ(zoomed.Zoom, std::clamp(c.factor, MinZoom, MaxZoom));
    }
}

// Distances are in pixels whatever the zoom: at zoom 2 the origin still moves by exactly 100 and
// -50.
TEST(PlotView, PanningMovesThePlaneWithTheMouseAndStopsAtTheLimits) {
    const TPlotView panned = Panned({2, 1, 1}, 100, -50);
    const TPlotMapping before = TPlotMapping::Viewed({2, 1, 1}, Width, Height);
    const TPlotMapping after = TPlotMapping::Viewed(panned, Width, Height);
    EXPECT_DOUBLE_EQ(after.Column(0) - before.Column(0), 100);
    EXPECT_DOUBLE_EQ(after.Row(0) - before.Row(0), -50);
    // Pushing the plane left moves the centre right, here further past a limit it is already at.
    EXPECT_EQ(Panned({MinZoom, CentreLimit, 0}, -1e9, 0).CentreX, CentreLimit);
    // NaN falls back to zoom 1 and centre 0, while a number that is merely too large goes to the
    // nearest limit.
    EXPECT_EQ(LimitedView({std::nan(""), std::nan(""), 1e300}), (TPlotView{1, 0, CentreLimit}));
}

TEST(PlotView, AViewHoldsBothRangesAtOneScale) {
    const auto view = ViewHolding({-1, 1, -10, 10}, Width, Height);
    ASSERT_TRUE(view.has_value());
    const TPlotMapping map = TPlotMapping::Viewed(*view, Width, Height);
    EXPECT_NEAR(map.Row(10), 0, 1e-9);
    EXPECT_NEAR(map.Row(-10), Height, 1e-9);
    EXPECT_DOUBLE_EQ(map.Column(0), Width / 2.0);
    // An empty range, a reversed one, NaN, and a height of 2e308, which overflows to infinity,
    // have no view.
    for (const TWorldRect bad :
         {TWorldRect{1, 1, 0, 1}, TWorldRect{0, 1, 2, 1}, TWorldRect{0, std::nan(""), 0, 1},
          TWorldRect{0, 1e308, -1e308, 1e308}})
        EXPECT_FALSE(ViewHolding(bad, Width, Height).has_value());
}

// The step is the smallest one that keeps ticks at least 40 pixels apart, 40 itself included. At 8
// pixels per unit a step of 5 gives exactly 40; at 7.9 it gives 39.5, so 10 is taken.
TEST(Ticks, StepOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double pixelsPerUnit;
        double step;
    } cases[] = {{50, 1},        {40, 1},      {39, 2},      {62.5, 1},    {20, 2},
                 {16, 5},        {8, 5},       {7.9, 10},    {0.05, 1000}, {500, 0.1},
                 {50000, 0.001}, {2000, 0.02}, {1000, 0.05}, {400, 0.1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TickStep(c.pixelsPerUnit, 40), c.step) << c.pixelsPerUnit;
}

// The decimals come from the step, not the value, so the rounding residue 1e-17 reads as a plain
// 0, without decimals and, when negative, without a minus sign.
TEST(Ticks, LabelsTakeTheDecimalsTheStepNeeds) {
    const struct {
        double value, step;
        char mark;
        const char* label;
    } cases[] = {{3, 1, ',', "3"},
                 {-4, 2, ',', "-4"},
                 {0.2, 0.2, ',', "0,2"},
                 {-0.15, 0.05, '.', "-0.15"},
                 {1e-17, 0.1, ',', "0"},
                 {-1e-17, 0.001, ',', "0"},
                 {1000000.001, 0.001, ',', "1000000,001"},
                 {5000, 1000, ',', "5000"}};
    for (const auto& c : cases)
        EXPECT_EQ(TickLabel(c.value, c.step, c.mark), c.label) << c.value;
    // The paper's step is again one, two or five times a power of ten. A fifth of 2 would be 0.4,
    // so step 2 is split into four.
    EXPECT_DOUBLE_EQ(PaperStep(1), 0.2);
    EXPECT_DOUBLE_EQ(PaperStep(2), 0.5);
    EXPECT_DOUBLE_EQ(PaperStep(0.05), 0.01);
}

TPassInputs AtView(const char* formula, TPlotView view) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = formula;
    inputs.View = view;
    return inputs;
}

// A at (1, 1) on Y = X moves as the wheel zooms about the origin's pixel.
TEST(PassAtAView, PlacesTheOriginAndAPointAfterWheelSteps) {
    const TPassInputs designed = BuiltInInputs();
    TPlotView view = DesignedView(designed.Width, designed.Height, designed.ScaleFactor);
    for (int steps = 1; steps <= 6; ++steps) {
        SCOPED_TRACE(steps);
        // Each step starts from the view the last one left, so rounding errors add up over six
        // steps and still have to stay below 1e-9 pixels.
        view = ZoomedAbout(view, Width, Height, 386, 336, 1.25);
        TPassInputs inputs = AtView("X", view);
        // The track bar counts 50 positions per unit, so 50 puts A at x = 1 at every zoom.
        inputs.TrackPos1 = 50;
        const TRenderedPass pass = RenderPass(inputs);
        const double unit = 50 * std::pow(1.25, steps);
        EXPECT_NEAR(pass.placement.Map.Column(0), 386, 1e-9);
        EXPECT_NEAR(pass.placement.Map.Row(0), 336, 1e-9);
        // Halves go to the even neighbour: after one step the unit is 62.5, so 448.5 becomes 448
        // and 273.5 becomes 274.
        EXPECT_EQ(pass.placement.A.x, std::nearbyint(386 + unit));
        EXPECT_EQ(pass.placement.A.y, std::nearbyint(336 - unit));
    }
}

// The blue graph of a smooth function, column by column: its rows.
std::vector<int> GraphRows(const QImage& image) {
    std::vector<int> rows;
    // Takes the topmost blue pixel. A column without blue adds nothing, so an index is not a
    // column number once there is a gap.
    for (int column = 0; column < image.width(); ++column) {
        for (int row = 0; row < image.height(); ++row) {
            if (HasColor(image, column, row, GraphBlue)) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}

// Far out and deep in, SIN(X) is still one smooth line across the whole plot; deepest, about
// a maximum near x = 1e6, where it stays in the picture.
TEST(PassAtAView, DrawsSmoothlyFarOutAndDeepIn) {
    // A quarter turn plus as many whole turns as fit into 1e6, which is a maximum some 4 units
    // below 1e6. The deepest view is centred 0.003 below that peak.
    const double top =
        std::numbers::pi / 2 + 2 * std::numbers::pi * std::floor(1e6 / 2 / std::numbers::pi);
    const struct {
        const char* name;
        TPlotView view;
    } cases[] = {{"far out", {1, 1e6, std::sin(1e6)}},
                 {"deepest", {MaxZoom, top, 1 - 0.003}},
                 {"widest", {MinZoom, -1e6, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPassInputs inputs = AtView("SIN(X)", c.view);
        inputs.CurvatureShown = false;
        inputs.GraphPaperShown = false;
        inputs.AxesShown = false;
        const std::vector<int> rows = GraphRows(RenderPass(inputs).image);
        // Of 826 columns more than 800 must show the graph; without this a nearly empty picture
        // would pass the loop below.
        ASSERT_GT(rows.size(), 800u);
        // Zoomed out below 1, neighbouring columns can lie on different waves, so there the bound
        // is the whole height and the column count carries the check.
        for (std::size_t i = 1; i < rows.size(); ++i)
            ASSERT_LE(std::abs(rows[i] - rows[i - 1]), c.view.Zoom < 1 ? Height : 60) << i;
    }
}

// The x-axis' labels at a scale: where each starts, and the number it says.
struct TAxisLabel {
    int Column;
    double Value;
    int Length;
};

// Keeps the order in which the picture draws its texts, which the spacing check relies on to run
// from left to right.
std::vector<TAxisLabel> XAxisLabels(const TPlotPicture& picture, int labelRow) {
    std::vector<TAxisLabel> labels;
    for (const auto& step : picture.Steps) {
        const auto* text = std::get_if<TText>(&step);
        if (text == nullptr || text->TopLeft.Y != labelRow) continue;
        QString number = QString::fromStdString(text->Text);
        const auto length = static_cast<int>(number.size());
        labels.push_back({text->TopLeft.X, number.replace(',', '.').toDouble(), length});
    }
    return labels;
}

// At every scale the wheel reaches, the labels under the x-axis say the abscissa of their
// tick and lie at least their own width apart.
TEST(PassAtAView, LabelsTheTicksOfEveryScale) {
    for (const double zoom : {MinZoom, 0.01, 0.3, 1.0, 7.0, 90.0, MaxZoom}) {
        SCOPED_TRACE(zoom);
        const double centreX = 1000.5;
        const TPicturePass pass = RenderPicture(AtView("X*SIN(X+1)", {zoom, centreX, 0}));
        const TPlotMapping map = TPlotMapping::Viewed({zoom, centreX, 0}, Width, Height);
        // With the centre at ordinate 0 the axis runs through row 336, and its labels begin two
        // rows below.
        const std::vector<TAxisLabel> labels = XAxisLabels(pass.picture, Height / 2 + 2);
        // Three labels give at least two gaps to measure, and an empty list cannot pass.
        ASSERT_GE(labels.size(), 3u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_NEAR(map.Column(labels[i].Value), labels[i].Column, 0.5) << labels[i].Value;
            // Verdana's digits of 13 pixels are 8 wide.
            if (i > 0) {
                // The left label's width plus four pixels of air: "1000" needs 8 * 4 + 4 = 36
                // pixels before the next one starts.
                EXPECT_GE(labels[i].Column - labels[i - 1].Column, 8 * labels[i - 1].Length + 4);
            }
        }
    }
}

} // namespace
