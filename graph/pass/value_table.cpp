#include "pass/value_table.h"

#include "expr/fktint.h"
#include "expr/sample_failures.h"
#include "format/decimal_grid.h"
#include "format/number_text.h"
#include "format/pixel_clamp.h"
#include "format/translation_mark.h"
#include "layers/coordinates.h"
#include "layers/translated_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
constexpr const char* Context = "Plot"; // as the status words below are marked

// The row at x. The analysis leaves the state as it found it, so f evaluated after it carries
// the state on from row to row, as the graph's columns do, and its jet has the same f.
TValueRow RowAt(TEvaluator& evaluator, std::string_view formula, double x) {
    const TPointAnalysis point = AnalysePoint(evaluator, formula, x);
    const double f = evaluator.EvaluateFormula(formula, x);
    const bool defined = !IsFailure(evaluator.State.EvalStatus);
    const bool smooth = point.Kind == TPointKind::Smooth;
    return {.X = x,
            .F = defined ? f : NoNumber,
            .Slope = smooth ? point.Jet.D1 : NoNumber,
            .Kappa = smooth ? point.Kappa : NoNumber,
            .Status = point.Kind};
}

// The plot's columns 0 .. W - 1 and their abscissas at either end.
struct TColumns {
    int Width = 0;
    int OriginColumn = 0;
    double First = 0;
    double Last = 0;
};

TColumns ColumnsOf(const TPassInputs& inputs) {
    const int width = std::clamp(inputs.Width, 0, PixelLimit);
    const int originRow = OriginRowFor(inputs.ScaleFactor);
    const int originColumn = originRow + PlotOffsetXFor(width, originRow);
    return {width, originColumn, WorldX(0, originColumn), WorldX(width - 1, originColumn)};
}

// The abscissas of the plot's columns, or from the first to the last in steps, each the
// decimal that the first and the step give, so that a step of 0,1 from -7,72 reads -7,62,
// -7,52 ... as typed into a spreadsheet, with no binary sum's noise.
std::vector<double> Abscissas(const TPassInputs& inputs, std::optional<double> step) {
    const TColumns columns = ColumnsOf(inputs);
    std::vector<double> xs;
    if (columns.Width == 0) return xs;
    if (!step) {
        for (int column = 0; column < columns.Width; ++column)
            xs.push_back(WorldX(column, columns.OriginColumn));
        return xs;
    }
    if (!(*step > 0)) return xs;
    for (std::size_t k = 0; xs.size() < MostValueRows; ++k) {
        const double x = DecimalGridPoint(columns.First, *step, k);
        if (x > columns.Last) break;
        xs.push_back(x);
    }
    return xs;
}

// Short, as a message quotes a number, with the decimal mark of the language in use.
std::string Number(double value, char decimalMark) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    std::string number = text;
    std::replace(number.begin(), number.end(), '.', decimalMark);
    return number;
}

std::string Field(double value, char decimalMark) {
    if (!std::isfinite(value)) return {};
    return FormatShortest(value, decimalMark);
}

// No word for a smooth point, nor for a declined one, of which nothing is known beyond f.
const char* StatusWords(TPointKind kind) {
    switch (kind) {
    case TPointKind::Undefined: return QT_TRANSLATE_NOOP("Plot", "nicht definiert");
    case TPointKind::NotDifferentiable: return QT_TRANSLATE_NOOP("Plot", "nicht differenzierbar");
    case TPointKind::Vertical: return QT_TRANSLATE_NOOP("Plot", "senkrechte Tangente");
    case TPointKind::Jump: return QT_TRANSLATE_NOOP("Plot", "Sprungstelle");
    case TPointKind::Pole: return QT_TRANSLATE_NOOP("Plot", "Pol");
    case TPointKind::Smooth:
    case TPointKind::Declined: break;
    }
    return nullptr;
}

} // namespace

std::string PointStatusText(TPointKind kind) {
    const char* words = StatusWords(kind);
    return words ? TranslatedText({Context, words, {}}) : std::string();
}

std::optional<std::vector<TValueRow>> ValueTable(TEvaluator evaluator, const TPassInputs& inputs,
                                                 std::optional<double> step,
                                                 TTableProgress& progress) {
    const std::vector<double> xs = Abscissas(inputs, step);
    progress.Rows = xs.size();
    std::vector<TValueRow> rows;
    rows.reserve(xs.size());
    evaluator.WatchCancelFlag(&progress.Cancel);
    for (const double x : xs) {
        if (evaluator.Cancelled()) return std::nullopt;
        rows.push_back(RowAt(evaluator, inputs.Formula, x));
        progress.RowsDone = rows.size();
    }
    if (evaluator.Cancelled()) return std::nullopt;
    return rows;
}

std::vector<TValueRow> ValueTable(TEvaluator evaluator, const TPassInputs& inputs,
                                  std::optional<double> step) {
    TTableProgress progress;
    return *ValueTable(std::move(evaluator), inputs, step, progress);
}

std::string ValueTableFault(const TPassInputs& inputs, std::optional<double> step) {
    const TColumns columns = ColumnsOf(inputs);
    if (!step || columns.Width == 0 || !(*step > 0)) return {};
    const double widest = std::max(std::fabs(columns.First), std::fabs(columns.Last));
    const auto number = [&](double value) { return Number(value, inputs.DecimalMark); };
    if (widest + *step == widest)
        return TranslatedText(
            {Context,
             QT_TRANSLATE_NOOP("Plot",
                               "Die Schrittweite %1 ist zu klein, um x von x = %2 bis %3 zu "
                               "bewegen"),
             {number(*step), number(columns.First), number(columns.Last)}});
    if ((columns.Last - columns.First) / *step >= MostValueRows)
        return TranslatedText(
            {Context,
             QT_TRANSLATE_NOOP("Plot", "Die Schrittweite %1 ergibt mehr als %2 Zeilen von x = "
                                       "%3 bis %4"),
             {number(*step), std::to_string(MostValueRows), number(columns.First),
              number(columns.Last)}});
    return {};
}

std::string ValueTableCsv(std::span<const TValueRow> rows, char decimalMark) {
    const char separator = decimalMark == ',' ? ';' : ',';
    std::string csv = "\xEF\xBB\xBF";
    for (const char* name : {"x", "f(x)", "f\xE2\x80\xB2(x)", "\xCE\xBA(x)"})
        csv += name + std::string(1, separator);
    csv += "Status\r\n";
    for (const TValueRow& row : rows) {
        for (const double value : {row.X, row.F, row.Slope, row.Kappa})
            csv += Field(value, decimalMark) + separator;
        csv += PointStatusText(row.Status) + "\r\n";
    }
    return csv;
}
