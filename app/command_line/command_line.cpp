#include "command_line/command_line.h"

#include "format/quoted_text.h"
#include "format/translation_mark.h"
#include "vellorind/version.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

constexpr const char* Context = "CommandLine"; // as the texts below are marked

// Why an option's value is no good; nothing when it is.
using TComplaint = std::optional<TMessage>;

TMessage Said(const char* text, std::vector<std::string> arguments = {}) {
    return {Context, text, std::move(arguments)};
}

// Sets what an option asks for; a complaint when its value is no good.
using TApply = TComplaint (*)(TCommandLine& commandLine, std::string_view value);

// One option: its names, the name of its value (empty when it takes none), its line in the
// help, and what it sets. The name of the value and the line are texts to translate.
struct TOption {
    std::string_view Name;
    std::string_view ShortName; // empty when there is none
    const char* Value;
    const char* Help;
    TApply Apply;
};

bool TakesValue(const TOption& option) {
    return *option.Value != '\0';
}

template <typename TNumber>
std::optional<TNumber> NumberOf(std::string_view text) {
    TNumber number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return number;
}

TComplaint SetPosition(TCommandLine& commandLine, std::string_view value) {
    const auto position = NumberOf<int>(value);
    if (!position || *position < -500 || *position > 500)
        return Said(
            QT_TRANSLATE_NOOP("CommandLine", "--position nimmt eine ganze Zahl von -500 bis 500"));
    commandLine.Render.Plot.TrackPos1 = *position;
    return {};
}

