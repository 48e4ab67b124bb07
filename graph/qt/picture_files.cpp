#include "qtgraph/picture_files.h"

#include "format/quoted_text.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <variant>

namespace {

// One unit of the painter is a pixel of the plot, at the screen's usual 96 dots per inch.
constexpr int PixelsPerInch = 96;

// XML allows tab, line feed, carriage return and the characters from U+0020 on, but neither
// U+FFFE, U+FFFF nor halves of surrogate pairs: the others show as "?".
QString XmlText(const QString& text) {
    QString allowed = text;
    for (qsizetype i = 0; i < allowed.size(); ++i) {
        const QChar c = allowed[i];
        const bool pair =
            c.isHighSurrogate() && i + 1 < allowed.size() && allowed[i + 1].isLowSurrogate();
        if (pair) {
            ++i;
            continue;
        }
        const char16_t code = c.unicode();
        const bool control = code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r';
        if (control || c.isSurrogate() || code == 0xFFFE || code == 0xFFFF) allowed[i] = u'?';
    }
    return allowed;
}

// The picture with every text as XML may hold it.
TPlotPicture WithXmlTexts(TPlotPicture picture) {
    for (TDrawStep& step : picture.Steps)
        if (auto* text = std::get_if<TText>(&step))
            text->Text = XmlText(QString::fromStdString(text->Text)).toStdString();
    return picture;
}

bool WriteSvg(const TPlotPicture& shown, QIODevice& device) {
    const TPlotPicture picture = WithXmlTexts(shown);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(ToQSize(picture.Size));
    generator.setViewBox(QRect(QPoint(0, 0), ToQSize(picture.Size)));
    generator.setResolution(PixelsPerInch);
    generator.setTitle(QStringLiteral("Vellorind"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    PaintPicture(picture, painter);
    return painter.end();
}

// One page the size of the plot.
bool WritePdf(const TPlotPicture& picture, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setResolution(PixelsPerInch);
    writer.setPageSize(
        QPageSize(QSizeF(ToQSize(picture.Size)) * 72.0 / PixelsPerInch, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Vellorind"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    PaintPicture(picture, painter);
    return painter.end();
}

bool WritePicture(const TPlotPicture& picture, TPictureFormat format, double scale,
                  QIODevice& device) {
    switch (format) {
    case TPictureFormat::Png: {
        const QImage image = PictureImage(picture, scale);
        return !image.isNull() && image.save(&device, "PNG");
    }
    case TPictureFormat::Svg: return WriteSvg(picture, device);
    case TPictureFormat::Pdf: return WritePdf(picture, device);
    }
    return false;
}

QString CannotWrite(const QString& fileName, const QString& why) {
    return QCoreApplication::translate("PictureFiles",
                                       "Die Datei „%1“ kann nicht geschrieben werden: %2")
        .arg(QString::fromStdString(Escaped(QFileInfo(fileName).fileName().toStdString())), why);
}

// A pipe or a device is written into as it is: replacing it by a regular file would take it
// from whatever reads it.
bool IsSpecialFile(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile() && !info.isDir();
}

template <typename TWrite>
QString WriteInto(const QString& fileName, const TWrite& write) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(fileName, file.errorString());
    if (!write(file) || !file.flush()) return CannotWrite(fileName, file.errorString());
    return {};
}

// Why a write failed, before cancelling overwrites it; a full disk in the user's words.
QString WhyNot(const QFileDevice& file) {
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("PictureFiles",
                                           "Auf dem Datenträger ist kein Platz mehr");
    return file.errorString();
}

// Every byte is flushed and checked before the file takes the old one's place: a write error
// may show only then, and the rename would otherwise put a short file in place.
template <typename TWrite>
QString SaveWith(const QString& fileName, const TWrite& write) {
    if (IsSpecialFile(fileName)) return WriteInto(fileName, write);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return CannotWrite(fileName, WhyNot(file));
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = WhyNot(file);
        file.cancelWriting();
        return CannotWrite(fileName, why);
    }
    if (!file.commit()) return CannotWrite(fileName, WhyNot(file));
    return {};
}

} // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) return TPictureFormat::Png;
    if (suffix == QLatin1String("svg")) return TPictureFormat::Svg;
    if (suffix == QLatin1String("pdf")) return TPictureFormat::Pdf;
    return std::nullopt;
}

QByteArray PictureSvg(const TPlotPicture& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteSvg(picture, buffer);
    return buffer.data();
}

QString SavePicture(const TPlotPicture& picture, const QString& fileName, TPictureFormat format,
                    double scale) {
    return SaveWith(
        fileName, [&](QIODevice& device) { return WritePicture(picture, format, scale, device); });
}

QString SaveBytes(const QByteArray& bytes, const QString& fileName) {
    return SaveWith(fileName,
                    [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}
