#include "plot_canvas.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

QImage WhiteImage(int width, int height, QColor color = Qt::white) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

PixelSet PixelsOfColor(const QImage& image, QColor color) {
    PixelSet pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color) pixels.insert({x, y});
    return pixels;
}

bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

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
    EXPECT_EQ(PixelsOfColor(image, Qt::black), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}}));
}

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
    EXPECT_EQ(PixelsOfColor(image, Qt::white).size(), 80u);
}

class Text : public testing::Test {
  protected:
    static constexpr QPoint TopLeft{5, 6};
    const QColor background{128, 255, 255};

    // Paints "W" and returns the image with the text box painted over it.
    QImage Paint(bool opaque) {
        QImage image = WhiteImage(40, 40, background);
        PlotCanvas canvas(image);
        QFont font("Verdana");
        font.setPixelSize(13);
        canvas.SetFont(font);
        if (opaque)
            canvas.SetBrush(Qt::white);
        else
            canvas.ClearBrush();
        canvas.TextOut(TopLeft, "W");
        const QFontMetrics metrics(font, &image);
        box = QRect(TopLeft, QSize(metrics.horizontalAdvance("W"), metrics.height()));
        return image;
    }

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

    QRect box;
};

TEST_F(Text, HangsFromItsTopLeftCornerOnTheBackground) {
    const QImage image = Paint(false);
    EXPECT_GT(CountInBox(image, background), 0);
    EXPECT_EQ(CountInBox(image, Qt::white), 0);
    EXPECT_FALSE(DarkOutsideBox(image));
    bool darkInTopRows = false;
    for (int x = box.left(); x <= box.right(); ++x)
        darkInTopRows |= IsDark(image, x, TopLeft.y() + 3);
    EXPECT_TRUE(darkInTopRows);
}

TEST_F(Text, OpaqueBrushFillsTheTextBox) {
    const QImage image = Paint(true);
    EXPECT_EQ(CountInBox(image, background), 0);
    EXPECT_GT(CountInBox(image, Qt::white), 0);
    EXPECT_FALSE(DarkOutsideBox(image));
}

} // namespace
