/*
 * Paints a two-part button and turns a held left mouse button into a series of clicks. The press
 * picks the part and starts the timer; Repeat then keeps it going until the release stops it.
 */
#include "spin_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// Since y grows downwards, direction 1 puts the base below the tip and the arrow points up; -1
// points it down.
void DrawArrow(QPainter& painter, QPoint tip, int direction) {
    const QPolygon arrow({tip, tip + QPoint(-3, 3 * direction), tip + QPoint(3, 3 * direction)});
    painter.drawPolygon(arrow);
}

} // namespace

TSpinButton::TSpinButton(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    connect(&repeat_, &QTimer::timeout, this, &TSpinButton::Repeat);
}

// Multiplied out to avoid division, in 64 bits against overflow. The diagonal counts as lower: in
// a 20 x 20 button, (10, 10) gives 400 < 400, which is false.
bool TSpinButton::InUpperPart(const QPoint& point) const {
    // Above the diagonal from (0, height) to (width, 0).
    return static_cast<long long>(point.x()) * height() +
               static_cast<long long>(point.y()) * width() <
           static_cast<long long>(width()) * height();
}

void TSpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), QColor(240, 240, 240));
    painter.setPen(Qt::gray);
    painter.drawRect(box);
    painter.drawLine(box.bottomLeft(), box.topRight());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    DrawArrow(painter, QPoint(width() / 3, height() / 6), 1);
    DrawArrow(painter, QPoint(width() * 2 / 3, height() * 5 / 6), -1);
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Fixed at the press, so the repeats keep their direction when the pointer crosses the
    // diagonal.
    upperHeld_ = InUpperPart(event->position().toPoint());
    repeat_.start(FirstRepeatDelay);
    Click();
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) repeat_.stop();
}

void TSpinButton::Repeat() {
    // Replaces the longer first delay with the shorter interval.
    repeat_.start(RepeatInterval);
    Click();
}

void TSpinButton::Click() {
    if (upperHeld_) {
        emit TopClick();
    } else {
        emit BottomClick();
    }
}
