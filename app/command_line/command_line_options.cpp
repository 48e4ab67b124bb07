/*
 * Holds the table of options and the functions that check and store their values. A setter returns
 * an empty TComplaint when it has stored the value and a translatable message when it refuses it.
 * The parser guarantees the number of values beforehand, taken from the table by ValueCount, so
 * the setters index into them without checking. Besides the values, some setters mark in
 * Render.Named that the line itself made a choice. The help and the parser reach the table through
 * the functions at the end.
 */
#include "command_line_options.h"

#include "format/quoted_text.h"
#include "format/translation_mark.h"
#include "format/typed_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

using TAction = TCommandLine::TAction;

// The whole text must be digits with at most a leading minus: "5x", "+5", an empty text and a
// number beyond the range of int all give nothing.
std::optional<int> WholeNumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return number;
}

// A real number, with a decimal point or a decimal comma as the other program and the formulas
// take it.
std::optional<double> RealNumberOf(std::string_view text) {
    const TTypedNumber number = ReadTypedNumber(text);
    if (number.Fault != TNumberFault::None) return {};
    return number.Value;
}

TComplaint SetPosition(TCommandLine& commandLine, TValues values) {
    const auto position = WholeNumberOf(values[0]);
    if (!position || *position < -500 || *position > 500)
        return Said(
            QT_TRANSLATE_NOOP("CommandLine", "--position nimmt eine ganze Zahl von -500 bis 500"));
    // Stores N itself and not the x it stands for: -500 to 500 in steps of 1/50 covers x from -10
    // to 10.
    commandLine.Render.Plot.TrackPos1 = *position;
    // The value alone cannot show that the option was given, since "--position 0" equals the
    // default.
    commandLine.Render.Named.Position = true;
    return {};
}

TComplaint SetSize(TCommandLine& commandLine, TValues values) {
    const std::string_view value = values[0];
    const auto times = value.find('x');
    const auto width = WholeNumberOf(value.substr(0, times));
    // Without an x the first substr returns the whole text, so "800" is a valid width, and the
    // missing height is what refuses it. "800x600" gives 800 and 600.
    const auto height =
        times == std::string_view::npos ? std::nullopt : WholeNumberOf(value.substr(times + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 10000 || *height > 10000)
        return Said(
            QT_TRANSLATE_NOOP("CommandLine", "--size nimmt BREITExHÖHE, jede von 1 bis 10000"));
    commandLine.Render.Plot.Width = *width;
    commandLine.Render.Plot.Height = *height;
    return {};
}

TComplaint SetScale(TCommandLine& commandLine, TValues values) {
    const auto scale = RealNumberOf(values[0]);
    // Written as the negation of the good range so that NaN, for which each comparison is false,
    // would be refused too.
    if (!scale || !(*scale > 0 && *scale <= 16))
        return Said(QT_TRANSLATE_NOOP("CommandLine", "--scale nimmt eine Zahl über 0 bis 16"));
    commandLine.Render.Scale = *scale;
    return {};
}

TComplaint SetStep(TCommandLine& commandLine, TValues values) {
    const auto step = RealNumberOf(values[0]);
    if (!step || !(*step > 0) || *step > 1e9)
        return Said(
            QT_TRANSLATE_NOOP("CommandLine", "--step nimmt eine Zahl über 0 bis 1000000000"));
    commandLine.Render.Step = *step;
    return {};
}

TMessage BadView() {
    return Said(QT_TRANSLATE_NOOP("CommandLine", "--view nimmt vier Zahlen XMIN XMAX YMIN YMAX "
                                                 "mit XMIN < XMAX und YMIN < YMAX, jede von "
                                                 "-1000000 bis 1000000"));
}

// Two ranges that are not empty, each end within the reach of a view's middle.
TComplaint SetView(TCommandLine& commandLine, TValues values) {
    // Filled in the order of the command line: XMIN, XMAX, YMIN, YMAX. Nothing is stored in the
    // command line until all four have passed.
    std::array<double, 4> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const auto end = RealNumberOf(values[i]);
        // The sign is dropped before the comparison, so one limit serves both ends. The negation
        // refuses NaN as well.
        if (!end || !(std::fabs(*end) <= CentreLimit)) return BadView();
        ends[i] = *end;
    }
    const TWorldRect rect{ends[0], ends[1], ends[2], ends[3]};
    // Strictly smaller: "1 1 0 5" has no width and is refused, and so are ends given in the wrong
    // order.
    if (!(rect.XMin < rect.XMax && rect.YMin < rect.YMax)) return BadView();
    commandLine.Render.View = rect;
    return {};
}

