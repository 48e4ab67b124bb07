// The extras over the plot: the osculating circle at A with its readout, the normal, the
// inflection points and vertices; nothing of them when they are off.
#include "expr/fktint.h"
#include "pass/drawing_pass.h"
#include "pass_rendering.h"
#include "qtgraph/picture_painting.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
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
    inputs.TangentShown = true;
    TPicturePass drawn = RenderPicture(inputs);
    QImage image = PictureImage(drawn.picture);
    return {std::move(drawn.picture), std::move(image), std::move(drawn.report)};
}

std::vector<std::string> Texts(const TPlotPicture& picture) {
    std::vector<std::string> texts;
    for (const TDrawStep& step : picture.Steps)
        if (const auto* text = std::get_if<TText>(&step)) texts.push_back(text->Text);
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
        {"LN(X-1)", "f ist bei x = 0 nicht definiert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, 0, Circle);
        EXPECT_EQ(CountColorInRect(pass.image, pass.image.rect(), CircleMagenta), 0);
        EXPECT_TRUE(HasText(pass.picture, c.readout)) << Texts(pass.picture).back();
    }
}

struct TReadoutCase {
    const char* formula;
    int trackPos1; // A at trackPos1 / 50
    int shown;
    std::string readout;
};

// The readouts at A come from the exact derivatives there: the values of the curvature and
// the circle, the normal, and what is true instead where f has no curvature at A.
TEST(ReadoutsAtA, SayTheExactCurvatureOrWhyThereIsNone) {
    const TReadoutCase cases[] = {
        {"X*SIN(X+1)", 0, Circle, "Kr\u00FCmmung \u03BA = 0,48   Radius r = 2,07"},
        {"X^2", 50, Circle, "Kr\u00FCmmung \u03BA = 0,18   Radius r = 5,59"},
        {"0.002*X^2", 0, Circle, "Kr\u00FCmmung \u03BA = 0,004   Radius r = 250"},
        {"0.0004*X^2", 0, Circle, "Kr\u00FCmmung \u03BA = 0,0008   Radius r = 1250"},
        {"X^3-X", 0, Circle, "Kr\u00FCmmung \u03BA = 0 (Wendepunkt), kein Kr\u00FCmmungskreis"},
        {"SIN(X)", 0, Circle, "Kr\u00FCmmung \u03BA = 0 (Wendepunkt), kein Kr\u00FCmmungskreis"},
        {"SIN(X)", 157, Circle, "Kr\u00FCmmung \u03BA = -0,000563   Radius r = 1775,92"},
        {"X^4", 0, Circle, "Kr\u00FCmmung \u03BA = 0 (keine Kr\u00FCmmung)"},
        {"1/X", -1, Circle, "Kr\u00FCmmung \u03BA = -0,000016   Radius r = 62500,02"},
        {"SQRT(X)", 0, Circle, "f ist bei x = 0 nicht differenzierbar"},
        {"ABS(X)", 0, Circle, "f ist bei x = 0 nicht differenzierbar"},
        {"INT(X)", 50, Circle, "f ist bei x = 1 nicht stetig"},
        {"1/X", 0, Circle, "f ist bei x = 0 nicht definiert"},
        {"X+MCARLO(0)", 0, Circle,
         "Die Formel zieht Zufallszahlen (MCARLO): keine Kr\u00FCmmungsanalyse"},
        {"X^2", 50, Normal, "Normale y = -0,5 x +1,5"},
        {"X^3-X", 25, Normal, "Normale y = 4 x -2,38"},
        {"X^4", 0, Normal, "Normale x = 0"},
        {"X^2", 0, Normal, "Normale x = 0"},
        {"3", 25, Normal, "Normale x = 0,5"},
        {"SIN(X)", -79, Normal, "Normale y = 108,65 x +170,67"},
        {"ABS(X)", 0, Normal, "Normale nicht definiert"},
        // Cusps, vertical tangents and lines written as quotients.
        {"SQRT(ABS(X))", 0, Circle, "f ist bei x = 0 nicht differenzierbar"},
        {"SGN(X)*ABS(X)^(1/3)", 0, Circle, "senkrechte Tangente bei x = 0"},
        {"SGN(X)*ABS(X)^(1/3)", 0, Normal, "Normale y = 0"},
        {"(X^2-1)/(X-1)", 49, Circle, "Kr\u00FCmmung \u03BA = 0 (keine Kr\u00FCmmung)"},
        {"1/(X+1)^2", -50, Circle, "f ist bei x = -1 nicht definiert"},
    };
    for (const TReadoutCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(c.trackPos1));
        const TExtrasPass pass = RunWithExtras(c.formula, c.trackPos1, c.shown);
        std::string all;
        for (const std::string& t : Texts(pass.picture))
            all += t + " | ";
        EXPECT_TRUE(HasText(pass.picture, c.readout)) << all;
    }
}

