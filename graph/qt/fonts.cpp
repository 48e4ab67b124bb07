/*
 * Builds the fonts with sizes in pixels, so a text's height does not depend on the device's dots
 * per inch.
 */
#include "qtgraph/fonts.h"

#include "qtgraph/qt_values.h"

#include <QStringList>

QFont VerdanaFont(int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    // Guides Qt's substitute when neither family is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont ToQFont(const TPlotFont& font) {
    return VerdanaFont(font.PixelSize, font.Bold, font.Italic);
}
