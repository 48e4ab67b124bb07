/*
 * Writes the text of --help, translated piece by piece as it goes out. The option lists come from
 * the same table that the parser reads, walked twice: first for the general options, then for
 * those of a drawing. The fixed paragraphs around them are German source texts that the translate
 * function turns into the language of the run.
 */
#include "command_line_help.h"

#include "command_line_options.h"
#include "format/translation_mark.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// A text of the help in the language of the run.
std::string HelpText(TTranslate translate, const char* text) {
    // The text passed in must be marked with QT_TRANSLATE_NOOP where it is written, since Qt's
    // tools collect texts from such marks and cannot see them through this pointer.
    return translate(Said(text));
}

constexpr std::string_view Indent = "  ";

// "-h, --help" or "    --size BxH", padded to `width` so that the help texts line up, and at
// least two blanks wide; names that fill the column put the help text on the next line.
std::string OptionColumn(const TOption& option, std::size_t width, TTranslate translate) {
    std::string names = option.ShortName.empty() ? "    " : std::string(option.ShortName) + ", ";
    names += option.Name;
    if (ValueCount(option) > 0) {
        names += ' ';
        // The placeholder is translated as well, so the width of a name has to be measured
        // afterwards and can differ between languages.
        names += HelpText(translate, option.Value);
    }
    // "    --view XMIN XMAX YMIN YMAX" has 30 characters and overflows a column of 20. Its help
    // text then starts on a new line after 22 blanks, the indent of 2 plus the column, which puts
    // it under the others.
    if (names.size() >= width) return names + '\n' + std::string(Indent.size() + width, ' ');
    names.resize(std::max(width, names.size() + 2), ' ');
    return names;
}

// Picks the options whose IsDrawingOption equals `drawing` and keeps the order of the table. An
// option added there appears in one of the two lists by itself.
void WriteOptions(std::ostream& out, bool drawing, std::size_t width, TTranslate translate) {
    for (const TOption& option : CommandLineOptions()) {
        if (IsDrawingOption(option) == drawing)
            out << Indent << OptionColumn(option, width, translate)
                << HelpText(translate, option.Help) << '\n';
    }
}

} // namespace

void WriteHelp(std::ostream& out, TTranslate translate) {
    // The joined literals form one source text, and that text is the key to its translation:
    // changing a single character here detaches the translation until it is updated too. The line
    // breaks between paragraphs are written outside the texts, so a translator need not keep them.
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
    // This column is wider than the 16 of the general options because the drawing options have
    // longer names and values.
    WriteOptions(out, true, 20, translate);
    out << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine", "Namen für --show: curvature (bis A), "
                                                     "fullcurvature, results, tangent, circle,\n"
                                                     "normal, inflections, gaps, presentation."))
        << '\n'
        << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "Zahlen mit Dezimalpunkt oder Dezimalkomma, wie in Formeln: "
                                      "0.5 oder 0,5.\n"
                                      "--step gilt nur für --table; --position, --scale, --show, "
                                      "--grid, --paper,\n"
                                      "--plain, --no-axes und --view nur für --render."))
        << "\n  vellorind --render worksheet.pdf --formula 'X^3-X' --show curvature,circle\n"
        << HelpText(translate,
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "Eine Datei wird ganz oder gar nicht ersetzt; "
                                      "/dev/stdout, /dev/fd/N, Pipes und\n"
                                      "Geräte werden direkt beschrieben: --table /dev/stdout >> "
                                      "log.csv hängt an."))
        << "\n\n"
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
