#include "interval_timer.h"

TIntervalTimer::TIntervalTimer(QObject* parent, const QString& name) : QTimer(parent) {
    setObjectName(name);
    // Delays of a few milliseconds are meant as given, not rounded up to a coarse slot.
    setTimerType(Qt::PreciseTimer);
}

void TIntervalTimer::SetInterval(int milliseconds) {
    if (milliseconds <= 0) {
        stop();
    } else {
        start(milliseconds);
    }
}
