#include "window_frame_hints.h"

#include "x11_properties.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
constexpr std::uint32_t FunctionResize = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t FunctionMaximize = 1U << 4;
constexpr std::uint32_t FunctionClose = 1U << 5;
constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationResizeHandle = 1U << 2;
constexpr std::uint32_t DecorationTitle = 1U << 3;
constexpr std::uint32_t DecorationMenu = 1U << 4;
constexpr std::uint32_t DecorationMaximize = 1U << 6;

constexpr std::array<std::uint32_t, 5> MotifHints(bool resizable) {
    const std::uint32_t resize = resizable ? FunctionResize : 0;
    const std::uint32_t handle = resizable ? DecorationResizeHandle : 0;
    return {
        HintsFunctions | HintsDecorations, FunctionMove | FunctionMaximize | FunctionClose | resize,
        DecorationBorder | DecorationTitle | DecorationMenu | DecorationMaximize | handle, 0, 0};
}

// Qt writes its hints when it creates the native window, and a window is created again
// whenever its flags change, always before it is shown; the show event comes after that
// and before the window is mapped, so the window manager reads the design's hints. It lists
// what it then allows in a property of the window, and renews the list on every change.
class TDesignFrame : public QObject, public QAbstractNativeEventFilter {
  public:
    TDesignFrame(QWidget* window, QSize designSize, xcb_connection_t* connection);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void WriteHints();
    bool IsAllowedActionsChange(const void* message) const;
    void FollowAllowedActions();

    QWidget* window_;
    QSize designSize_;
    xcb_connection_t* connection_;
    xcb_atom_t motifHints_;
    xcb_atom_t allowedActions_;
    xcb_atom_t resizeAction_;
    std::array<xcb_atom_t, 2> maximizeActions_;
    // Set once the window manager showed that it would not maximize a window it may not
    // resize, or that it resizes it anyway.
    bool resizable_ = false;
};

TDesignFrame::TDesignFrame(QWidget* window, QSize designSize, xcb_connection_t* connection)
    : QObject(window), window_(window), designSize_(designSize), connection_(connection),
      motifHints_(InternAtom(connection, "_MOTIF_WM_HINTS")),
      allowedActions_(InternAtom(connection, "_NET_WM_ALLOWED_ACTIONS")),
      resizeAction_(InternAtom(connection, "_NET_WM_ACTION_RESIZE")),
      maximizeActions_{InternAtom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ"),
                       InternAtom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")} {
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TDesignFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) WriteHints();
    return false;
}

bool TDesignFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!resizable_ && eventType == "xcb_generic_event_t" && IsAllowedActionsChange(message)) {
        FollowAllowedActions();
    }
    return false;
}

void TDesignFrame::WriteHints() {
    WriteProperty(connection_, static_cast<xcb_window_t>(window_->winId()), motifHints_,
                  motifHints_, MotifHints(resizable_));
}

bool TDesignFrame::IsAllowedActionsChange(const void* message) const {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    return change->window == window_->internalWinId() && change->atom == allowedActions_;
}

void TDesignFrame::FollowAllowedActions() {
    const std::vector<xcb_atom_t> actions = ReadAtoms(
        connection_, static_cast<xcb_window_t>(window_->internalWinId()), allowedActions_);
    // A window manager takes the list away when it lets go of the window.
    if (actions.empty()) return;
    const auto allows = [&actions](xcb_atom_t action) {
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    };
    const bool maximizes = std::all_of(maximizeActions_.begin(), maximizeActions_.end(), allows);
    if (maximizes && !allows(resizeAction_)) return;
    resizable_ = true;
    window_->setMinimumSize(designSize_);
    if (!maximizes) WriteHints();
}

} // namespace

// The offscreen platform answers for X11 too, without a connection of its windows.
void KeepDesignFrame(QWidget* window, QSize designSize) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr) {
        new TDesignFrame(window, designSize, x11->connection());
    }
}
