/*
 * Draws a frame around the focused control of one window while the focus travels by keyboard. An
 * event filter on the whole application feeds it: FocusIn picks the target and the way the focus
 * came, and later moves, resizes, shows, hides or losses of focus queue a fresh look. Both paths
 * end in Follow, which alone decides whether the ring shows and where.
 */
#include "focus_ring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

constexpr int RingWidth = 2;

// Only the ring itself belongs to the widget: the control beneath it takes clicks and shows.
class TFocusRing : public QWidget {
  public:
    explicit TFocusRing(QWidget* window) : QWidget(window), window_(window) {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        // Filtering the application rather than single controls covers those created later too.
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            FocusMoved(qobject_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event));
        } else if (Moves(event->type()) && target_ != nullptr) {
            // The target or a panel that holds it; the layout is done once the event is.
            const auto* widget = qobject_cast<const QWidget*>(watched);
            // The ring's own moves match neither case, so placing it does not set off another
            // round.
            if (widget != nullptr && (widget == target_ || widget->isAncestorOf(target_)))
                FollowSoon();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), RingWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path; insetting by half its width, 1 pixel, keeps the whole
        // stroke inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0,
                                                 -RingWidth / 2.0));
    }

  private:
    static bool Moves(QEvent::Type type) {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
               type == QEvent::Hide || type == QEvent::FocusOut;
    }

    void FollowSoon() {
        // One queued call serves a burst of events, such as a layout moving many panels.
        if (followPending_) return;
        followPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before Follow, so that an event during it can queue another look.
                followPending_ = false;
                Follow();
            },
            Qt::QueuedConnection);
    }

    void FocusMoved(QWidget* widget, const QFocusEvent* event) {
        // Null when the receiver is no widget; focus in another window leaves the target as it
        // was.
        if (widget == nullptr || widget->window() != window_) return;
        target_ = widget;
        switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason: keyboard_ = true; break;
        case Qt::MouseFocusReason: keyboard_ = false; break;
        default: break; // a window coming back or a programmatic move keeps the last way
        }
        Follow();
    }

    // Around the target, just outside it, and above everything else of the window.
    void Follow() {
        // After a FocusOut without a new target in this window, hasFocus fails here and the ring
        // goes.
        if (!keyboard_ || target_ == nullptr || !target_->isVisible() || !target_->hasFocus()) {
            hide();
            return;
        }
        // A control of 100 by 24 at (10, 20) gets a ring of 104 by 28 at (8, 18).
        const QRect around(target_->mapTo(window_, QPoint(0, 0)), target_->size());
        const QRect ring = around.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth);
        setGeometry(ring);
        // Cuts out the middle and leaves a frame 2 pixels wide; it needs the size set just before.
        setMask(QRegion(rect()).subtracted(
            QRegion(rect().adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth))));
        raise();
        show();
    }

    QWidget* window_;
    // Becomes null when the control is deleted, which the queued Follow checks.
    QPointer<QWidget> target_;
    bool keyboard_ = false;
    bool followPending_ = false;
};

} // namespace

// The window owns the ring as its child and deletes it.
void ShowKeyboardFocus(QWidget* window) {
    new TFocusRing(window);
}
