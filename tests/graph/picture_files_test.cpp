// The picture as PNG, SVG and PDF files, written whole or not at all, and the value table.
#include "coordinates.h"
#include "curves.h"
#include "expr/fktint.h"
#include "graph/drawing_pass.h"
#include "graph/picture_files.h"
#include "graph/picture_painting.h"
#include "graph/value_table.h"
#include "pass_rendering.h"
#include "plot_context.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TPlotPicture BuiltInPicture() {
    return RenderPicture(BuiltInInputs()).picture;
}

bool IsBlueish(QColor c) {
    return c.blue() > 200 && c.red() < 150 && c.green() < 150;
}

// The middle of the first run of blue pixels in a column.
std::optional<double> BlueRow(const QImage& image, int column) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (!IsBlueish(image.pixelColor(column, y))) {
            if (first >= 0) break;
            continue;
        }
        if (first < 0) first = y;
        last = y;
    }
    if (first < 0) return std::nullopt;
    return (first + last) / 2.0;
}

class PictureFiles : public testing::Test {
  protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

TEST_F(PictureFiles, FormatsFollowTheExtension) {
    EXPECT_EQ(PictureFormatOf("a.png"), TPictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("B.SVG"), TPictureFormat::Svg);
    EXPECT_EQ(PictureFormatOf("dir.d/c.Pdf"), TPictureFormat::Pdf);
    EXPECT_EQ(PictureFormatOf("c.jpg"), std::nullopt);
    EXPECT_EQ(PictureFormatOf("png"), std::nullopt);
}

TEST_F(PictureFiles, APngAtScaleOneIsTheWindowsBitmap) {
    const TPlotPicture picture = BuiltInPicture();
    ASSERT_EQ(SavePicture(picture, Path("plot.png"), TPictureFormat::Png), QString());
    EXPECT_EQ(QImage(Path("plot.png")).convertToFormat(QImage::Format_RGB32),
              RenderPass(BuiltInInputs()).image);
}

TEST_F(PictureFiles, AnSvgRendersBackWithTheCurveWhereTheBitmapHasIt) {
    const TPlotPicture picture = BuiltInPicture();
    ASSERT_EQ(SavePicture(picture, Path("plot.svg"), TPictureFormat::Svg), QString());
    QSvgRenderer renderer(Path("plot.svg"));
    ASSERT_TRUE(renderer.isValid());
    QImage rendered(picture.Size, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();
    const QImage bitmap = PictureImage(picture);
    int compared = 0;
    for (int column = 30; column < bitmap.width() - 30; column += 29) {
        const auto exact = BlueRow(bitmap, column);
        const auto fromSvg = BlueRow(rendered, column);
        if (!exact || !fromSvg) continue;
        EXPECT_NEAR(*fromSvg, *exact, 1.5) << "column " << column;
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

TEST_F(PictureFiles, APdfIsOnePage) {
    ASSERT_EQ(SavePicture(BuiltInPicture(), Path("plot.pdf"), TPictureFormat::Pdf), QString());
    QFile file(Path("plot.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              1);
}

TEST_F(PictureFiles, AFailedWriteLeavesNoFileAndSaysWhy) {
    const QString missing = Path("no/such/folder/plot.png");
    EXPECT_TRUE(SavePicture(BuiltInPicture(), missing, TPictureFormat::Png).contains("plot.png"));
    EXPECT_FALSE(QFile::exists(missing));

    // A folder where the file should go: the picture is written, but cannot take its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir("plot.svg"));
    EXPECT_FALSE(SavePicture(BuiltInPicture(), Path("plot.svg"), TPictureFormat::Svg).isEmpty());
    EXPECT_TRUE(QFileInfo(Path("plot.svg")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
        << "no temporary file is left behind";
}

// The curvature of the table against the red curve's own routine at the same column.
double CurvatureAtColumn(const TPassInputs& inputs, int column) {
    TPlotPicture scratch;
    TPictureRecorder canvas(scratch);
    TPlotRunState state;
    const TFormulaEvaluator evaluate = [](std::string_view text, double x) {
        return EvaluateFormula(text, x);
    };
    const int originRow = OriginRowFor(inputs.ScaleFactor);
    const TPlotContext context{.Canvas = canvas,
                               .Inputs = inputs,
                               .RunState = state,
                               .Evaluate = evaluate,
                               .EvaluateCurve = evaluate,
                               .OriginRow = originRow,
                               .OriginColumn = originRow + PlotOffsetXFor(inputs.Width, originRow)};
    return CurvatureAt(context, inputs.Formula, column).Kappa;
}

TEST(ValueTable, HasARowForEveryColumnWithFAndTheCurvatureOfThePlot) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "X*SIN(X+1)";
    ResetEvaluatorState();
    const std::vector<TValueRow> rows = ValueTable(inputs);
    ASSERT_EQ(rows.size(), 826u);
    EXPECT_DOUBLE_EQ(rows.front().X, -7.72);
    EXPECT_DOUBLE_EQ(rows[386].X, 0);
    for (const std::size_t i :
         {std::size_t{0}, std::size_t{100}, std::size_t{386}, std::size_t{825}}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].F, EvaluateFormula(inputs.Formula, rows[i].X));
        EXPECT_EQ(rows[i].Kappa, CurvatureAtColumn(inputs, static_cast<int>(i)));
        EXPECT_EQ(rows[i].Status, "esOk");
    }
}

TEST(ValueTable, TakesAStepAndLeavesTheEvaluatorAsItWas) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "MCARLO(0)+X;2";
    ResetEvaluatorState();
    EvaluatorState.RandomState = 99;
    const TEvaluatorState before = SnapshotEvaluatorState();
    const std::vector<TValueRow> rows = ValueTable(inputs, 0.5);
    EXPECT_TRUE(SnapshotEvaluatorState() == before);
    ASSERT_FALSE(rows.empty());
    EXPECT_DOUBLE_EQ(rows[1].X - rows[0].X, 0.5);
    EXPECT_LE(rows.back().X, 8.78);
    EXPECT_TRUE(ValueTable(inputs, 0.0).empty());
    EXPECT_TRUE(ValueTable(inputs, -1.0).empty());
}

TEST(ValueTable, ReadsAsAGermanSpreadsheetExpectsIt) {
    const std::vector<TValueRow> rows = {{-7.72, 0.5, 1.25, -0.125, "esOk"},
                                         {0, 0, std::nan(""), INFINITY, "esDomain"}};
    EXPECT_EQ(ValueTableCsv(rows), "\xEF\xBB\xBFx;f(x);f\u2032(x);\u03BA(x);Status\r\n"
                                   "-7,72;0,5;1,25;-0,125;esOk\r\n"
                                   "0;0;;;esDomain\r\n");
}

// A decimal point, as an English spreadsheet expects it, frees the comma to part the fields.
TEST(ValueTable, ReadsAsAnEnglishSpreadsheetExpectsIt) {
    const std::vector<TValueRow> rows = {{-7.72, 0.5, 1.25, -0.125, "esOk"},
                                         {0, 0, std::nan(""), INFINITY, "esDomain"}};
    EXPECT_EQ(ValueTableCsv(rows, '.'), "\xEF\xBB\xBFx,f(x),f\u2032(x),\u03BA(x),Status\r\n"
                                        "-7.72,0.5,1.25,-0.125,esOk\r\n"
                                        "0,0,,,esDomain\r\n");
}

} // namespace
