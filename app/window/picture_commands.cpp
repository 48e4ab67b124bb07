/*
 * Takes the shown plot and its value table out of the window. The constructor adds the commands to
 * the Extras menu, so the window's ExtrasMenu must exist by then. Saving and printing ask in
 * dialogs first and pass the answers to a step that needs none, while copying runs at once. Files,
 * paper and the clipboard's SVG are all drawn from the window's ShownPicture. The value table is
 * finished later and reports through TableSaved; its errors and those of a saved picture end in
 * Complain, which stays silent on an empty text.
 */
#include "picture_commands.h"

#include "extras_menu.h"
#include "file_names.h"
#include "paint_box.h"
#include "pass/value_table.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"
#include "settings.h"
#include "table_export.h"
#include "window/main_window.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <array>

namespace {

// The choices of the save dialog: the filter names what the file becomes.
struct TPictureChoice {
    const char* Filter; // German
    TPictureFormat Format;
    double Scale; // of a PNG; 0: as on the screen
};

// QT_TRANSLATE_NOOP only marks the texts; tr() translates them when the dialog opens, so the table
// does not depend on the language at start. Three entries share Png and differ in Scale, so the
// format alone does not identify a choice.
const std::array PictureChoices = {
    TPictureChoice{
        QT_TRANSLATE_NOOP("TPictureCommands", "PNG-Bild, wie auf dem Bildschirm (*.png)"),
        TPictureFormat::Png, 0},
    TPictureChoice{QT_TRANSLATE_NOOP("TPictureCommands", "PNG-Bild, doppelte Größe (*.png)"),
                   TPictureFormat::Png, 2},
    TPictureChoice{QT_TRANSLATE_NOOP("TPictureCommands", "PNG-Bild, vierfache Größe (*.png)"),
                   TPictureFormat::Png, 4},
    TPictureChoice{QT_TRANSLATE_NOOP("TPictureCommands", "SVG-Grafik (*.svg)"), TPictureFormat::Svg,
                   1},
    TPictureChoice{QT_TRANSLATE_NOOP("TPictureCommands", "PDF-Dokument (*.pdf)"),
                   TPictureFormat::Pdf, 1},
};

const QString FolderKey = QStringLiteral("export/folder");

QString Extension(TPictureFormat format) {
    switch (format) {
    case TPictureFormat::Png: return QStringLiteral("png");
    case TPictureFormat::Svg: return QStringLiteral("svg");
    case TPictureFormat::Pdf: return QStringLiteral("pdf");
    }
    return {};
}

} // namespace

