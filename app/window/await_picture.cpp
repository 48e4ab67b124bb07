#include "await_picture.h"

#include "interval_timer.h"
#include "window/main_window.h"

#include <QEventLoop>
#include <QSignalBlocker>
#include <QTimer>

bool AwaitPicture(const TFInter& window, int timeoutMs) {
    if (!window.PicturePending()) return true;
    const QSignalBlocker quietTimer(window.Timer1);
    QEventLoop loop;
    QObject::connect(&window, &TFInter::PictureShown, &loop, [&] {
        if (!window.PicturePending()) loop.quit();
    });
    // A timer of its own: a single shot would live on, with its timer, until it fired.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    loop.exec();
    return !window.PicturePending();
}
