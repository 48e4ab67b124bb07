/*
 * Starts or restarts the timer for a positive period; zero or less stops it.
 */
#include "interval_timer.h"

TIntervalTimer::TIntervalTimer(QObject* parent, const QString& name) : QTimer(parent) {
    setObjectName(name);
}

void TIntervalTimer::SetInterval(int milliseconds) {
    if (milliseconds <= 0) {
        stop();
    } else {
        start(milliseconds);
    }
}
