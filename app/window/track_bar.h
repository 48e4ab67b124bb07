#pragma once
// A horizontal track bar with the classic rules: a minimum above the maximum or a maximum
// below the minimum is ignored, positions are held within the range, ticks are drawn every
// Frequency units, the page size is 5 and Changed fires only when the position changes.

#include <QSlider>

class TTrackBar : public QSlider {
    Q_OBJECT
  public:
    TTrackBar(QWidget* parent, const QString& name);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    int Frequency() const { return tickInterval(); }

    void SetMin(int minimum);
    void SetMax(int maximum);
    void SetPosition(int position);
    void SetFrequency(int frequency);

  signals:
    void Changed();
};