// SIN(X) at 2.8 bends down with a radius of 7.74 units: every pixel of the circle lies at
// that distance from the centre below A, none on the convex side.
TEST(OsculatingCircle, LiesOnTheConcaveSide) {
    const double x = 2.8;
    const double slope = std::cos(x);
    const double kappa = -std::sin(x) / std::pow(1 + slope * slope, 1.5);
    const double radius = 50 / std::fabs(kappa);
    const double length = std::hypot(1.0, slope);
    const QPointF a(OriginColumn + 50 * x, OriginRow - 50 * std::sin(x));
    const QPointF centre = a + QPointF(slope, 1) * (radius / length);
    const QImage image = RunWithExtras("SIN(X)", 140, Circle).image;
    int onCircle = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixelColor(column, row) != CircleMagenta) continue;
            const double distance = std::hypot(column - centre.x(), row - centre.y());
            if (distance < 8) continue; // the cross at M
            EXPECT_NEAR(distance, radius, 1.5) << column << "," << row;
            ++onCircle;
        }
    }
    EXPECT_GT(onCircle, 500);
}

struct TPointsCase {
    const char* formula;
    std::vector<double> inflections;
    std::optional<std::vector<double>> vertices; // not checked when missing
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
        {"X^3", {0}, {}},    {"SIN(X)", {-2 * pi, -pi, 0, pi, 2 * pi}, {}},
        {"X^2", {}, {{0}}},  {"X^4-2*X^2", {-root, root}, {}},
        {"2*X+1", {}, {{}}},
    };
    for (const TPointsCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, 0, Points);
        ExpectAbscissas(pass.report.InflectionX, c.inflections);
        if (c.vertices) ExpectAbscissas(pass.report.VertexX, *c.vertices);
    }
}

// No mark at poles, jumps and kinks, none from rounding on a straight line, and the vertex
// of a parabola however flat.
TEST(CurvaturePoints, NoneAtBreaksOrFromRounding) {
    const double pi = std::numbers::pi;
    const TPointsCase cases[] = {
        {"TAN(X)", {-2 * pi, -pi, 0, pi, 2 * pi}, {}},
        {"INT(X)", {}, {{}}},
        {"FRAC(X)", {}, {{}}},
        {"SGN(X)", {}, {{}}},
        {"ABS(X^2-1)", {}, {{0}}},
        {"ABS(X)", {}, {{}}},
        {"X+1000000-1000000", {}, {{}}},
        {"0.000001*X^2", {}, {{0}}},
        {"(X^2-1)/(X-1)", {}, {{}}},
        {"LN(EXP(X))", {}, {{}}},
        {"SQRT(X^2+2*X+1)", {}, {{}}},
        {"SQRT(ABS(X))", {}, {{}}},
        {"1/(X^2-2)",
         {},
         {{-2.00593967596785878, -0.807894716372771325, 0, 0.807894716372771325,
           2.00593967596785878}}},
    };
    for (const TPointsCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const TExtrasPass pass = RunWithExtras(c.formula, 0, Points);
        ExpectAbscissas(pass.report.InflectionX, c.inflections);
        if (c.vertices) ExpectAbscissas(pass.report.VertexX, *c.vertices);
    }
}

// Too many marks are thinned evenly over the width, not cut at one edge; each drawn mark
// has its letter unless it would overlap another letter.
TEST(CurvaturePoints, FiftyMarksAtMostSpreadOverTheWidth) {
    const TExtrasPass pass = RunWithExtras("SIN(40*X)", 0, Points);
    std::vector<double> xs = pass.report.InflectionX;
    xs.insert(xs.end(), pass.report.VertexX.begin(), pass.report.VertexX.end());
    ASSERT_EQ(xs.size(), 50u);
    EXPECT_GT(CountColorInRect(pass.image, pass.image.rect(), PointsOrange), 0);
    EXPECT_LT(*std::ranges::min_element(xs), -7.6);
    EXPECT_GT(*std::ranges::max_element(xs), 8.6);
    const TExtrasPass sine = RunWithExtras("SIN(X)", 0, Points);
    const std::vector<std::string> texts = Texts(sine.picture);
    const auto letters =
        std::ranges::count_if(texts, [](const std::string& t) { return t == "W" || t == "S"; });
    EXPECT_EQ(letters,
              static_cast<long>(sine.report.InflectionX.size() + sine.report.VertexX.size()));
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

// Blue pixels of the graph in one pixel column between two rows.
int GraphPixelsBetween(const QImage& image, int column, int fromRow, int toRow) {
    return CountColorInRect(image, QRect(column, fromRow, 1, toRow - fromRow), GraphBlue);
}

// With the gaps left out, the graph is not joined across INT's steps and a pole; without,
// it is.
TEST(Gaps, TheGraphLiftsAtJumpsAndPoles) {
    const struct {
        const char* formula;
        int column; // the column the graph leaves before the break
        int fromRow;
        int toRow;
    } cases[] = {{"INT(X)", OriginColumn + 50, OriginRow - 46, OriginRow - 26},
                 {"0.001/(X-1.51)", OriginColumn + 75, OriginRow - 4, OriginRow + 4}};
    // A at 0: the curvature, drawn up to A, stays away from the breaks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_GT(
            GraphPixelsBetween(RunWithExtras(c.formula, 0, 0).image, c.column, c.fromRow, c.toRow),
            1);
        EXPECT_EQ(GraphPixelsBetween(RunWithExtras(c.formula, 0, Gaps).image, c.column, c.fromRow,
                                     c.toRow),
                  0);
    }
}

