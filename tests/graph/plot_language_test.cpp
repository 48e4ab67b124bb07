// The words the plot writes come from the translator installed, in the context "Plot" or
// "Diagnosis", and its numbers take the decimal mark of the pass.
#include "expr/fktint.h"
#include "pass/drawing_pass.h"
#include "pass_rendering.h"
#include "qtgraph/qt_text_metrics.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Puts every text in brackets, so that a text the plot writes past the translator shows.
class TBracketTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        const QString source = QString::fromUtf8(text);
        return QLatin1String(context) == "Plot" || QLatin1String(context) == "Diagnosis"
                   ? QLatin1Char('[') + source + QLatin1Char(']')
                   : source;
    }
    bool isEmpty() const override { return false; }
};

struct TPlotCase {
    const char* formula;
    int trackPos1;
};

TPassInputs AllShown(const TPlotCase& c) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = c.formula;
    inputs.TrackPos1 = c.trackPos1;
    inputs.ResultsShown = true;
    inputs.TangentShown = true;
    inputs.OsculatingCircleShown = true;
    inputs.NormalShown = true;
    inputs.CurvaturePointsShown = true;
    return inputs;
}

std::vector<QString> TextsOf(const TPassInputs& inputs) {
    TPassSeries series;
    TPlotPicture picture;
    TPassPlacement placement;
    const std::atomic<bool> never{false};
    EXPECT_TRUE(
        DarstellungxCancellable(series, picture, inputs, placement, never, QtTextMetrics()));
    std::vector<QString> texts;
    for (const TDrawStep& step : picture.Steps)
        if (const auto* text = std::get_if<TText>(&step))
            texts.push_back(QString::fromStdString(text->Text));
    return texts;
}

// Straight, curved with inflection points and vertices, failing at A and on a share of the
// plot (with and without the gaps), and a formula that does not read as written.
const TPlotCase Cases[] = {{"X*SIN(X+1)", 40}, {"2*X+1", 0},   {"3", 25},
                           {"LN(X)", -40},     {"LN(X-1)", 0}, {"X**2", 0}};

TEST(PlotLanguage, EveryWordGoesThroughTheTranslator) {
    TBracketTranslator brackets;
    QCoreApplication::installTranslator(&brackets);
    // Axis numbers, the names of the axes and of point A, and the formula line are the
    // language of mathematics.
    const QRegularExpression formulaLanguage(QStringLiteral("^(-?\\d+|x|y|A|Y = .*)$"));
    int translated = 0;
    for (const bool gaps : {false, true}) {
        for (const TPlotCase& c : Cases) {
            SCOPED_TRACE(c.formula);
            TPassInputs inputs = AllShown(c);
            inputs.GapsShown = gaps;
            for (const QString& text : TextsOf(inputs)) {
                if (formulaLanguage.match(text).hasMatch()) continue;
                EXPECT_TRUE(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
                    << text.toStdString();
                ++translated;
            }
        }
    }
    QCoreApplication::removeTranslator(&brackets);
    EXPECT_GT(translated, 20);
}

TEST(PlotLanguage, NumbersTakeTheDecimalMarkOfThePass) {
    TPassInputs inputs = AllShown({"X^2", 50});
    inputs.DecimalMark = '.';
    const std::vector<QString> texts = TextsOf(inputs);
    for (const char* expected :
         {"Anstieg der Tangente = 2.02", "Tangente y = 2.02 x -1.02", "Normale y = -0.5 x +1.5"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(expected)), texts.end())
            << expected;
    }
    inputs = AllShown({"LN(X)", -40});
    inputs.GapsShown = true;
    inputs.DecimalMark = '.';
    const QRegularExpression example(QStringLiteral("\\(z\\. B\\. x = \u2212?\\d+\\.\\d+\\),"));
    bool undefinedAtA = false;
    bool failures = false;
    for (const QString& text : TextsOf(inputs)) {
        undefinedAtA = undefinedAtA || text == QStringLiteral("f ist bei x = -0.8 nicht definiert");
        failures = failures || example.match(text).hasMatch();
    }
    EXPECT_TRUE(undefinedAtA);
    EXPECT_TRUE(failures);
}

} // namespace
