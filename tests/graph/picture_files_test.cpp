// The picture as PNG, SVG and PDF files, written whole or not at all, and the value table.
#include "expr/curve_analysis.h"
#include "expr/fktint.h"
#include "format/number_text.h"
#include "pass/drawing_pass.h"
#include "pass/value_table.h"
#include "pass_rendering.h"
#include "qtgraph/picture_files.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"
#include "small_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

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
    QImage rendered(ToQSize(picture.Size), QImage::Format_RGB32);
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

// Control characters typed into the formula would make the SVG's text invalid XML; they show
// as "?" there.
TEST_F(PictureFiles, AnSvgIsWellFormedXmlWhateverTheFormulaHolds) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = std::string("X+\x01\x1b[31m\x0b", 10);
    const QByteArray svg = PictureSvg(RenderPicture(inputs).picture);
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(svg.contains("Y = X+??[31m?"));
}

// A pipe (or a device) is written into as it is; only a regular file is replaced whole.
TEST_F(PictureFiles, APipeStaysAPipeAndGetsTheBytes) {
    const QByteArray path = QFile::encodeName(Path("pipe"));
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    const int reader = open(path.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(SaveBytes("x;f(x)\r\n", Path("pipe")), QString());
    struct stat status {};
    ASSERT_EQ(stat(path.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    char received[16] = {};
    EXPECT_EQ(read(reader, received, sizeof received), 8);
    EXPECT_STREQ(received, "x;f(x)\r\n");
    close(reader);
}

// A write that fails only when the file is flushed, as on a full disk: here the file size
// limit of the process stands in for the disk. The old file stays as it was.
TEST_F(PictureFiles, AWriteThatFailsAtTheEndKeepsTheOldFile) {
    const QString table = Path("values.csv");
    QFile old(table);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old values\n");
    old.close();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString why = SaveBytes(QByteArray(1000, 'x'), table);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(why.contains("values.csv")) << why.toStdString();
    EXPECT_FALSE(why.contains("canceled")) << why.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old values\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"values.csv"});
}

// Every writer, as the command line and the window's saving call it.
const struct TWriter {
    const char* Name;
    QString (*Save)(const QString& fileName);
} Writers[] = {
    {"full.png",
     [](const QString& f) { return SavePicture(BuiltInPicture(), f, TPictureFormat::Png); }},
    {"full.svg",
     [](const QString& f) { return SavePicture(BuiltInPicture(), f, TPictureFormat::Svg); }},
    {"full.pdf",
     [](const QString& f) { return SavePicture(BuiltInPicture(), f, TPictureFormat::Pdf); }},
    {"full.csv", [](const QString& f) { return SaveBytes(QByteArray(100000, 'x'), f); }},
};

// A device is written into as it is, and every byte is checked: /dev/full fails as a full
// disk does, also through a link, and says so in the program's words.
TEST_F(PictureFiles, AFullDeviceFailsAndSaysTheDiskIsFull) {
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Name);
        const QString link = Path(writer.Name);
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
        EXPECT_EQ(writer.Save(link), QStringLiteral("Die Datei „%1“ kann nicht geschrieben "
                                                    "werden: Der Datenträger ist voll")
                                         .arg(QString::fromLatin1(writer.Name)));
    }
}

// A disk that fills while the picture goes out: the old file stays whole, no temporary file is
// left, and the message names the full disk.
TEST_F(PictureFiles, AFullDiskKeepsTheOldFile) {
    const TSmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Name);
        const QString path = QString::fromStdString(disk.Path(writer.Name));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
    }
    disk.Fill(16384);
    for (const TWriter& writer : Writers) {
        SCOPED_TRACE(writer.Name);
        const QString path = QString::fromStdString(disk.Path(writer.Name));
        EXPECT_TRUE(writer.Save(path).endsWith(QStringLiteral(": Der Datenträger ist voll")));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
    }
    EXPECT_EQ(QDir(QString::fromStdString(disk.Path(""))).entryList(QDir::Files | QDir::Hidden),
              QStringList({".filler", "full.csv", "full.pdf", "full.png", "full.svg"}));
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

TEST(ValueTable, HasARowForEveryColumnWithTheExactDerivativeAndCurvature) {
    TEvaluator evaluator;
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "X*SIN(X+1)";
    const std::vector<TValueRow> rows = ValueTable(evaluator, inputs);
    ASSERT_EQ(rows.size(), 826u);
    EXPECT_DOUBLE_EQ(rows.front().X, -7.72);
    EXPECT_DOUBLE_EQ(rows[386].X, 0);
    for (const std::size_t i :
         {std::size_t{0}, std::size_t{100}, std::size_t{386}, std::size_t{825}}) {
        SCOPED_TRACE(i);
        const double x = rows[i].X;
        const double d1 = std::sin(x + 1) + x * std::cos(x + 1);
        const double d2 = 2 * std::cos(x + 1) - x * std::sin(x + 1);
        EXPECT_EQ(rows[i].F, evaluator.EvaluateFormula(inputs.Formula, x));
        EXPECT_NEAR(rows[i].Slope, d1, 1e-12);
        EXPECT_NEAR(rows[i].Kappa, d2 / std::pow(1 + d1 * d1, 1.5), 1e-12);
        EXPECT_EQ(rows[i].Status, TPointKind::Smooth);
    }
}