TEST(Gaps, AWhereFFailsHasNoTangentButSaysSo) {
    const struct {
        const char* formula;
        int trackPos1;
        std::string readout;
    } cases[] = {{"LN(X)", -50, "f ist bei x = -1 nicht definiert"},
                 {"SQRT(X)", -25, "f ist bei x = -0,5 nicht definiert"},
                 {"1/X", 0, "f ist bei x = 0 nicht definiert"},
                 // B, one column on, fails: A itself is defined.
                 {"1/X", -1, "Anstieg der Tangente = nicht definiert"}};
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

// A single x where f has no value is the textbook's hollow circle on the graph, between two
// columns as on one.
TEST(Gaps, ARemovableGapIsAHollowCircle) {
    const QColor graphBlue(0, 0, 255);
    const struct {
        const char* formula;
        int column;
        int row;
    } cases[] = {{"(X^2-1)/(X-1)", OriginColumn + 50, OriginRow - 100},
                 {"SIN(X)/X", OriginColumn, OriginRow - 50},
                 {"(X^2-1.0201)/(X-1.01)", OriginColumn + 51, OriginRow - 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const QImage gaps = RunWithExtras(c.formula, 200, Gaps).image;
        EXPECT_EQ(gaps.pixelColor(c.column, c.row), QColor(Qt::white));
        EXPECT_TRUE(ColourNear(gaps, c.column + 4, c.row, graphBlue));
        EXPECT_TRUE(ColourNear(gaps, c.column - 4, c.row, graphBlue));
    }
    const QImage plain = RunWithExtras("(X^2-1)/(X-1)", 200, 0).image;
    EXPECT_NE(plain.pixelColor(OriginColumn + 50, OriginRow - 100), QColor(Qt::white));
}

// The curves of a pass, sample by sample.
std::vector<std::tuple<int, int, double, bool>> CurveSamples(const TPlotPicture& picture) {
    std::vector<std::tuple<int, int, double, bool>> samples;
    for (const TDrawStep& step : picture.Steps)
        if (const auto* curve = std::get_if<TCurve>(&step))
            for (const TCurveSample& s : curve->Samples)
                samples.emplace_back(s.Point.X, s.Point.Y, s.ExactRow, s.Drawn);
    return samples;
}

// With the marks on, the graph takes its values from the analysis, which evaluated the same
// columns: the curves and the diagnosis of the failing columns stay those of the design.
TEST(Extras, TheMarksLeaveTheDesignedCurvesAndDiagnosis) {
    for (const char* formula : {"X*SIN(X+1)", "LN(X)", "1/X", "INT(X)", "SQRT(1-X^2)"}) {
        SCOPED_TRACE(formula);
        const TExtrasPass off = RunWithExtras(formula, 25, 0);
        const TExtrasPass on = RunWithExtras(formula, 25, Points);
        EXPECT_EQ(CurveSamples(on.picture), CurveSamples(off.picture));
        EXPECT_EQ(on.report.Diagnosis, off.report.Diagnosis);
    }
}

TEST(Extras, OffDrawTheDesignedPlotAndEachOnAddsToIt) {
    const QImage designed = RunWithExtras("X*SIN(X+1)", 25, 0).image;
    EXPECT_EQ(designed, RenderPass([] {
                            TPassInputs inputs = BuiltInInputs();
                            inputs.TrackPos1 = 25;
                            inputs.TangentShown = true;
                            return inputs;
                        }())
                            .image);
    for (const int shown : {Circle, Normal, Points}) {
        SCOPED_TRACE(shown);
        EXPECT_NE(RunWithExtras("X*SIN(X+1)", 25, shown).image, designed);
    }
}

} // namespace
