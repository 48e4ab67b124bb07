// The extras over the plot: the osculating circle at A with its readout, the normal, the
// inflection points and vertices; nothing of them when they are off.
#include "expr/fktint.h"
#include "graph/drawing_pass.h"
#include "graph/picture_painting.h"
#include "pass_rendering.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

const QColor CircleMagenta(255, 0, 255);
const QColor PointsOrange(255, 128, 0);

struct TExtrasPass {
    TPlotPicture picture;
    QImage image;
    TPassReport report;
};

enum TShown { Circle = 1, Normal = 2, Points = 4, Gaps = 8 };

TExtrasPass RunWithExtras(const std::string& formula, int trackPos1, int shown) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = formula;
    inputs.TrackPos1 = trackPos1;
    inputs.OsculatingCircleShown = (shown & Circle) != 0;
    inputs.NormalShown = (shown & Normal) != 0;
    inputs.CurvaturePointsShown = (shown & Points) != 0;
    inputs.GapsShown = (shown & Gaps) != 0;
    inputs.CB4Checked = true;
    TPicturePass drawn = RenderPicture(inputs);
    QImage image = PictureImage(drawn.picture);
    return {std::move(drawn.picture), std::move(image), std::move(drawn.report)};
}

std::vector<std::string> Texts(const TPlotPicture& picture) {
    std::vector<std::string> texts;
    for (const TDrawStep& step : picture.Steps)
        if (const auto* text = std::get_if<TText>(&step)) texts.push_back(text->Text.toStdString());
    return texts;
}

bool HasText(const TPlotPicture& picture, const std::string& text) {
    const std::vector<std::string> texts = Texts(picture);
    return std::ranges::find(texts, text) != texts.end();
}

// A pixel of `colour` within `reach` pixels of (x, y).
bool ColourNear(const QImage& image, int x, int y, QColor colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.rect().contains(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == colour)
                return true;
    return false;
}

// The origin of the built-in plot lies at column 386, row 336; 50 pixels per unit.
constexpr int OriginColumn = 386;
constexpr int OriginRow = 336;

struct TCircleCase {
    const char* formula;
    int trackPos1;
    std::vector<QPoint> onCircle; // pixels the circle passes through
    std::string readout;
};

TEST(OsculatingCircle, FitsTheGraphAtA) {
    // X^2 at 0: kappa 2, radius 0.5, the centre 25 pixels above the origin. SIN(X) at 1.58:
    // kappa close to -1, the centre on the x-axis below A. A's marker hides the circle at A.
    const int a = 79;
    const int rowA = OriginRow - static_cast<int>(std::lround(50 * std::sin(1.58)));
    const TCircleCase cases[] = {
        {"X^2",
         0,
         {{OriginColumn, OriginRow - 50},
          {OriginColumn - 25, OriginRow - 25},
          {OriginColumn + 25, OriginRow - 25}},
         "Kr\u00FCmmung \u03BA = 2   Radius r = 0,5"},
        {"SIN(X)",
         a,
         {{OriginColumn + a, rowA + 100},
          {OriginColumn + a - 50, rowA + 50},
          {OriginColumn + a + 50, rowA + 50}},
         "Kr\u00FCmmung \u03BA = -1   Radius r = 1"},
    };
    for (const TCircleCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, c.trackPos1, Circle);
        for (const QPoint p : c.onCircle)
            EXPECT_TRUE(ColourNear(pass.image, p.x(), p.y(), CircleMagenta, 2))
                << p.x() << "," << p.y();
        EXPECT_TRUE(HasText(pass.picture, c.readout));
        EXPECT_TRUE(HasText(pass.picture, "M"));
    }
}

TEST(OsculatingCircle, NoneWhereTheGraphIsStraightOrUndefined) {
    const struct {
        const char* formula;
        std::string readout;
    } cases[] = {
        {"2*X+1", "Kr\u00FCmmung \u03BA = 0 (keine Kr\u00FCmmung)"},
        {"LN(X-1)", "Kr\u00FCmmung \u03BA nicht definiert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, 0, Circle);
        EXPECT_EQ(CountColorInRect(pass.image, pass.image.rect(), CircleMagenta), 0);
        EXPECT_TRUE(HasText(pass.picture, c.readout)) << Texts(pass.picture).back();
    }
}

TEST(Normal, IsPerpendicularToTheTangentThroughA) {
    const TExtrasPass parabola = RunWithExtras("X^2", 50, Normal); // A = (1, 1), slope about 2
    EXPECT_TRUE(HasText(parabola.picture, "Normale y = -0,5 x +1,5"));
    const TExtrasPass level = RunWithExtras("3", 25, Normal);
    EXPECT_TRUE(HasText(level.picture, "Normale x = 0,5"));
}

struct TPointsCase {
    const char* formula;
    std::vector<double> inflections;
    std::vector<double> vertices; // empty: not checked
};

void ExpectAbscissas(const std::vector<double>& found, const std::vector<double>& expected) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 0.03) << i;
}

