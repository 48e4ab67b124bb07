/*
 * Turns a fault number into a message: a table pairs common errno values, and the negative
 * NotRegularFile, with German sentences marked for translation. A number that the table lacks
 * falls back to the text of strerror.
 */
#include "files/file_faults.h"

#include "format/translation_mark.h"

#include <cerrno>
#include <cstring>

namespace {

struct TFaultText {
    TFileFault Fault;
    const char* Text;
};

// The reasons a user meets when saving or opening, each in the words of the program's texts.
constexpr TFaultText FaultTexts[] = {
    {NotRegularFile, QT_TRANSLATE_NOOP("FileFault", "Das ist keine gewöhnliche Datei")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileFault", "Der Datenträger ist voll")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileFault", "Das Speicherkontingent ist erschöpft")},
    {EFBIG, QT_TRANSLATE_NOOP("FileFault", "Die Datei ist zu groß")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileFault", "Der Dateiname ist zu lang")},
    {EIO, QT_TRANSLATE_NOOP("FileFault", "Ein- oder Ausgabefehler des Datenträgers")},
    {ELOOP, QT_TRANSLATE_NOOP("FileFault", "Zu viele Ebenen symbolischer Verknüpfungen")},
    {EACCES, QT_TRANSLATE_NOOP("FileFault", "Keine Berechtigung")},
    {EPERM, QT_TRANSLATE_NOOP("FileFault", "Die Aktion ist nicht erlaubt")},
    {EROFS, QT_TRANSLATE_NOOP("FileFault", "Der Datenträger ist schreibgeschützt")},
    {ENOENT, QT_TRANSLATE_NOOP("FileFault", "Die Datei oder der Ordner existiert nicht")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileFault", "Ein Teil des Pfads ist kein Ordner")},
    {EISDIR, QT_TRANSLATE_NOOP("FileFault", "Das ist ein Ordner")},
    {EBADF, QT_TRANSLATE_NOOP("FileFault", "Der Kanal ist nicht zum Schreiben geöffnet")},
    {EPIPE, QT_TRANSLATE_NOOP("FileFault", "Der Leser der Pipe ist beendet")},
    {EMFILE, QT_TRANSLATE_NOOP("FileFault", "Zu viele offene Dateien")},
    {ENFILE, QT_TRANSLATE_NOOP("FileFault", "Zu viele offene Dateien")},
    {ENOMEM, QT_TRANSLATE_NOOP("FileFault", "Nicht genug Speicher")},
};

} // namespace

TMessage FileFaultText(TFileFault fault) {
    // The first match wins, so a second entry for the same number would never be reached. EMFILE
    // and ENFILE share a sentence but need an entry each, because the search compares numbers.
    for (const TFaultText& known : FaultTexts)
        if (known.Fault == fault) return {"FileFault", known.Text, {}};
    // The system's text is the argument of a bare %1 and not the template itself, since it is no
    // marked sentence that a translation could be found for.
    return {"FileFault", "%1", {std::strerror(fault)}};
}
