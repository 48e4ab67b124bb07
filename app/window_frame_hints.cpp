#include "window_frame_hints.h"

#include "x11_properties.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>

namespace {

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t FunctionMaximize = 1U << 4;
constexpr std::uint32_t FunctionClose = 1U << 5;
constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationTitle = 1U << 3;
constexpr std::uint32_t DecorationMenu = 1U << 4;
constexpr std::uint32_t DecorationMaximize = 1U << 6;

constexpr std::array<std::uint32_t, 5> DesignHints{
    HintsFunctions | HintsDecorations, FunctionMove | FunctionMaximize | FunctionClose,
    DecorationBorder | DecorationTitle | DecorationMenu | DecorationMaximize, 0, 0};

// Qt writes its hints when it creates the native window, and a window is created again
// whenever its flags change, always before it is shown; the show event comes after that
// and before the window is mapped, so the window manager reads the design's hints.
class TDesignFrame : public QObject {
  public:
    TDesignFrame(QWidget* window, xcb_connection_t* connection)
        : QObject(window), window_(window), connection_(connection),
          motifHints_(InternAtom(connection, "_MOTIF_WM_HINTS")) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            WriteProperty(connection_, static_cast<xcb_window_t>(window_->winId()), motifHints_,
                          motifHints_, DesignHints);
        }
        return false;
    }

  private:
    QWidget* window_;
    xcb_connection_t* connection_;
    xcb_atom_t motifHints_;
};

} // namespace

// The offscreen platform answers for X11 too, without a connection of its windows.
void KeepDesignFrame(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr) {
        new TDesignFrame(window, x11->connection());
    }
}