void PrintPicture(const TPlotPicture& picture, QPrinter& printer) {
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = ToQSize(picture.Size);
    // An empty picture would make the divisions below divide by zero.
    if (size.isEmpty()) return;
    // The smaller ratio makes both sides fit: a picture of 800 by 600 on a page of 4800 by 6600
    // gives 6 and 11, so it is drawn six times as large, 4800 by 3600.
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    // Half of the space left over goes before the picture, in the example 0 across and 1500 down.
    // The shift must come before the scaling, or it would be scaled too.
    painter.translate((page.width() - size.width() * scale) / 2,
                      (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    PaintPicture(picture, painter);
}

TPictureCommands::TPictureCommands(TFInter& window) : QObject(&window), window_(window) {
    TExtrasMenu& menu = *window.ExtrasMenu;
    connect(
        menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Bild speichern…"), Qt::CTRL | Qt::Key_S),
        &QAction::triggered, this, &TPictureCommands::AskAndSavePicture);
    connect(menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Bild kopieren"),
                            Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            &QAction::triggered, this, &TPictureCommands::CopyPicture);
    connect(menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Drucken…"), Qt::CTRL | Qt::Key_P),
            &QAction::triggered, this, &TPictureCommands::AskAndPrint);
    connect(menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Wertetabelle speichern…")),
            &QAction::triggered, this, &TPictureCommands::AskAndSaveValueTable);
    // Listens to its own signal, so a table started directly through SaveValueTableAs reports its
    // errors as well.
    connect(this, &TPictureCommands::TableSaved, this,
            [this](const QString& error) { Complain(tr("Wertetabelle speichern"), error); });
}

QString TPictureCommands::SavePictureAs(const QString& fileName, TPictureFormat format,
                                        double scale) const {
    const double screenScale = window_.PaintBox1->devicePixelRatioF();
    return SavePicture(window_.ShownPicture, fileName, format, scale == 0 ? screenScale : scale);
}

void TPictureCommands::CopyPicture() const {
    auto* data = new QMimeData; // the clipboard takes it over
    // Both forms go into one object, because a second setMimeData would replace the first; the
    // program that pastes picks the one it can use.
    data->setImageData(window_.OffscreenBitmap);
    data->setData(QStringLiteral("image/svg+xml"), PictureSvg(window_.ShownPicture));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TPictureCommands::SaveValueTableAs(const QString& fileName, std::optional<double> step) {
    auto* table =
        new TTableExport(window_, window_.Evaluator(), window_.PassInputs(), step, fileName);
    // Connected only after construction, so the export must not emit Finished from its
    // constructor.
    connect(table, &TTableExport::Finished, this, &TPictureCommands::TableSaved);
}

void TPictureCommands::AskAndSavePicture() {
    QStringList filters;
    for (const TPictureChoice& choice : PictureChoices)
        filters << tr(choice.Filter);
    QString chosen;
    const QString fileName =
        AskFileName(tr("Bild speichern"), filters.join(QStringLiteral(";;")), &chosen);
    if (fileName.isEmpty()) return;
    // The filters were added in the order of PictureChoices, so their index fits both. A filter
    // that is not found gives -1, which becomes 0, the PNG as on the screen.
    const TPictureChoice& choice =
        PictureChoices[static_cast<std::size_t>(std::max<qsizetype>(filters.indexOf(chosen), 0))];
    const QString named =
        ConfirmedSaveName(window_, tr("Bild speichern"), fileName, Extension(choice.Format));
    if (named.isEmpty()) return;
    // The final name decides the format where PictureFormatOf recognises it, and the chosen filter
    // otherwise. The scale comes from the filter in either case.
    const TPictureFormat format = PictureFormatOf(named).value_or(choice.Format);
    Complain(tr("Bild speichern"), SavePictureAs(named, format, choice.Scale));
}

void TPictureCommands::AskAndPrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintPicture(window_.ShownPicture, printer);
}

void TPictureCommands::AskAndSaveValueTable() {
    bool given = false;
    const QString step = QInputDialog::getText(
        &window_, tr("Wertetabelle speichern"),
        tr("Schrittweite in x (leer: jede Spalte des Bildes):"), QLineEdit::Normal, {}, &given);
    // Tells Cancel from an empty answer, which is valid and leaves stepWidth without a value.
    if (!given) return;
    std::optional<double> stepWidth;
    if (!step.trimmed().isEmpty()) {
        bool number = false;
        stepWidth = QString(step).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        if (!number || !(*stepWidth > 0)) {
            Complain(tr("Wertetabelle speichern"),
                     tr("Die Schrittweite muss eine Zahl größer als 0 sein."));
            return;
        }
    }
    // A step the table cannot be made whole with is refused before a file is asked for.
    const std::string fault = ValueTableFault(window_.PassInputs(), stepWidth);
    if (!fault.empty()) {
        Complain(tr("Wertetabelle speichern"), QString::fromStdString(fault));
        return;
    }
    QString chosen;
    const QString fileName =
        AskFileName(tr("Wertetabelle speichern"), tr("CSV-Tabelle (*.csv)"), &chosen);
    if (fileName.isEmpty()) return;
    const QString named =
        ConfirmedSaveName(window_, tr("Wertetabelle speichern"), fileName, QStringLiteral("csv"));
    if (!named.isEmpty()) SaveValueTableAs(named, stepWidth);
}

// The dialog opens in the folder of the last file saved, and remembers the new one.
QString TPictureCommands::AskFileName(const QString& title, const QString& filters,
                                      QString* chosen) {
    QSettings settings = VellorindSettings();
    const QString folder = settings.value(FolderKey).toString();
    // Qt's own dialog speaks the window's language; a desktop's would speak the desktop's.
    // Whether to replace a file is asked once the name has its extension.
    const QString fileName = QFileDialog::getSaveFileName(&window_, title, folder, filters, chosen,
                                                          QFileDialog::DontUseNativeDialog |
                                                              QFileDialog::DontConfirmOverwrite);
    // Pictures and value tables share this folder; a cancelled dialog leaves it as it was.
    if (!fileName.isEmpty()) settings.setValue(FolderKey, QFileInfo(fileName).absolutePath());
    return fileName;
}

void TPictureCommands::Complain(const QString& title, const QString& error) const {
    if (!error.isEmpty()) QMessageBox::warning(&window_, title, error);
}
