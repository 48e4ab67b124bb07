#pragma once
// A timer driven by its interval alone: 0 stops it, anything else runs it at that period.

#include <QTimer>

class TIntervalTimer : public QTimer {
    Q_OBJECT
  public:
    explicit TIntervalTimer(QObject* parent, const QString& name);

    void SetInterval(int milliseconds);
    // 0 while stopped.
    int Interval() const { return isActive() ? interval() : 0; }
};
