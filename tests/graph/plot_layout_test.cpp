// The coordinate system, the grids and the axes, drawn with every curve out of sight.
#include "expr/fktint.h"
#include "layers/coordinates.h"
#include "pass_rendering.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The inputs come back by value, so a test can switch parts on or off in its own copy before it
// renders.
TPassInputs LayoutInputs() {
    TPassInputs inputs = BuiltInInputs();
    inputs.CurvatureShown = false;
    return inputs;
}

TRenderedPass RenderLayout(const TPassInputs& inputs) {
    return RenderPass(inputs, Constant(ValueLimit));
}

// Scans from inclusive to exclusive, in ascending order. The tests compare the whole list, so a
// stray black pixel fails them just as a missing one does.
std::vector<int> BlackColumnsInRow(const QImage& image, int row, int from, int to) {
    std::vector<int> columns;
    for (int x = from; x < to; ++x)
        if (HasColor(image, x, row, Qt::black)) columns.push_back(x);
    return columns;
}

std::vector<int> BlackRowsInColumn(const QImage& image, int column, int from, int to) {
    std::vector<int> rows;
    for (int y = from; y < to; ++y)
        if (HasColor(image, column, y, Qt::black)) rows.push_back(y);
    return rows;
}

// The last position is included only if steps of 50 from the first reach it: Every50(36, 736)
// gives 36, 86, ... 736, fifteen positions.
std::vector<int> Every50(int first, int last) {
    std::vector<int> positions;
    for (int p = first; p <= last; p += 50)
        positions.push_back(p);
    return positions;
}

// The origin's column is not stored: it is originRow plus plotOffsetX, so 336 + 50 = 386 in the
// first case.
struct OriginCase {
    int width;
    int height;
    double scaleFactor;
    int originRow;
    int plotOffsetX;
};

class Origin : public testing::TestWithParam<OriginCase> {};

// The expected rows are 200 times the scale factor, 1.68 giving 336. The offset is half the width
// less that row, cut to a multiple of 50: 413 - 336 = 77 becomes 50, and 960 - 540 = 420 becomes
// 400.
TEST_P(Origin, FollowsTheShorterSideInStepsOf50) {
    const OriginCase& c = GetParam();
    TPassInputs inputs = LayoutInputs();
    inputs.Width = c.width;
    inputs.Height = c.height;
    inputs.ScaleFactor = c.scaleFactor;
    const TRenderedPass pass = RenderLayout(inputs);
    EXPECT_EQ(OriginRowFor(c.scaleFactor), c.originRow);
    EXPECT_EQ(pass.placement.PlotOffsetX, c.plotOffsetX);
    const int originColumn = c.originRow + c.plotOffsetX;
    EXPECT_TRUE(HasColor(pass.image, originColumn, c.height - 30, Qt::black)) << "y-axis";
    EXPECT_TRUE(HasColor(pass.image, 40, c.originRow, Qt::black)) << "x-axis";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Origin,
    testing::Values(OriginCase{826, 672, 1.68, 336, 50}, OriginCase{1920, 1080, 2.7, 540, 400},
                    OriginCase{672, 826, 1.68, 336, 0}, OriginCase{300, 800, 0.75, 150, 0},
                    OriginCase{250, 700, 0.625, 125, 0}, OriginCase{300, 800, 2.0, 400, -250}));

// The image is a reference into the pass, so the pass has to stay declared before it. GoogleTest
// builds a new fixture per test, so each one renders its own picture.
class Axes826 : public testing::Test {
  protected:
    const TRenderedPass pass = RenderLayout(LayoutInputs());
    const QImage& image = pass.image;
};

