#include "lesson_files.h"

#include "files/file_reading.h"
#include "lesson/lesson_file.h"
#include "qtgraph/file_fault_text.h"
#include "window/translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <string>
#include <string_view>

// A step keeps what the window's view may be, and reads no more.
static_assert(LeastZoom == MinZoom && MostZoom == MaxZoom && MostCentre == CentreLimit);

namespace {

QString CannotOpen(const QString& fileName, const QString& why) {
    return QCoreApplication::translate("LessonFile",
                                       "Die Lektion „%1“ kann nicht geöffnet werden: %2")
        .arg(QFileInfo(fileName).fileName(), why);
}

// The file's bytes, at most one more than a lesson may have, so that the reader refuses it.
// A pipe or a device is refused unread: it would hold the program until something is written.
std::optional<QByteArray> LessonBytes(const QString& fileName, QString& why) {
    const TFileBytes read =
        ReadRegularFile(QFile::encodeName(fileName).toStdString(), MostLessonBytes + 1);
    if (read.Fault != 0) {
        why = FileFaultReason(read.Fault);
        return std::nullopt;
    }
    return QByteArray::fromStdString(read.Bytes);
}

} // namespace

std::variant<TLessonFile, QString> ReadLessonFile(const QString& fileName) {
    QString why;
    const std::optional<QByteArray> bytes = LessonBytes(fileName, why);
    if (!bytes) return CannotOpen(fileName, why);
    std::string text = bytes->toStdString();
    TLessonReading reading = ReadLesson(text);
    if (const auto* error = std::get_if<TLessonError>(&reading)) {
        const QString line = QCoreApplication::translate("LessonFile", "Zeile %1: %2")
                                 .arg(QString::number(error->Line),
                                      QString::fromStdString(TranslatedMessage(error->Message)));
        return CannotOpen(fileName, line);
    }
    return TLessonFile{std::move(text), std::move(std::get<TLesson>(reading))};
}

std::optional<TPlotView> PlotViewOf(const TLessonStep& step) {
    if (!step.ZoomAndPan || !step.View) return std::nullopt;
    return TPlotView{step.View->Zoom, step.View->CentreX, step.View->CentreY};
}

std::optional<TLessonView> LessonViewOf(const std::optional<TPlotView>& view) {
    if (!view) return std::nullopt;
    return TLessonView{view->Zoom, view->CentreX, view->CentreY};
}