// Rows at the columns of x = k / 50 next to and at the breaks of f, where a difference quotient
// would straddle the break.
TEST(ValueTable, HoldsExactValuesBesideBreaksAndNamesTheBreak) {
    TEvaluator evaluator;
    const double none = std::nan("");
    const auto kappa = [](double d1, double d2) { return d2 / std::pow(1 + d1 * d1, 1.5); };
    const struct {
        const char* formula;
        int column; // 386 is x = 0
        TValueRow row;
    } cases[] = {
        {"1/X", 384, {-0.04, -25, -625, kappa(-625, -31250), TPointKind::Smooth}},
        {"1/X", 386, {0, none, none, none, TPointKind::Pole}},
        {"1/X", 388, {0.04, 25, -625, kappa(-625, 31250), TPointKind::Smooth}},
        {"X^2", 436, {1, 1, 2, kappa(2, 2), TPointKind::Smooth}},
        {"INT(X)", 436, {1, 1, none, none, TPointKind::Jump}},
        {"ABS(X)", 386, {0, 0, none, none, TPointKind::NotDifferentiable}},
        {"LN(X)", 336, {-1, none, none, none, TPointKind::Undefined}},
    };
    for (const auto& [formula, column, expected] : cases) {
        SCOPED_TRACE(std::string(formula) + " at column " + std::to_string(column));
        TPassInputs inputs = BuiltInInputs();
        inputs.Formula = formula;
        evaluator.State = {};
        const TValueRow row = ValueTable(evaluator, inputs).at(static_cast<std::size_t>(column));
        EXPECT_DOUBLE_EQ(row.X, expected.X);
        EXPECT_EQ(row.Status, expected.Status);
        const std::pair<double, double> values[] = {
            {row.F, expected.F}, {row.Slope, expected.Slope}, {row.Kappa, expected.Kappa}};
        for (const auto& [got, want] : values) {
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << got;
            else
                EXPECT_NEAR(got, want, std::abs(want) * 1e-13);
        }
    }
}

TEST(ValueTable, TakesAStepAndLeavesTheEvaluatorAsItWas) {
    TEvaluator evaluator;
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "MCARLO(0)+X;2";
    evaluator.State.RandomState = 99;
    const TEvaluatorState before = evaluator.State;
    const std::vector<TValueRow> rows = ValueTable(evaluator, inputs, 0.5);
    EXPECT_TRUE(evaluator.State == before);
    ASSERT_FALSE(rows.empty());
    EXPECT_DOUBLE_EQ(rows[1].X - rows[0].X, 0.5);
    EXPECT_LE(rows.back().X, 8.78);
    EXPECT_TRUE(ValueTable(evaluator, inputs, 0.0).empty());
    EXPECT_TRUE(ValueTable(evaluator, inputs, -1.0).empty());
}

// The x column of a table with a step: the decimal left edge + k * step, written as short as
// it is, -3,72 and not -3,7199999999999998.
TEST(ValueTable, WritesEachStepsAbscissaAsItsShortDecimal) {
    TEvaluator evaluator;
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "X";
    const std::string csv = ValueTableCsv(ValueTable(evaluator, inputs, 4.0));
    EXPECT_NE(csv.find("\r\n-7,72;-7,72;1;0;\r\n-3,72;-3,72;1;0;\r\n0,28;0,28;1;0;\r\n"
                       "4,28;4,28;1;0;\r\n8,28;8,28;1;0;\r\n"),
              std::string::npos)
        << csv;

    const std::vector<TValueRow> rows = ValueTable(evaluator, inputs, 0.1);
    ASSERT_EQ(rows.size(), 166u); // -7,72 to 8,78 over the design width
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int hundredths = -772 + 10 * static_cast<int>(k);
        std::string decimal =
            (hundredths < 0 ? "-" : "") + std::to_string(std::abs(hundredths) / 100);
        const int fraction = std::abs(hundredths) % 100;
        decimal += fraction % 10 == 0
                       ? "," + std::to_string(fraction / 10)
                       : "," + std::to_string(fraction / 10) + std::to_string(fraction % 10);
        if (decimal.ends_with(",0")) decimal.resize(decimal.size() - 2);
        EXPECT_EQ(FormatShortest(rows[k].X), decimal);
    }
}