TComplaint SetSize(TCommandLine& commandLine, std::string_view value) {
    const auto times = value.find('x');
    const auto width = NumberOf<int>(value.substr(0, times));
    const auto height =
        times == std::string_view::npos ? std::nullopt : NumberOf<int>(value.substr(times + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 10000 || *height > 10000)
        return Said(
            QT_TRANSLATE_NOOP("CommandLine", "--size nimmt BREITExHÖHE, jede von 1 bis 10000"));
    commandLine.Render.Plot.Width = *width;
    commandLine.Render.Plot.Height = *height;
    return {};
}

TComplaint SetScale(TCommandLine& commandLine, std::string_view value) {
    const auto scale = NumberOf<double>(value);
    if (!scale || !(*scale > 0 && *scale <= 16))
        return Said(QT_TRANSLATE_NOOP("CommandLine", "--scale nimmt eine Zahl über 0 bis 16"));
    commandLine.Render.Scale = *scale;
    return {};
}

TComplaint SetStep(TCommandLine& commandLine, std::string_view value) {
    const auto step = NumberOf<double>(value);
    if (!step || !(*step > 0) || *step > 1e9)
        return Said(QT_TRANSLATE_NOOP("CommandLine", "--step nimmt eine Zahl über 0"));
    commandLine.Render.Step = *step;
    return {};
}

TComplaint SetLanguage(TCommandLine& commandLine, std::string_view value) {
    const auto language = LanguageNamed(value);
    if (!language) return Said(QT_TRANSLATE_NOOP("CommandLine", "--lang nimmt de oder en"));
    commandLine.Language = language;
    return {};
}

// --grid, --paper and --plain: the last of them counts.
TComplaint SetBackground(TCommandLine& commandLine, bool grid, bool graphPaper) {
    commandLine.Render.Plot.GridShown = grid;
    commandLine.Render.Plot.GraphPaperShown = graphPaper;
    return {};
}

// The names of --show and the switches they set.
struct TShowName {
    std::string_view Name;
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
};

TComplaint SetShown(TCommandLine& commandLine, std::string_view value) {
    TPassInputs& render = commandLine.Render.Plot;
    for (const TShowName& name : ShowNames)
        render.*name.Switch = false;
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

constexpr TOption Options[] = {
    {"--help", "-h", "", QT_TRANSLATE_NOOP("CommandLine", "diese Hilfe zeigen und enden"),
     [](TCommandLine& c, std::string_view) { return c.Action = TAction::ShowHelp, TComplaint(); }},
    {"--version", "", "", QT_TRANSLATE_NOOP("CommandLine", "die Version zeigen und enden"),
     [](TCommandLine& c, std::string_view) {
         return c.Action = TAction::ShowVersion, TComplaint();
     }},
    {"--lang", "", QT_TRANSLATE_NOOP("CommandLine", "LL"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "die Texte in de (Deutsch) oder en (Englisch) für diesen Aufruf"),
     SetLanguage},
    {"--render", "", QT_TRANSLATE_NOOP("CommandLine", "DATEI"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "das Bild in DATEI zeichnen (.png, .svg oder .pdf) und enden"),
     [](TCommandLine& c, std::string_view file) {
         c.Action = TAction::Render;
         return c.Render.File = file, TComplaint();
     }},
    {"--table", "", QT_TRANSLATE_NOOP("CommandLine", "DATEI"),
     QT_TRANSLATE_NOOP("CommandLine", "die Wertetabelle in DATEI schreiben (CSV) und enden"),
     [](TCommandLine& c, std::string_view file) {
         c.Action = TAction::Table;
         return c.Render.File = file, TComplaint();
     }},
    {"--formula", "", QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
     QT_TRANSLATE_NOOP("CommandLine", "die Formel (Vorgabe X*SIN(X+1))"),
     [](TCommandLine& c, std::string_view text) { return c.Render.Formula = text, TComplaint(); }},
    {"--position", "", QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine", "Punkt A bei x = N / 50, N von -500 bis 500 (Vorgabe 0)"),
     SetPosition},
    {"--size", "", QT_TRANSLATE_NOOP("CommandLine", "BxH"),
     QT_TRANSLATE_NOOP("CommandLine", "die Größe der Zeichnung in Pixeln (Vorgabe 826x672)"),
     SetSize},
    {"--scale", "", QT_TRANSLATE_NOOP("CommandLine", "K"),
     QT_TRANSLATE_NOOP("CommandLine", "ein PNG K-mal so groß (Vorgabe 1: die Pixel des Fensters)"),
     SetScale},
    {"--show", "", QT_TRANSLATE_NOOP("CommandLine", "LISTE"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "was zu zeichnen ist, Namen von unten mit Kommas (Vorgabe curvature)"),
     SetShown},
    {"--grid", "", "",
     QT_TRANSLATE_NOOP("CommandLine", "ein punktiertes Gitter statt Millimeterpapier"),
     [](TCommandLine& c, std::string_view) { return SetBackground(c, true, false); }},
    {"--paper", "", "", QT_TRANSLATE_NOOP("CommandLine", "Millimeterpapier (die Vorgabe)"),
     [](TCommandLine& c, std::string_view) { return SetBackground(c, false, true); }},
    {"--plain", "", "", QT_TRANSLATE_NOOP("CommandLine", "weder Gitter noch Millimeterpapier"),
     [](TCommandLine& c, std::string_view) { return SetBackground(c, false, false); }},
    {"--no-axes", "", "", QT_TRANSLATE_NOOP("CommandLine", "keine Koordinatenachsen"),
     [](TCommandLine& c, std::string_view) {
         return c.Render.Plot.AxesShown = false, TComplaint();
     }},
    {"--step", "", QT_TRANSLATE_NOOP("CommandLine", "S"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Zeilen der Wertetabelle im Abstand S in x (Vorgabe: jede Spalte)"),
     SetStep},
};

const TOption* FindOption(std::string_view arg) {
    const auto* option = std::find_if(std::begin(Options), std::end(Options), [&](const auto& o) {
        return arg == o.Name || (!o.ShortName.empty() && arg == o.ShortName);
    });
    return option == std::end(Options) ? nullptr : option;
}

TMessage UnknownArgument(const std::string& arg) {
    const bool isOption = arg.size() > 1 && arg[0] == '-';
    return Said(isOption ? QT_TRANSLATE_NOOP("CommandLine", "unbekannte Option %1")
                         : QT_TRANSLATE_NOOP("CommandLine", "unerwartetes Argument %1"),
                {Quoted(arg)});
}

// A text of the help in the language of the run.
std::string HelpText(TTranslate translate, const char* text) {
    return translate(Said(text));
}

// "-h, --help" or "    --size BxH", padded to `width` so that the help texts line up.
std::string OptionColumn(const TOption& option, std::size_t width, TTranslate translate) {
    std::string names = option.ShortName.empty() ? "    " : std::string(option.ShortName) + ", ";
    names += option.Name;
    if (TakesValue(option)) {
        names += ' ';
        names += HelpText(translate, option.Value);
    }
    names.resize(std::max(width, names.size() + 2), ' ');
    return names;
}

// --help, --version and --lang, then the options that draw without a window.
bool IsDrawingOption(const TOption& option) {
    return option.Name != "--help" && option.Name != "--version" && option.Name != "--lang";
}

void WriteOptions(std::ostream& out, bool drawing, std::size_t width, TTranslate translate) {
    for (const auto& option : Options) {
        if (IsDrawingOption(option) == drawing)
            out << "  " << OptionColumn(option, width, translate)
                << HelpText(translate, option.Help) << '\n';
    }
}

void WriteHelp(std::ostream& out, TTranslate translate) {
    out << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "Aufruf: vellorind [OPTION]\n"
                                      "Zeichnet den Graphen einer Funktion y = f(x), die Tangente "
                                      "in einem Punkt A und die\n"
                                      "Krümmung des Graphen; ohne Optionen öffnet sich das "
                                      "Fenster."))
        << "\n\n";
    WriteOptions(out, false, 16, translate);
    out << '\n'
        << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine", "Ein Bild oder eine Wertetabelle ohne "
                                                     "Fenster, für Arbeitsblätter und Skripte:"))
        << '\n';
    WriteOptions(out, true, 20, translate);
    out << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine", "Namen für --show: curvature (bis A), "
                                                     "fullcurvature, results, tangent, circle,\n"
                                                     "normal, inflections, gaps."))
        << "\n  vellorind --render worksheet.pdf --formula 'X^3-X' --show curvature,circle\n\n"
        << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "Ohne --lang ist alles, was ohne Fenster ausgegeben oder "
                                      "gezeichnet wird,\n"
                                      "englisch, wenn die erste gesetzte der Variablen LANGUAGE, "
                                      "LC_ALL, LC_MESSAGES\n"
                                      "und LANG Englisch nennt, sonst deutsch; das Fenster "
                                      "behält die in ihm gewählte\n"
                                      "Sprache."))
        << '\n'
        << HelpText(translate, QT_TRANSLATE_NOOP("CommandLine",
                                                 "Qt nimmt seine Einstellungen aus der Umgebung, "
                                                 "zum Beispiel QT_QPA_PLATFORM."))
        << '\n';
}