// A tick reaches two pixels to either side of its axis, rows 334 to 338 about row 336. One pixel
// further out only the other axis is left, hence the lists with a single entry. The scans stop at
// column 780 and start at row 35 to stay out of the arrow heads.
TEST_F(Axes826, TicksEvery50PixelsKeepClearOfTheRightEdge) {
    EXPECT_EQ(BlackColumnsInRow(image, 334, 0, 780), Every50(36, 736));
    EXPECT_EQ(BlackColumnsInRow(image, 338, 0, 780), Every50(36, 736));
    EXPECT_EQ(BlackColumnsInRow(image, 333, 0, 780), std::vector<int>{386});
    EXPECT_EQ(BlackColumnsInRow(image, 339, 0, 780), std::vector<int>{386});
    EXPECT_EQ(BlackRowsInColumn(image, 384, 35, 672), Every50(36, 636));
    EXPECT_EQ(BlackRowsInColumn(image, 388, 35, 672), Every50(36, 636));
    EXPECT_EQ(BlackRowsInColumn(image, 383, 35, 672), std::vector<int>{336});
    EXPECT_EQ(BlackRowsInColumn(image, 389, 35, 672), std::vector<int>{336});
}

TEST_F(Axes826, ArrowHeadsAtTheirTips) {
    struct Pixel {
        int x;
        int y;
        bool black;
    };
    // Black and non-black neighbours pin down an end to the pixel: the x-axis' tip is at 806 and
    // no longer at 807, its tail at 10 and not at 9. The heads' base corners lie 14 pixels behind
    // the tip and 4 to either side of the axis.
    const Pixel pixels[] = {
        {806, 336, true}, {807, 336, false}, {792, 332, true},  {792, 340, true}, {791, 331, false},
        {10, 336, true},  {9, 336, false},   {386, 20, true},   {386, 19, false}, {382, 34, true},
        {390, 34, true},  {386, 652, true},  {386, 653, false}, {386, 651, true},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(HasColor(image, p.x, p.y, Qt::black), p.black) << p.x << "," << p.y;
}

// The boxes start just past the tick, so that only text can darken them. Negative numbers get
// wider boxes for the minus sign; beside the y-axis both kinds end at column 379, left of the
// ticks that begin at 384.
TEST_F(Axes826, LabelsBesideEveryTickButNotAtTheOrigin) {
    for (int a = 1; a <= 7; ++a) {
        EXPECT_GT(CountDarkInRect(image, QRect(386 + 50 * a + 1, 339, 8, 14)), 0) << a;
        EXPECT_GT(CountDarkInRect(image, QRect(386 - 50 * a + 1, 339, 12, 14)), 0) << -a;
    }
    for (int m = 1; m <= 6; ++m) {
        EXPECT_GT(CountDarkInRect(image, QRect(368, 336 - 50 * m + 1, 12, 14)), 0) << m;
        EXPECT_GT(CountDarkInRect(image, QRect(362, 336 + 50 * m + 1, 18, 14)), 0) << -m;
    }
    EXPECT_GT(CountDarkInRect(image, QRect(796, 311, 10, 15)), 0) << "x";
    EXPECT_GT(CountDarkInRect(image, QRect(371, 10, 10, 15)), 0) << "y";
    EXPECT_EQ(CountDarkInRect(image, QRect(387, 338, 12, 15)), 0);
    EXPECT_EQ(CountDarkInRect(image, QRect(368, 338, 12, 15)), 0);
}

// A label on an opaque background would wipe out the fine line in row 346, which crosses both
// boxes.
TEST_F(Axes826, LabelsLeaveTheGraphPaperVisible) {
    EXPECT_GT(CountColorInRect(image, QRect(436, 338, 9, 15), PaperFine), 0);
    EXPECT_GT(CountColorInRect(image, QRect(336, 338, 12, 15), PaperFine), 0);
}

// Expected colour of a pixel in a row or column that no line of the other direction
// takes: fine lines every 10 pixels, coarse ones every 50, both through the origin.
QColor PaperColorAt(int position, int origin) {
    // In C++ the remainder of a negative number is negative or zero, so 50 is added before the
    // second one. Position 6 with origin 386 gives -380, then -30, then 20: a fine line.
    const int offset = ((position - origin) % 50 + 50) % 50;
    // Multiples of 50 are multiples of 10 too, so the coarse line has to be asked for first.
    if (offset == 0) return PaperCoarse;
    return offset % 10 == 0 ? PaperFine : QColor(Qt::white);
}

// Row 3 and column 3 both lie 333 or 383 pixels before the origin, 7 pixels past a line, so no
// line of the other direction colours them.
TEST(GraphPaper, LinesEvery10And50PixelsThroughTheOrigin) {
    TPassInputs inputs = LayoutInputs();
    inputs.AxesShown = false;
    const TRenderedPass pass = RenderLayout(inputs);
    for (int x = 0; x < inputs.Width; ++x)
        ASSERT_EQ(pass.image.pixelColor(x, 3), PaperColorAt(x, 386)) << x;
    for (int y = 1; y < inputs.Height; ++y)
        ASSERT_EQ(pass.image.pixelColor(3, y), PaperColorAt(y, 336)) << y;
    EXPECT_EQ(pass.image.pixelColor(36, 0), QColor(Qt::white)) << "lines start at row 1";
}

// The dots sit on odd pixels, 1 and 3 but not 2. The scan therefore has to run along an odd row,
// or it would find no upright line.
TEST(Grid, DottedSilverEvery50Pixels) {
    TPassInputs inputs = LayoutInputs();
    inputs.GraphPaperShown = false;
    inputs.AxesShown = false;
    inputs.GridShown = true;
    const TRenderedPass pass = RenderLayout(inputs);
    std::vector<int> silverColumns;
    for (int x = 0; x < inputs.Width; ++x)
        if (HasColor(pass.image, x, 3, GridSilver)) silverColumns.push_back(x);
    EXPECT_EQ(silverColumns, Every50(36, 786));
    EXPECT_TRUE(HasColor(pass.image, 36, 1, GridSilver));
    EXPECT_FALSE(HasColor(pass.image, 36, 2, GridSilver));
    EXPECT_TRUE(HasColor(pass.image, 1, 36, GridSilver));
    EXPECT_FALSE(HasColor(pass.image, 2, 36, GridSilver));
    EXPECT_TRUE(HasColor(pass.image, 3, 636, GridSilver));
}

// Grid lines and coarse paper lines share their positions, so paper drawn later hides the silver
// completely; drawn in the other order, silver dots would show at (36, 3).
TEST(Grid, GraphPaperCoversTheGridWhenBothAreOn) {
    TPassInputs inputs = LayoutInputs();
    inputs.AxesShown = false;
    inputs.GridShown = true;
    const TRenderedPass pass = RenderLayout(inputs);
    EXPECT_EQ(pass.image.pixelColor(36, 3), PaperCoarse);
    const QRect belowFormula(0, 30, inputs.Width, inputs.Height - 30);
    EXPECT_EQ(CountColorInRect(pass.image, belowFormula, GridSilver), 0);
}

// At 0.25 the origin is at (50, 50), as 60 - 50 = 10 is cut to an offset of 0. The first ticks
// then fall on columns 0 and 100 and on row 0; the one at row 100 would be below the picture and
// is not asked for.
TEST(SmallPlot, FirstTicksAreDrawnEvenBeyondTheArrowHeads) {
    TPassInputs inputs = LayoutInputs();
    inputs.GraphPaperShown = false;
    inputs.Width = 120;
    inputs.Height = 100;
    inputs.ScaleFactor = 0.25;
    const TRenderedPass pass = RenderLayout(inputs);
    EXPECT_EQ(pass.placement.PlotOffsetX, 0);
    for (const QPoint tickEnd :
         {QPoint(100, 48), QPoint(100, 52), QPoint(0, 48), QPoint(48, 0), QPoint(52, 0)})
        EXPECT_TRUE(HasColor(pass.image, tickEnd.x(), tickEnd.y(), Qt::black))
            << tickEnd.x() << "," << tickEnd.y();
    EXPECT_GT(CountDarkInRect(pass.image, QRect(101, 53, 8, 14)), 0) << "label 1";
}

} // namespace
