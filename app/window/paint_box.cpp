/*
 * Passes painting and keys to handlers set from outside and turns mouse, wheel and pinch input
 * into signals. A press stores its modifiers before MouseDown goes out, so a slot can read them
 * through PressModifiers. Until a paint handler is set the box paints itself white.
 */
#include "paint_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Qt then does not clear the background first, so whoever paints has to cover the whole box.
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
    pressModifiers_ = event->modifiers();
    emit MouseDown(event->button(), event->position().toPoint());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->button(), event->position().toPoint());
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    // A key the handler does not take goes to QWidget, which lets it travel on to the parent.
    if (!key_ || !key_(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

// A notch is 120 eighths of a degree; touchpads send parts of one.
void TPaintBox::wheelEvent(QWheelEvent* event) {
    // An angle of 60 gives half a step, -240 gives -2.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0) emit Wheel(event->position(), steps);
    event->accept();
}

bool TPaintBox::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is the change of scale, so 0.05 becomes a factor of 1.05.
            emit Pinch(gesture->position(), 1 + gesture->value());
            return true;
        }
    }
    return QWidget::event(event);
}
