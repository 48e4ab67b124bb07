#include "script/builtin_script.h"

#include "format/translation_mark.h"

// The texts the window shows are marked for translation, which the window looks up as it applies
// them; directives, numbers, the formula and its "Y =" are no texts of a language. The texts keep
// to ASCII, which reads the same in the script's Windows-1252 and in the translation's UTF-8.
const TScriptLines& BuiltInScript() {
    static const TScriptLines script{
        "[",
        QT_TRANSLATE_NOOP("Script", "Vellorind"),
        "[3",
        "110111010010",
        "#1",
        "500",
        "-500",
        "50",
        "0",
        QT_TRANSLATE_NOOP("Script", "Punkt A: x ="),
        "#13",
        "27",
        "Y =",
        "X*SIN(X+1)",
        QT_TRANSLATE_NOOP("Script", "von"),
        "0",
        QT_TRANSLATE_NOOP("Script", "bis"),
        "2",
        "#5",
        QT_TRANSLATE_NOOP("Script", "Vellorind"),
        "78",
        "#6",
        QT_TRANSLATE_NOOP("Script", "volle Funktion"),
        "#7",
        QT_TRANSLATE_NOOP("Script", "Ergebnisse"),
        "#8",
        QT_TRANSLATE_NOOP("Script", "Tangente"),
        "#C1",
        "#M",
        "#L2",
        "1.0",
        "#Sa",
        "#H",
        "885",
        "[",
        QT_TRANSLATE_NOOP("Script", "Vellorind einer Funktion"),
        " ",
        QT_TRANSLATE_NOOP("Script", "Darzustellende Funktion nach \"Y =\" eintragen."),
        QT_TRANSLATE_NOOP("Script", "Lage der Abszisse des Tangentenpunktes am Rollbalken "
                                    "festlegen oder mittels Maus verschieben."),
        " ",
        QT_TRANSLATE_NOOP("Script", "Hinweis: Keine unstetigen Funktionen verwenden!"),
        "[#]",
    };
    return script;
}