TEST(CurvaturePoints, LieWhereTheCurvatureChangesSignOrPeaks) {
    const double pi = std::numbers::pi;
    const double root = 1 / std::sqrt(3.0);
    const TPointsCase cases[] = {
        {"X^3", {0}, {}},  {"SIN(X)", {-2 * pi, -pi, 0, pi, 2 * pi}, {}},
        {"X^2", {}, {0}},  {"X^4-2*X^2", {-root, root}, {}},
        {"2*X+1", {}, {}},
    };
    for (const TPointsCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, 0, Points);
        ExpectAbscissas(pass.report.InflectionX, c.inflections);
        if (!c.vertices.empty() || c.inflections.empty())
            ExpectAbscissas(pass.report.VertexX, c.vertices);
    }
}

TEST(CurvaturePoints, NeverMoreThanFiftyMarks) {
    const TExtrasPass pass = RunWithExtras("SIN(40*X)", 0, Points);
    const std::size_t found = pass.report.InflectionX.size() + pass.report.VertexX.size();
    EXPECT_EQ(found, 50u);
    EXPECT_GT(CountColorInRect(pass.image, pass.image.rect(), PointsOrange), 0);
}

TEST(CurvaturePoints, AreLeftOutWhereFFails) {
    const TExtrasPass pass = RunWithExtras("SQRT(X)*X^2", 0, Points);
    for (const double x : pass.report.InflectionX)
        EXPECT_GE(x, 0);
    for (const double x : pass.report.VertexX)
        EXPECT_GE(x, 0);
}

// Pixels of the graph or the curvature left of the y-axis, below the text lines.
int CurvesLeftOfTheAxis(const QImage& image) {
    const QRect left(0, 100, OriginColumn - 2, image.height() - 100);
    return CountColorInRect(image, left, GraphBlue) + CountColorInRect(image, left, CurvatureRed);
}

TEST(Gaps, TheGraphAndTheCurvatureLiftWhereFFails) {
    for (const char* formula : {"LN(X)", "SQRT(X)"}) {
        SCOPED_TRACE(formula);
        EXPECT_GT(CurvesLeftOfTheAxis(RunWithExtras(formula, 100, 0).image), 100)
            << "drawn along the x-axis";
        EXPECT_EQ(CurvesLeftOfTheAxis(RunWithExtras(formula, 100, Gaps).image), 0);
    }
}

TEST(Gaps, AWhereFFailsHasNoTangentButSaysSo) {
    const struct {
        const char* formula;
        int trackPos1;
        std::string readout;
    } cases[] = {{"LN(X)", -50, "f ist bei x = -1 nicht definiert"},
                 {"SQRT(X)", -25, "f ist bei x = -0,5 nicht definiert"},
                 {"1/X", 0, "f ist bei x = 0 nicht definiert"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, c.trackPos1, Gaps);
        EXPECT_TRUE(HasText(pass.picture, c.readout));
        EXPECT_EQ(CountColorInRect(pass.image, pass.image.rect(), TangentGreen), 0);
        EXPECT_FALSE(HasText(RunWithExtras(c.formula, c.trackPos1, 0).picture, c.readout));
    }
    const TExtrasPass defined = RunWithExtras("LN(X)", 50, Gaps);
    EXPECT_GT(CountColorInRect(defined.image, defined.image.rect(), TangentGreen), 0);
}

TEST(Extras, OffDrawTheDesignedPlotAndEachOnAddsToIt) {
    const QImage designed = RunWithExtras("X*SIN(X+1)", 25, 0).image;
    EXPECT_EQ(designed, RenderPass([] {
                            TPassInputs inputs = BuiltInInputs();
                            inputs.TrackPos1 = 25;
                            inputs.CB4Checked = true;
                            return inputs;
                        }())
                            .image);
    for (const int shown : {Circle, Normal, Points}) {
        SCOPED_TRACE(shown);
        EXPECT_NE(RunWithExtras("X*SIN(X+1)", 25, shown).image, designed);
    }
}

} // namespace