TComplaint SetLessonStep(TCommandLine& commandLine, TValues values) {
    const auto step = WholeNumberOf(values[0]);
    // Steps count from 1. The limit in the message comes from the same constant as the check, so
    // the two cannot drift apart.
    if (!step || *step < 1 || *step > MostLessonStepNumber)
        return Said(QT_TRANSLATE_NOOP("CommandLine", "--lesson-step nimmt eine ganze Zahl von 1 "
                                                     "bis %1"),
                    {std::to_string(MostLessonStepNumber)});
    commandLine.Render.LessonStep = *step;
    return {};
}

TComplaint SetLanguage(TCommandLine& commandLine, TValues values) {
    const auto language = LanguageNamed(values[0]);
    if (!language) return Said(QT_TRANSLATE_NOOP("CommandLine", "--lang nimmt de oder en"));
    commandLine.Language = language;
    return {};
}

// --grid, --paper and --plain: the last of them counts.
TComplaint SetBackground(TCommandLine& commandLine, bool grid, bool graphPaper) {
    commandLine.Render.Plot.GridShown = grid;
    commandLine.Render.Plot.GraphPaperShown = graphPaper;
    commandLine.Render.Named.Background = true;
    return {};
}

// The names of --show and the switches they set.
struct TShowName {
    std::string_view Name;
    // A pointer to member, so that clearing and setting the switches needs no case for each name.
    bool TPassInputs::*Switch;
};

constexpr TShowName ShowNames[] = {
    {"curvature", &TPassInputs::CurvatureShown},
    {"fullcurvature", &TPassInputs::FullCurvatureShown},
    {"results", &TPassInputs::ResultsShown},
    {"tangent", &TPassInputs::TangentShown},
    {"circle", &TPassInputs::OsculatingCircleShown},
    {"normal", &TPassInputs::NormalShown},
    {"inflections", &TPassInputs::CurvaturePointsShown},
    {"gaps", &TPassInputs::GapsShown},
    {"presentation", &TPassInputs::Presentation},
};

TComplaint SetShown(TCommandLine& commandLine, TValues values) {
    std::string_view value = values[0];
    TPassInputs& render = commandLine.Render.Plot;
    // Marked before the list is read, so an empty list also counts as a choice, namely to show
    // none of these.
    commandLine.Render.Named.Shown = true;
    for (const TShowName& name : ShowNames)
        render.*name.Switch = false;
    // "circle,gaps" is cut into "circle" and the rest "gaps", which has no comma and is the last
    // round. A trailing comma leaves an empty rest and is accepted; two commas in a row give an
    // empty name, which is refused.
    while (!value.empty()) {
        const auto comma = value.find(',');
        const std::string_view name = value.substr(0, comma);
        const auto* found = std::find_if(std::begin(ShowNames), std::end(ShowNames),
                                         [&](const TShowName& n) { return n.Name == name; });
        if (found == std::end(ShowNames))
            return Said(QT_TRANSLATE_NOOP("CommandLine", "--show kennt %1 nicht"), {Quoted(name)});
        render.*found->Switch = true;
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
    }
    return {};
}

