#pragma once
// A timer driven by its interval alone: 0 stops it, anything else runs it at that period.
// Ticks that fall due while the user-interface thread is busy (a long drawing pass) are not
// queued: the timer fires once when the thread is free and then keeps its period from there.

#include <QTimer>

class TIntervalTimer : public QTimer {
    Q_OBJECT
  public:
    explicit TIntervalTimer(QObject* parent, const QString& name);

    void SetInterval(int milliseconds);
    // 0 while stopped.
    int Interval() const { return isActive() ? interval() : 0; }
};
