/*
 * Sets up the flat tool button and paints the glyphs for it in code, so that no image files are
 * needed. The two grids share GridOfLines and differ in line count, spacing and colour; the axes
 * are drawn separately.
 */
#include "speed_button.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap GridOfLines(int verticals, int horizontals, int spacing, const QColor& color) {
    QPixmap glyph(17, 17);
    glyph.fill(Qt::white);
    QPainter painter(&glyph);
    painter.setPen(color);
    const int left = (17 - (verticals - 1) * spacing) / 2;
    const int top = (17 - (horizontals - 1) * spacing) / 2;
    const int right = left + (verticals - 1) * spacing;
    const int bottom = top + (horizontals - 1) * spacing;
    for (int i = 0; i < verticals; ++i) {
        painter.drawLine(left + i * spacing, top, left + i * spacing, bottom);
    }
    for (int i = 0; i < horizontals; ++i) {
        painter.drawLine(left, top + i * spacing, right, top + i * spacing);
    }
    return glyph;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, const QPixmap& glyph)
    : QToolButton(parent) {
    setObjectName(name);
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setIcon(QIcon(glyph));
    // The glyphs differ in size, 17 and 20 pixels, so each button takes its own glyph's.
    setIconSize(glyph.size());
}

QPixmap GraphPaperGlyph() {
    return GridOfLines(4, 5, 3, QColor(128, 128, 0));
}

QPixmap GridGlyph() {
    return GridOfLines(3, 3, 5, Qt::black);
}

QPixmap AxesGlyph() {
    QPixmap glyph(20, 20);
    glyph.fill(QColor(192, 192, 192));
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    painter.drawLine(2, 10, 18, 10);
    painter.drawLine(16, 8, 18, 10);
    painter.drawLine(16, 12, 18, 10);
    painter.drawLine(10, 18, 10, 2);
    painter.drawLine(8, 4, 10, 2);
    painter.drawLine(12, 4, 10, 2);
    QPainterPath curve(QPointF(2, 16));
    curve.cubicTo(QPointF(9, 17), QPointF(11, 3), QPointF(18, 4));
    painter.setPen(QPen(Qt::blue, 1.5));
    // Switched on only now, so that the straight axes stay sharp and just the curve is smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPath(curve);
    return glyph;
}
