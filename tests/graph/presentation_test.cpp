// The plot for a projector: lines as wide as asked, marks and texts larger, drawn by the
// painter; with presentation off the picture is the design's, step for step.
#include "pass_rendering.h"
#include "qtgraph/picture_painting.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

// A plot of nothing but the graph, and the tangent if asked, on white.
TPassInputs Bare(const char* formula, bool tangent, bool presentation) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = formula;
    inputs.CurvatureShown = false;
    inputs.GraphPaperShown = false;
    inputs.AxesShown = false;
    inputs.TangentShown = tangent;
    inputs.Presentation = presentation;
    return inputs;
}

// How wide a level line is where it crosses `column`: the ink between two rows, as coverage
// of the red channel, which the blue graph and the green tangent both take away from white.
double InkAcross(const QImage& image, int column, int fromRow, int toRow) {
    double ink = 0;
    for (int row = fromRow; row <= toRow; ++row)
        ink += (255 - qRed(image.pixel(column, row))) / 255.0;
    return ink;
}

struct TWidthCase {
    const char* Line;
    const char* Formula;
    bool Tangent;
    int Row; // where the line lies, in the plot's rows
    double DesignWidth;
    double PresentationWidth;
};

TEST(Presentation, DrawsTheGraphThreeAndTheTangentTwoPixelsWide) {
    constexpr int origin = 336;
    // Y = 2 lies 100 rows above the origin. The tangent of X*X at A = 0 lies on the origin's
    // row, and at the right edge the parabola is far above the plot.
    const TWidthCase cases[] = {{"graph", "2", false, origin - 100, 1, 3},
                                {"tangent", "X*X", true, origin, 1, 2}};
    for (const TWidthCase& c : cases) {
        for (const bool presentation : {false, true}) {
            SCOPED_TRACE(std::string(c.Line) + (presentation ? ", presentation" : ", design"));
            const TPicturePass pass = RenderPicture(Bare(c.Formula, c.Tangent, presentation));
            EXPECT_EQ(pass.picture.PainterOnly, presentation);
            const QImage image = PictureImage(pass.picture);
            EXPECT_NEAR(InkAcross(image, 800, c.Row - 10, c.Row + 10),
                        presentation ? c.PresentationWidth : c.DesignWidth, 0.15);
        }
    }
}

// The marker of A, the texts' font and the rows of the readouts, from the picture's steps.
struct TLook {
    int MarkerWidth = 0;
    int FontPixels = 0;
    bool Bold = false;
    std::vector<int> TextRows;
};

TLook LookOf(const TPlotPicture& picture) {
    TLook look;
    for (const TDrawStep& step : picture.Steps) {
        if (const auto* ellipse = std::get_if<TEllipse>(&step))
            look.MarkerWidth = ellipse->Box.Right - ellipse->Box.Left;
        if (const auto* font = std::get_if<TSetFont>(&step)) {
            look.FontPixels = font->Font.PixelSize;
            look.Bold = font->Font.Bold;
        }
        if (const auto* text = std::get_if<TText>(&step); text && text->TopLeft.X == 10)
            look.TextRows.push_back(text->TopLeft.Y);
    }
    return look;
}

TEST(Presentation, EnlargesTheMarkerAndTheTextsAndSpacesTheReadouts) {
    TPassInputs inputs = BuiltInInputs();
    inputs.ResultsShown = true;
    inputs.NormalShown = true;
    const TLook design = LookOf(RenderPicture(inputs).picture);
    EXPECT_EQ(design.MarkerWidth, 9);
    EXPECT_EQ(design.FontPixels, 13);
    EXPECT_FALSE(design.Bold);
    EXPECT_EQ(design.TextRows, (std::vector<int>{10, 28, 46, 64}));
    inputs.Presentation = true;
    const TLook large = LookOf(RenderPicture(inputs).picture);
    EXPECT_EQ(large.MarkerWidth, 13);
    EXPECT_EQ(large.FontPixels, 20);
    EXPECT_TRUE(large.Bold);
    EXPECT_EQ(large.TextRows, (std::vector<int>{15, 42, 69, 96}));
}

} // namespace
