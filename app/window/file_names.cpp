/*
 * Turns the name typed in a save dialog into the path to write, asking before an existing file is
 * replaced. An empty result means that nothing may be written.
 */
#include "file_names.h"

#include "format/save_target.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

QString ConfirmedSaveName(QWidget& parent, const QString& title, const QString& fileName,
                          const QString& extension) {
    // SaveTarget works on bytes in the file system's encoding, so the name is encoded here and the
    // path decoded again below.
    const TSaveTarget target =
        SaveTarget(QFile::encodeName(fileName).toStdString(), extension.toStdString());
    const QString path = QFile::decodeName(QByteArray::fromStdString(target.Path));
    if (!target.AskFirst) return path;
    QMessageBox question(QMessageBox::Question, title,
                         QCoreApplication::translate("SaveFileName",
                                                     "Die Datei „%1“ gibt es schon. Soll sie "
                                                     "ersetzt werden?")
                             .arg(QFileInfo(path).fileName()),
                         QMessageBox::NoButton, &parent);
    QPushButton* replace = question.addButton(
        QCoreApplication::translate("SaveFileName", "Ersetzen"), QMessageBox::AcceptRole);
    // "Abbrechen" is the default, so a hasty Return keeps the existing file.
    question.setDefaultButton(question.addButton(
        QCoreApplication::translate("SaveFileName", "Abbrechen"), QMessageBox::RejectRole));
    question.exec();
    // Closing the box by Escape counts as declining too.
    return question.clickedButton() == replace ? path : QString();
}
