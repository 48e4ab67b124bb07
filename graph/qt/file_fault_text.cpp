/*
 * Translates the message template before its arguments go in, since a filled text would match no
 * translation.
 */
#include "qtgraph/file_fault_text.h"

#include <QCoreApplication>

QString FileFaultReason(TFileFault fault) {
    const TMessage text = FileFaultText(fault);
    const QString translated = QCoreApplication::translate(text.Context, text.Template);
    return QString::fromStdString(FilledTemplate(translated.toStdString(), text.Arguments));
}