// The third entry does two jobs: it is the placeholder in the help, and its words give the number
// of values. The last entry names the one mode that uses the option, and UnusedBy refuses it in
// the other. Where the row leaves it out, as for --size, the default in TOption applies. The order
// of the rows is the order of the help.
constexpr TOption Options[] = {
    {"--help", "-h", "", QT_TRANSLATE_NOOP("CommandLine", "diese Hilfe zeigen und enden"),
     [](TCommandLine& c, TValues) { return c.Action = TAction::ShowHelp, TComplaint(); }},
    {"--version", "", "", QT_TRANSLATE_NOOP("CommandLine", "die Version zeigen und enden"),
     [](TCommandLine& c, TValues) { return c.Action = TAction::ShowVersion, TComplaint(); }},
    {"--lang", "", QT_TRANSLATE_NOOP("CommandLine", "LL"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "die Texte in de (Deutsch) oder en (Englisch) für diesen Aufruf"),
     SetLanguage},
    {"--render", "", QT_TRANSLATE_NOOP("CommandLine", "DATEI"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "das Bild in DATEI zeichnen (.png, .svg oder .pdf) und enden"),
     [](TCommandLine& c, TValues file) {
         c.Action = TAction::Render;
         return c.Render.File = file[0], TComplaint();
     }},
    {"--table", "", QT_TRANSLATE_NOOP("CommandLine", "DATEI"),
     QT_TRANSLATE_NOOP("CommandLine", "die Wertetabelle in DATEI schreiben (CSV) und enden"),
     [](TCommandLine& c, TValues file) {
         c.Action = TAction::Table;
         return c.Render.File = file[0], TComplaint();
     }},
    {"--formula", "", QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
     QT_TRANSLATE_NOOP("CommandLine", "die Formel (Vorgabe X*SIN(X+1))"),
     [](TCommandLine& c, TValues text) {
         // Noted so that a formula from the line can be told from the default, even when the two
         // texts are equal.
         c.Render.Named.Formula = true;
         return c.Render.Formula = text[0], TComplaint();
     }},
    {"--position", "", QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine", "Punkt A bei x = N / 50, N von -500 bis 500 (Vorgabe 0)"),
     SetPosition, TUsedBy::Picture},
    {"--size", "", QT_TRANSLATE_NOOP("CommandLine", "BxH"),
     QT_TRANSLATE_NOOP("CommandLine", "die Größe der Zeichnung in Pixeln (Vorgabe 826x672)"),
     SetSize},
    {"--scale", "", QT_TRANSLATE_NOOP("CommandLine", "K"),
     QT_TRANSLATE_NOOP("CommandLine", "ein PNG K-mal so groß (Vorgabe 1: die Pixel des Fensters)"),
     SetScale, TUsedBy::Picture},
    {"--show", "", QT_TRANSLATE_NOOP("CommandLine", "LISTE"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "was zu zeichnen ist, Namen von unten mit Kommas (Vorgabe curvature)"),
     SetShown, TUsedBy::Picture},
    {"--grid", "", "",
     QT_TRANSLATE_NOOP("CommandLine", "ein punktiertes Gitter statt Millimeterpapier"),
     [](TCommandLine& c, TValues) { return SetBackground(c, true, false); }, TUsedBy::Picture},
    {"--paper", "", "", QT_TRANSLATE_NOOP("CommandLine", "Millimeterpapier (die Vorgabe)"),
     [](TCommandLine& c, TValues) { return SetBackground(c, false, true); }, TUsedBy::Picture},
    {"--plain", "", "", QT_TRANSLATE_NOOP("CommandLine", "weder Gitter noch Millimeterpapier"),
     [](TCommandLine& c, TValues) { return SetBackground(c, false, false); }, TUsedBy::Picture},
    {"--no-axes", "", "", QT_TRANSLATE_NOOP("CommandLine", "keine Koordinatenachsen"),
     [](TCommandLine& c, TValues) {
         // No option turns the axes on, so the flag marks that they were switched off on the line.
         c.Render.Named.Axes = true;
         return c.Render.Plot.AxesShown = false, TComplaint();
     },
     TUsedBy::Picture},
    {"--view", "", QT_TRANSLATE_NOOP("CommandLine", "XMIN XMAX YMIN YMAX"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "mindestens x von XMIN bis XMAX und y von YMIN bis YMAX, gleich skaliert"),
     SetView, TUsedBy::Picture},
    {"--step", "", QT_TRANSLATE_NOOP("CommandLine", "S"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Zeilen der Wertetabelle im Abstand S in x (Vorgabe: jede Spalte)"),
     SetStep, TUsedBy::Table},
    {"--lesson", "", QT_TRANSLATE_NOOP("CommandLine", "DATEI"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "einen Schritt der Lektion in DATEI zeichnen; die Optionen oben gehen vor"),
     [](TCommandLine& c, TValues file) { return c.Render.Lesson = file[0], TComplaint(); }},
    {"--lesson-step", "", QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine", "der Schritt N der Lektion (Vorgabe 1)"), SetLessonStep},
};

} // namespace

// Supplies the one context shared by the messages of the command line. The QT_TRANSLATE_NOOP mark
// around a text has to name that same context for its translation to be found.
TMessage Said(const char* text, std::vector<std::string> arguments) {
    return {CommandLineContext, text, std::move(arguments)};
}

// Counts words by their blanks: "XMIN XMAX YMIN YMAX" has 3 blanks and gives 4, "DATEI" gives 1
// and an empty entry 0. The untranslated text is used, so a translation cannot change how many
// values the parser takes. The words must be separated by exactly one blank.
std::size_t ValueCount(const TOption& option) {
    const std::string_view names = option.Value;
    return names.empty() ? 0 : 1 + static_cast<std::size_t>(std::ranges::count(names, ' '));
}

// Lists the exceptions, so a new row in the table is a drawing option unless it is added here.
// That decides its place in the help, whether it needs --render or --table, and whether a value
// may be given twice.
bool IsDrawingOption(const TOption& option) {
    return option.Name != "--help" && option.Name != "--version" && option.Name != "--lang";
}

std::span<const TOption> CommandLineOptions() {
    // The table lives as long as the program, so the span and pointers to its entries stay valid.
    return Options;
}

// Returns the address of the entry in the table, or nullptr. The parser also uses it to tell
// values from options: only an exact name counts, so "-5" stays a value while "-h" does not.
const TOption* FindOption(std::string_view arg) {
    const auto* option = std::find_if(std::begin(Options), std::end(Options), [&](const auto& o) {
        return arg == o.Name || (!o.ShortName.empty() && arg == o.ShortName);
    });
    return option == std::end(Options) ? nullptr : option;
}
