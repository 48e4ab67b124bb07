#include "qtgraph/picture_files.h"

#include "files/file_saving.h"
#include "format/quoted_text.h"
#include "qtgraph/file_fault_text.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <optional>
#include <string_view>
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

// The file's bytes, made in memory: the encoders of Qt drop or half report the errors of the
// device they write to, so the file itself is written by SaveFile, which checks every byte.
std::optional<QByteArray> PictureBytes(const TPlotPicture& picture, TPictureFormat format,
                                       double scale) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    switch (format) {
    case TPictureFormat::Png: {
        const QImage image = PictureImage(picture, scale);
        made = !image.isNull() && image.save(&buffer, "PNG");
        break;
    }
    case TPictureFormat::Svg: made = WriteSvg(picture, buffer); break;
    case TPictureFormat::Pdf: made = WritePdf(picture, buffer); break;
    }
    if (!made) return std::nullopt;
    return buffer.data();
}

QString CannotWrite(const QString& fileName, const QString& why) {
    return QCoreApplication::translate("PictureFiles",
                                       "Die Datei „%1“ kann nicht geschrieben werden: %2")
        .arg(QString::fromStdString(Escaped(QFileInfo(fileName).fileName().toStdString())), why);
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
    const std::optional<QByteArray> bytes = PictureBytes(picture, format, scale);
    if (!bytes)
        return CannotWrite(fileName, QCoreApplication::translate(
                                         "PictureFiles", "Das Bild lässt sich nicht erzeugen"));
    return SaveBytes(*bytes, fileName);
}

QString SaveBytes(const QByteArray& bytes, const QString& fileName) {
    const TFileFault fault =
        SaveFile(QFile::encodeName(fileName).toStdString(),
                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return fault == 0 ? QString() : CannotWrite(fileName, FileFaultReason(fault));
}