// The significant digits of a number's text: 28 of "-0.0280", 15 of "1500", 125 of "1.25e-05".
std::string SignificantDigits(const std::string& text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Every number of the CSV reads back as the double of its row, and no fewer digits would.
TEST(ValueTable, WritesEveryNumberAsTheShortestTextThatReadsBack) {
    TEvaluator evaluator;
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "X*SIN(X+1)/3";
    for (const std::optional<double> step : {std::optional<double>(), std::optional(0.3)}) {
        evaluator.State = {};
        const std::vector<TValueRow> rows = ValueTable(evaluator, inputs, step);
        std::istringstream csv(ValueTableCsv(rows, '.'));
        std::string line;
        std::getline(csv, line); // the header
        for (const TValueRow& row : rows) {
            ASSERT_TRUE(std::getline(csv, line));
            std::istringstream fields(line);
            for (const double value : {row.X, row.F, row.Slope, row.Kappa}) {
                std::string field;
                std::getline(fields, field, ',');
                SCOPED_TRACE(line);
                if (!std::isfinite(value)) {
                    EXPECT_EQ(field, "");
                    continue;
                }
                EXPECT_EQ(std::strtod(field.c_str(), nullptr), value) << field;
                const auto digits = static_cast<int>(SignificantDigits(field).size());
                if (digits < 2) continue;
                char shorter[40];
                std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, value);
                EXPECT_NE(std::strtod(shorter, nullptr), value) << field << " vs " << shorter;
            }
        }
    }
}

// Random numbers have a value but no derivative.
TEST(ValueTable, KeepsTheValueOfARandomFormulaOnly) {
    TEvaluator evaluator;
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "MCARLO(0)+X";
    const TValueRow row = ValueTable(evaluator, inputs, 1.0).front();
    EXPECT_EQ(row.Status, TPointKind::Declined);
    EXPECT_TRUE(std::isfinite(row.F));
    EXPECT_TRUE(std::isnan(row.Slope));
    EXPECT_TRUE(std::isnan(row.Kappa));
}

// The window's value table runs on a thread of its own while the passes go on: each works on
// an evaluator of its own, a copy of the same state, and gives what it gives alone (the
// ThreadSanitizer run watches that they share nothing).
TEST(ValueTable, RunsBesideADrawingPass) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = "MCARLO(0)*X+P;P+1";
    inputs.ResultsShown = inputs.TangentShown = inputs.CurvaturePointsShown = true;
    inputs.OsculatingCircleShown = inputs.NormalShown = inputs.GapsShown = true;
    TEvaluator owner;
    owner.State.ParamP = 0.5;
    const std::vector<TValueRow> alone = ValueTable(owner, inputs, 0.25);
    TPassSeries aloneSeries{.Evaluator = owner};
    std::vector<TValueRow> beside;
    std::thread table([&] { beside = ValueTable(owner, inputs, 0.25); });
    TPassSeries series{.Evaluator = owner};
    QImage picture(inputs.Width, inputs.Height, QImage::Format_RGB32);
    QImage expected = picture;
    Darstellungx(series, picture, inputs);
    table.join();
    Darstellungx(aloneSeries, expected, inputs);
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(ValueTableCsv(beside), ValueTableCsv(alone));
    EXPECT_TRUE(series.Evaluator.State == aloneSeries.Evaluator.State);
}

const TValueRow CsvRows[] = {
    {-7.72, 0.5, 1.25, -0.125, TPointKind::Smooth},
    {0, 0, std::nan(""), INFINITY, TPointKind::NotDifferentiable},
    {1, 1, std::nan(""), std::nan(""), TPointKind::Jump},
    {2, std::nan(""), std::nan(""), std::nan(""), TPointKind::Pole},
    {3, std::nan(""), std::nan(""), std::nan(""), TPointKind::Undefined},
    {4, 0.25, std::nan(""), std::nan(""), TPointKind::Declined},
};

TEST(ValueTable, ReadsAsAGermanSpreadsheetExpectsIt) {
    EXPECT_EQ(ValueTableCsv(CsvRows), "\xEF\xBB\xBFx;f(x);f\u2032(x);\u03BA(x);Status\r\n"
                                      "-7,72;0,5;1,25;-0,125;\r\n"
                                      "0;0;;;nicht differenzierbar\r\n"
                                      "1;1;;;Sprungstelle\r\n"
                                      "2;;;;Pol\r\n"
                                      "3;;;;nicht definiert\r\n"
                                      "4;0,25;;;\r\n");
}

// Puts the plot's texts in brackets, so that a status word written past the translator shows.
class TBracketTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        const QString source = QString::fromUtf8(text);
        return QLatin1String(context) == "Plot" ? '[' + source + ']' : source;
    }
    bool isEmpty() const override { return false; }
};

// A decimal point, as an English spreadsheet expects it, frees the comma to part the fields;
// the status words are the plot's, in the language in use.
TEST(ValueTable, ReadsAsAnEnglishSpreadsheetExpectsIt) {
    TBracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const std::string csv = ValueTableCsv(CsvRows, '.');
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(csv, "\xEF\xBB\xBFx,f(x),f\u2032(x),\u03BA(x),Status\r\n"
                   "-7.72,0.5,1.25,-0.125,\r\n"
                   "0,0,,,[nicht differenzierbar]\r\n"
                   "1,1,,,[Sprungstelle]\r\n"
                   "2,,,,[Pol]\r\n"
                   "3,,,,[nicht definiert]\r\n"
                   "4,0.25,,,\r\n");
}

} // namespace
