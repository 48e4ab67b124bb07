/*
 * Paints small shapes onto in-memory bitmaps through PlotCanvas and checks the result pixel by
 * pixel. The canvas works on a QImage it is given by reference, and the shape tests close its
 * scope before they read the image. Expected pixels come from literal sets, from an independent
 * integer calculation, or from a second bitmap drawn another way. The rule that runs through the
 * tests is half-open: lines paint their start but not their end, and boxes leave out their right
 * and bottom edges.
 */
#include "layers/plot_background.h"
#include "plot_canvas.h"
#include "qtgraph/qt_values.h"

#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// The fill is needed because a new QImage holds uninitialised pixels, and the tests count the
// untouched ones too.
QImage WhiteImage(int width, int height, QColor color = Qt::white) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Matches the colour exactly, so a blended pixel is left out. Being a set, the result says nothing
// about the order of painting or about pixels painted twice.
PixelSet PixelsOfColor(const QImage& image, QColor color) {
    PixelSet pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color) pixels.insert({x, y});
    return pixels;
}

// The threshold accepts partly blended glyph pixels but not the text background: (128, 255, 255)
// has a grey value of 211.
bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// One line and the exact pixels expected on a 12 x 12 bitmap. Points may lie far outside it, but
// the painted set lists visible pixels only.
struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    PixelSet painted;
};

class LineRule : public testing::TestWithParam<LineCase> {};

TEST_P(LineRule, PaintsFromTheStartUpToButExcludingTheEnd) {
    QImage image = WhiteImage(12, 12);
    {
        PlotCanvas canvas(image);
        canvas.SetPen(Qt::black);
        canvas.MoveTo(GetParam().from);
        canvas.LineTo(GetParam().to);
    }
    EXPECT_EQ(PixelsOfColor(image, Qt::black), GetParam().painted);
}

