#include "paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held still arrive, for the cursor over the plot's points.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TPaintBox::SetPaintHandler(TPaintHandler handler) {
    paint_ = std::move(handler);
}

void TPaintBox::SetKeyHandler(TKeyHandler handler) {
    key_ = std::move(handler);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (paint_) {
        paint_(painter);
    } else {
        painter.fillRect(rect(), Qt::white);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->position().toPoint());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->position().toPoint());
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    if (!key_ || !key_(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}