bool Draws(TAction action) {
    return action == TAction::Render || action == TAction::Table;
}

bool AsksForHelpOrVersion(TAction action) {
    return action == TAction::ShowHelp || action == TAction::ShowVersion;
}

// What the arguments ask, read to the end: the first complaint is kept, and so is the last of
// --help and --version, which win over everything else on the line.
struct TReading {
    TCommandLine CommandLine;
    TComplaint Complaint;
    std::optional<TAction> HelpOrVersion;
    int Modes = 0; // --render and --table given
    bool DescribesDrawing = false;

    void Complain(TMessage complaint) {
        if (!Complaint) Complaint = std::move(complaint);
    }

    void Apply(const TOption& option, std::string_view value) {
        const TAction before = CommandLine.Action;
        if (TComplaint complaint = option.Apply(CommandLine, value))
            Complain(std::move(*complaint));
        if (AsksForHelpOrVersion(CommandLine.Action)) {
            HelpOrVersion = CommandLine.Action;
            CommandLine.Action = before;
        }
        if (option.Name == "--render" || option.Name == "--table") ++Modes;
        DescribesDrawing = DescribesDrawing || IsDrawingOption(option);
    }

    // A refused line keeps its --lang: the complaint is told in that language.
    TCommandLine Result() {
        if (HelpOrVersion) return {*HelpOrVersion, {}, CommandLine.Render, CommandLine.Language};
        if (!Complaint && Modes > 1)
            Complain(Said(QT_TRANSLATE_NOOP("CommandLine", "--render und --table gehen nicht "
                                                           "zusammen: ein Bild oder eine "
                                                           "Tabelle je Aufruf")));
        if (!Complaint && DescribesDrawing && !Draws(CommandLine.Action))
            Complain(Said(QT_TRANSLATE_NOOP("CommandLine",
                                            "die Optionen eines Bildes brauchen --render oder "
                                            "--table")));
        if (Complaint) return {TAction::Refuse, std::move(*Complaint), {}, CommandLine.Language};
        return CommandLine;
    }
};

} // namespace

TCommandLine ParseCommandLine(std::span<const std::string> args) {
    TReading reading;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TOption* option = FindOption(args[i]);
        if (!option) {
            reading.Complain(UnknownArgument(args[i]));
            continue;
        }
        std::string_view value;
        if (TakesValue(*option)) {
            if (i + 1 == args.size()) {
                reading.Complain(Said(QT_TRANSLATE_NOOP("CommandLine", "%1 braucht einen Wert"),
                                      {std::string(option->Name)}));
                break;
            }
            value = args[++i];
        }
        reading.Apply(*option, value);
    }
    return reading.Result();
}

std::optional<int> AnswerCommandLine(const TCommandLine& commandLine, std::ostream& out,
                                     std::ostream& err, TTranslate translate) {
    switch (commandLine.Action) {
    case TAction::Start:
    case TAction::Render:
    case TAction::Table: return std::nullopt;
    case TAction::ShowHelp: WriteHelp(out, translate); break;
    case TAction::ShowVersion: out << "vellorind " << VellorindVersion << '\n'; break;
    case TAction::Refuse:
        err << "vellorind: " << translate(commandLine.Complaint) << '\n'
            << translate(Said(QT_TRANSLATE_NOOP(
                   "CommandLine", "„vellorind --help“ liefert weitere Informationen.")))
            << '\n';
        return 2;
    }
    if (out.flush()) return 0;
    err << "vellorind: "
        << translate(
               Said(QT_TRANSLATE_NOOP("CommandLine", "die Ausgabe kann nicht geschrieben werden")))
        << '\n';
    return 1;
}
