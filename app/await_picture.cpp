/*
 * Waits in a nested event loop until the window has no picture pending or the timeout passes,
 * holding back Timer1's signals meanwhile, and returns whether the picture came.
 */
#include "await_picture.h"

#include "interval_timer.h"
#include "main_window.h"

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
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return !window.PicturePending();
}