// The distant ends check that clipping keeps the slope. From (2, -100000) to (3, 4) there are
// 100004 steps; row 0 is step 100000, where x has moved by almost 1 and rounds to 3, so the
// visible part lies in column 3, not 2.
INSTANTIATE_TEST_SUITE_P(
    Directions, LineRule,
    testing::Values(LineCase{"right", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                    LineCase{"left", {5, 3}, {1, 3}, {{5, 3}, {4, 3}, {3, 3}, {2, 3}}},
                    LineCase{"down", {2, 2}, {2, 7}, {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}},
                    LineCase{"up", {4, 7}, {4, 4}, {{4, 7}, {4, 6}, {4, 5}}},
                    LineCase{"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
                    LineCase{"antidiagonal", {6, 1}, {3, 4}, {{6, 1}, {5, 2}, {4, 3}}},
                    LineCase{"single step", {3, 3}, {4, 3}, {{3, 3}}},
                    LineCase{"zero length", {3, 3}, {3, 3}, {}},
                    LineCase{
                        "from far above", {2, -100000}, {3, 4}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
                    LineCase{"to far below", {5, 9}, {6, 100000}, {{5, 9}, {5, 10}, {5, 11}}},
                    LineCase{"across from outside",
                             {-100000, 5},
                             {100000, 5},
                             {{0, 5},
                              {1, 5},
                              {2, 5},
                              {3, 5},
                              {4, 5},
                              {5, 5},
                              {6, 5},
                              {7, 5},
                              {8, 5},
                              {9, 5},
                              {10, 5},
                              {11, 5}}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so "from far
        // above" becomes "from_far_above".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(Lines, ConsecutiveLinesJoinWithoutGapOrOverlap) {
    QImage image = WhiteImage(12, 12);
    {
        PlotCanvas canvas(image);
        canvas.SetPen(Qt::black);
        canvas.MoveTo({1, 1});
        canvas.LineTo({4, 1});
        canvas.LineTo({4, 3});
    }
    // The corner (4, 1) is left out by the first line as its end and painted by the second as its
    // start. The last point, (4, 3), stays white.
    EXPECT_EQ(PixelsOfColor(image, Qt::black), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}));
}

// The pixel at step k of a line of `steps` steps: each coordinate moved by k * delta / steps,
// rounded to the nearest integer with halves rounded up.
PixelSet RoundedLine(QPoint from, QPoint to, int width, int height) {
    // Computes floor((2 * numerator + steps) / (2 * steps)). C++ division truncates towards zero,
    // so negative values need their own branch: for -3 / 2, twice is -4 and the result is -(7 / 4)
    // = -1, which is -1.5 with its half rounded up.
    const auto rounded = [](long long numerator, long long steps) {
        const long long twice = 2 * numerator + steps;
        return twice >= 0 ? twice / (2 * steps) : -((-twice + 2 * steps - 1) / (2 * steps));
    };
    const long long dx = to.x() - from.x();
    const long long dy = to.y() - from.y();
    // The longer axis advances one pixel per step. With equal points steps is 0 and the loop never
    // runs, so nothing is divided by zero.
    const long long steps = std::max(std::abs(dx), std::abs(dy));
    PixelSet pixels;
    for (long long k = 0; k < steps; ++k) {
        const long long x = from.x() + rounded(k * dx, steps);
        const long long y = from.y() + rounded(k * dy, steps);
        if (x >= 0 && x < width && y >= 0 && y < height) pixels.insert({int(x), int(y)});
    }
    return pixels;
}

// Lines of every slope from inside the bitmap and from far outside it, which starts the
// walk at its first visible step.
TEST(Lines, EveryCourseIsTheRoundedLine) {
    // The ends lie on the border of the square from 1 to 19 around (10, 10), which gives the
    // centre start lines in all directions, steep and flat. The square's corners occur twice,
    // which does no harm.
    std::vector<QPoint> ends;
    for (int t = -9; t <= 9; ++t)
        for (const QPoint end : {QPoint(t, -9), QPoint(t, 9), QPoint(-9, t), QPoint(9, t)})
            ends.push_back(end + QPoint(10, 10));
    for (const QPoint from : {QPoint(10, 10), QPoint(-1000, 3), QPoint(17, 977), QPoint(-333, -77)})
        for (const QPoint to : ends) {
            SCOPED_TRACE(testing::Message()
                         << from.x() << "," << from.y() << " to " << to.x() << "," << to.y());
            QImage image = WhiteImage(21, 21);
            {
                PlotCanvas canvas(image);
                canvas.SetPen(Qt::black);
                canvas.MoveTo(from);
                canvas.LineTo(to);
            }
            ASSERT_EQ(PixelsOfColor(image, Qt::black), RoundedLine(from, to, 21, 21));
        }
}

// The rows follow the line rule: fromRow is painted, toRow is not. fromRow may be the larger one,
// and both may lie outside the bitmap.
struct BatchCase {
    const char* name;
    TPenStyle style;
    int fromRow;
    int toRow;
};

class VerticalBatch : public testing::TestWithParam<BatchCase> {};

TEST_P(VerticalBatch, PaintsLikeOneLinePerColumn) {
    const BatchCase& c = GetParam();
    // On a bitmap 12 wide these are columns left of it, its two edge columns 0 and 11, the first
    // column past the right edge, and one far beyond.
    const std::vector<int> columns = {-4, 0, 3, 7, 11, 12, 40};
    QImage batched = WhiteImage(12, 10);
    QImage single = WhiteImage(12, 10);
    {
        PlotCanvas canvas(batched);
        canvas.SetPen(Qt::gray, c.style);
        canvas.VerticalLines(columns, c.fromRow, c.toRow);
    }
    {
        PlotCanvas canvas(single);
        canvas.SetPen(Qt::gray, c.style);
        for (const int column : columns) {
            canvas.MoveTo({column, c.fromRow});
            canvas.LineTo({column, c.toRow});
        }
    }
    // Without this check two blank bitmaps would pass as equal.
    EXPECT_FALSE(PixelsOfColor(batched, Qt::gray).empty());
    EXPECT_TRUE(batched == single);
}

// The dotted cases fix the phase of the dots to the first row, even when it is hidden: from -5 the
// visible dots fall on rows 1, 3 and 5, and upwards from 8 on rows 8, 6, 4, 2 and 0.
INSTANTIATE_TEST_SUITE_P(Pens, VerticalBatch,
                         testing::Values(BatchCase{"Solid", TPenStyle::Solid, 1, 10},
                                         BatchCase{"Dotted", TPenStyle::Dotted, 1, 10},
                                         BatchCase{"DottedFromAbove", TPenStyle::Dotted, -5, 7},
                                         BatchCase{"Upwards", TPenStyle::Dotted, 8, -3},
                                         BatchCase{"PastTheBottom", TPenStyle::Solid, 6, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines over a white fill of the whole bitmap, drawn once into a bitmap filled with
// white beforehand and once after a filled rectangle beyond its edges, which the canvas
// holds back to paint the solid vertical lines with it.
TEST(Background, LinesOverAHeldBackFillComeOutAsDrawnInOrder) {
    // Columns 5 and 9 are drawn twice and the black row crosses the others, so a batch painted out
    // of order changes the picture.
    const auto draw = [](PlotCanvas& canvas, bool batched) {
        const auto lines = [&](const std::vector<int>& columns, int from, int to) {
            if (batched) {
                canvas.VerticalLines(columns, from, to);
                return;
            }
            for (const int column : columns) {
                canvas.MoveTo({column, from});
                canvas.LineTo({column, to});
            }
        };
        canvas.SetPen(Qt::cyan);
        lines({2, 5, 9}, 1, 10);
        canvas.SetPen(Qt::blue);
        lines({5, 7, -3, 40}, 1, 10);
        canvas.SetPen(Qt::red);
        lines({3}, 2, 7);
        // The dots fall on the even rows of column 9, and the cyan drawn earlier must still show
        // between them.
        canvas.SetPen(Qt::gray, TPenStyle::Dotted);
        lines({9}, 0, 10);
        canvas.SetPen(Qt::black);
        canvas.MoveTo({0, 4});
        canvas.LineTo({12, 4});
    };
    QImage expected = WhiteImage(12, 10);
    {
        PlotCanvas canvas(expected);
        draw(canvas, false);
    }
    // Starts green so that any pixel the held-back fill misses differs from the expected white.
    QImage image = WhiteImage(12, 10, Qt::green);
    {
        PlotCanvas canvas(image);
        canvas.SetBrush(Qt::white);
        // On a 12 x 10 bitmap the outline falls on columns -1 and 12 and rows -1 and 10, all
        // outside, so only the brush shows.
        canvas.Rectangle(-1, -1, 13, 11);
        canvas.ClearBrush();
        draw(canvas, true);
    }
    // Checks the reference picture itself: blue was drawn over cyan in column 5.
    EXPECT_EQ(expected.pixelColor(5, 3), QColor(Qt::blue));
    EXPECT_TRUE(image == expected);
}

TEST(Formats, OtherBitmapsBecome32BitAndKeepTheirPicture) {
    for (const QImage::Format format :
         {QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied, QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        QImage image = WhiteImage(12, 12).convertToFormat(format);
        {
            PlotCanvas canvas(image);
            canvas.SetPen(QColor(192, 255, 255));
            canvas.MoveTo({1, 1});
            canvas.LineTo({9, 1});
        }
        // The canvas replaces the caller's image with a 32-bit one. The 136 pixels still white
        // show that the old content was carried over.
        EXPECT_EQ(image.depth(), 32);
        EXPECT_EQ(PixelsOfColor(image, QColor(192, 255, 255)).size(), 8u);
        EXPECT_EQ(PixelsOfColor(image, Qt::white).size(), 144u - 8u);
    }
}

// Dots count from the start point, not from the bitmap's edge: from -3 the visible ones are 1, 3,
// 5 and 7. The second MoveTo starts the pattern afresh at row 3.
TEST(Lines, DottedPenPaintsEveryOtherPixelFromTheStart) {
    QImage image = WhiteImage(12, 12);
    {
        PlotCanvas canvas(image);
        canvas.SetPen(Qt::gray, TPenStyle::Dotted);
        canvas.MoveTo({-3, 1});
        canvas.LineTo({8, 1});
        canvas.MoveTo({2, 3});
        canvas.LineTo({2, 8});
    }
    EXPECT_EQ(PixelsOfColor(image, Qt::gray),
              (PixelSet{{1, 1}, {3, 1}, {5, 1}, {7, 1}, {2, 3}, {2, 5}, {2, 7}}));
}

TEST(Ellipse, BoxLeavesOutItsRightAndBottomEdge) {
    QImage image = WhiteImage(14, 14);
    {
        PlotCanvas canvas(image);
        canvas.SetPen(Qt::black);
        canvas.SetBrush(Qt::red);
        canvas.Ellipse(2, 3, 11, 12); // a 9 x 9 circle centred on (6, 7)
    }
    const PixelSet black = PixelsOfColor(image, Qt::black);
    for (const auto& [x, y] : black) {
        EXPECT_GE(x, 2);
        EXPECT_LE(x, 10);
        EXPECT_GE(y, 3);
        EXPECT_LE(y, 11);
    }
    // The outline has to touch all four sides of the box, so the circle is neither shrunk nor
    // shifted. The corners checked below stay white.
    for (const QPoint extreme : {QPoint(2, 7), QPoint(10, 7), QPoint(6, 3), QPoint(6, 11)})
        EXPECT_TRUE(black.contains({extreme.x(), extreme.y()}))
            << extreme.x() << "," << extreme.y();
    EXPECT_EQ(image.pixelColor(6, 7), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 11), QColor(Qt::white));
}

class Polygon : public testing::TestWithParam<std::vector<QPoint>> {};

TEST_P(Polygon, OutlineIncludesEveryCorner) {
    QImage image = WhiteImage(12, 20);
    {
        PlotCanvas canvas(image);
        canvas.SetPen(Qt::black);
        canvas.SetBrush(Qt::black);
        canvas.Polygon(GetParam());
    }
    // Unlike the box shapes, a polygon includes its rightmost and lowest points, so an arrow head
    // reaches its tip.
    for (const QPoint corner : GetParam())
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
}

INSTANTIATE_TEST_SUITE_P(ArrowHeads, Polygon,
                         testing::Values(std::vector<QPoint>{{1, 1}, {9, 4}, {1, 7}},
                                         std::vector<QPoint>{{2, 16}, {6, 2}, {10, 16}},
                                         std::vector<QPoint>{{10, 1}, {2, 5}, {10, 9}}));

TEST(Rectangle, OutlineOneBeyondTheBitmapLeavesItAllBrush) {
    QImage image = WhiteImage(10, 8, Qt::blue);
    {
        PlotCanvas canvas(image);
        canvas.SetPen(Qt::black);
        canvas.SetBrush(Qt::white);
        canvas.Rectangle(-1, -1, 11, 9);
    }
    // 80 is the whole 10 x 8 bitmap: no black outline and no blue remainder.
    EXPECT_EQ(PixelsOfColor(image, Qt::white).size(), 80u);
}

class Text : public testing::Test {
  protected:
    static constexpr QPoint TopLeft{5, 6};
    // Differs from white so that pixels filled by the brush can be told from those left alone.
    const QColor background{128, 255, 255};

    // Paints "W" and returns the image with the text box painted over it.
    QImage Paint(bool opaque) {
        QImage image = WhiteImage(40, 40, background);
        PlotCanvas canvas(image);
        const QFont font = ToQFont(PlotFont());
        canvas.SetFont(font);
        if (opaque)
            canvas.SetBrush(Qt::white);
        else
            canvas.ClearBrush();
        canvas.TextOut(TopLeft, "W");
        // Measured against the image, so the box uses the resolution the text is painted at.
        const QFontMetrics metrics(font, &image);
        box = QRect(TopLeft, QSize(metrics.horizontalAdvance("W"), metrics.height()));
        return image;
    }

    // QRect's bottom() and right() are the last row and column inside the box, hence the inclusive
    // loops.
    int CountInBox(const QImage& image, QColor color) const {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += image.pixelColor(x, y) == color;
        return count;
    }

    bool DarkOutsideBox(const QImage& image) const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!box.contains(x, y) && IsDark(image, x, y)) return true;
        return false;
    }

    // Set by Paint, which has to run before either helper reads it.
    QRect box;
};

TEST_F(Text, HangsFromItsTopLeftCornerOnTheBackground) {
    const QImage image = Paint(false);
    EXPECT_GT(CountInBox(image, background), 0);
    EXPECT_EQ(CountInBox(image, Qt::white), 0);
    EXPECT_FALSE(DarkOutsideBox(image));
    // Dark pixels three rows below the top show that the glyph starts near the given point, and is
    // not merely somewhere in the box.
    bool darkInTopRows = false;
    for (int x = box.left(); x <= box.right(); ++x)
        darkInTopRows |= IsDark(image, x, TopLeft.y() + 3);
    EXPECT_TRUE(darkInTopRows);
}

TEST_F(Text, OpaqueBrushFillsTheTextBox) {
    const QImage image = Paint(true);
    // Not one background pixel may remain, so the fill has to cover the box right up to its edges.
    EXPECT_EQ(CountInBox(image, background), 0);
    EXPECT_GT(CountInBox(image, Qt::white), 0);
    EXPECT_FALSE(DarkOutsideBox(image));
}

} // namespace
