/*
 * A white widget that passes its painter to the handler set last, or fills itself white without
 * one.
 */
#include "paint_box.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Qt does not clear the area before painting now, so the handler must cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetPaintHandler(TPaintHandler handler) {
    paint_ = std::move(handler);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (paint_) {
        paint_(painter);
    } else {
        painter.fillRect(rect(), Qt::white);
    }
}
