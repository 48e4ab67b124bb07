#include "focus_order.h"

#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

// Where a control keeps its own focus policy while it has none for being cut off.
constexpr char HeldPolicy[] = "vellorindHeldFocusPolicy";

// The part of `widget` that every widget up to `window` shows, in window coordinates.
QRect ShownPart(const QWidget* widget, const QWidget* window) {
    QRect part = widget->rect();
    for (const QWidget* child = widget; child != window; child = child->parentWidget()) {
        part = part.translated(child->pos()) & child->parentWidget()->rect();
    }
    return part;
}

// Panels cut controls off at the bottom, which leaves nothing of a row to read; a control
// somewhat wider than its panel (CB4 reaches past the control column) only loses margin.
bool IsShown(const QWidget* widget, const QWidget* window) {
    if (!widget->isVisibleTo(window)) return false;
    const QRect part = ShownPart(widget, window);
    return !part.isEmpty() && part.height() == widget->height() &&
           2 * part.width() >= widget->width();
}

// The control's own policy, held or not; one set while it was held is its own from then on.
Qt::FocusPolicy OwnPolicy(const QWidget* widget) {
    const QVariant held = widget->property(HeldPolicy);
    if (!held.isValid() || widget->focusPolicy() != Qt::NoFocus) return widget->focusPolicy();
    return static_cast<Qt::FocusPolicy>(held.toInt());
}

void FollowShown(QWidget* widget, bool shown) {
    const Qt::FocusPolicy own = OwnPolicy(widget);
    const bool hold = !shown && own != Qt::NoFocus;
    const QVariant held = hold ? QVariant(static_cast<int>(own)) : QVariant();
    if (widget->property(HeldPolicy) != held) widget->setProperty(HeldPolicy, held);
    // Setting a policy passes it on to the focus proxy, which may have one of its own.
    if (const Qt::FocusPolicy policy = hold ? Qt::NoFocus : own; widget->focusPolicy() != policy) {
        widget->setFocusPolicy(policy);
    }
}

// The next control in the focus chain that Tab would reach, or none.
QWidget* NextTabStop(QWidget* from, const QWidget* window) {
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
            next->isVisibleTo(window) && window->isAncestorOf(next) && !next->isWindow()) {
            return next;
        }
    }
    return nullptr;
}

class TFocusGuard : public QObject {
  public:
    explicit TFocusGuard(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Watch(QWidget* widget);
    void Schedule();
    void Refresh();
    void MoveFocusOffCutControl();

    QWidget* window_;
    bool pending_ = false;
};

TFocusGuard::TFocusGuard(QWidget* window) : QObject(window), window_(window) {
    Watch(window);
    Schedule();
}

void TFocusGuard::Watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TFocusGuard::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            Watch(static_cast<QWidget*>(child));
        }
        Schedule();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: Schedule(); break;
    // A key may be a Tab, or text for the focused control: both need the chain as it is now.
    // The window looks for the key's receiver after the shortcut override, so a key for a
    // control just cut off reaches the control the focus moved on to.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (pending_) Refresh();
        break;
    default: break;
    }
    return false;
}

// A layout moves many widgets one by one; the chain is renewed once they all stand.
void TFocusGuard::Schedule() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (pending_) Refresh();
    });
}

void TFocusGuard::Refresh() {
    pending_ = false;
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        // Menus and other windows of their own keep their focus.
        if (widget->window() == window_) FollowShown(widget, IsShown(widget, window_));
    }
    MoveFocusOffCutControl();
}

void TFocusGuard::MoveFocusOffCutControl() {
    QWidget* focus = window_->focusWidget();
    if (focus == nullptr || IsShown(focus, window_)) return;
    if (QWidget* next = NextTabStop(focus, window_)) {
        next->setFocus(Qt::TabFocusReason);
    } else {
        focus->clearFocus();
    }
}

} // namespace

void KeepFocusOnShownControls(QWidget* window) {
    new TFocusGuard(window);
}
