// The picture a pass describes, painted with QPainter at other scales: the same geometry as
// the exact pixels, smooth where the curves are enlarged.
#include "pass_rendering.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

TPlotPicture BuiltInPicture() {
    return RenderPicture(BuiltInInputs()).picture;
}

// Mostly blue, antialiased or not.
bool IsBlueish(QColor c) {
    return c.blue() > 200 && c.red() < 150 && c.green() < 150;
}

// The rows of the blue pixels in a column, first and last, if any.
struct TRun {
    int first = -1;
    int last = -1;
};

std::optional<TRun> BlueRun(const QImage& image, int column) {
    TRun run;
    for (int y = 0; y < image.height(); ++y) {
        if (!IsBlueish(image.pixelColor(column, y))) continue;
        if (run.first < 0) run.first = y;
        run.last = y;
    }
    if (run.first < 0) return std::nullopt;
    return run;
}

TEST(PicturePainting, AtScaleOneTheImageIsThePass) {
    EXPECT_EQ(PictureImage(BuiltInPicture()), RenderPass(BuiltInInputs()).image);
}

TEST(PicturePainting, TwiceTheScaleDrawsTheCurveAtTwiceItsPlace) {
    const TPlotPicture picture = BuiltInPicture();
    const QImage once = PictureImage(picture);
    const QImage twice = PictureImage(picture, 2);
    ASSERT_EQ(twice.size(), once.size() * 2);
    EXPECT_EQ(twice.devicePixelRatio(), 2);
    int compared = 0;
    for (int column = 20; column < once.width() - 20; column += 37) {
        const std::optional<TRun> run = BlueRun(once, column);
        const std::optional<TRun> doubled = BlueRun(twice, 2 * column);
        if (!run || !doubled) continue;
        // Within 2 pixels of the doubled pixels of the curve at this column.
        const double middle = (doubled->first + doubled->last) / 2.0;
        EXPECT_GE(middle, 2 * run->first - 2) << "column " << column;
        EXPECT_LE(middle, 2 * (run->last + 1) + 2) << "column " << column;
        ++compared;
    }
    EXPECT_GT(compared, 5);
    // The x-axis runs through the origin's row, twice as far down.
    EXPECT_EQ(twice.pixelColor(2 * 600, 2 * 336), QColor(Qt::black));
}

TEST(PicturePainting, APaintedPictureStaysInsideThePlot) {
    const TPlotPicture picture = BuiltInPicture();
    QImage image(ToQSize(picture.Size) + QSize(40, 40), QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    PaintPicture(picture, painter);
    painter.end();
    EXPECT_EQ(image.pixelColor(picture.Size.Width + 5, 10), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(10, picture.Size.Height + 5), QColor(Qt::green));
}

} // namespace
