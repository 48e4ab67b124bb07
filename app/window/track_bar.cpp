/*
 * Sets up a QSlider from 0 to 10 and passes its value changes on as Changed.
 */
#include "track_bar.h"

TTrackBar::TTrackBar(QWidget* parent, const QString& name) : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setRange(0, 10);
    setPageStep(5);
    setSingleStep(1);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    connect(this, &QSlider::valueChanged, this, &TTrackBar::Changed);
}

void TTrackBar::SetMin(int minimum) {
    // QSlider itself would push the maximum up to a larger minimum, so such a call is dropped
    // here.
    if (minimum <= maximum()) setMinimum(minimum);
}

void TTrackBar::SetMax(int maximum) {
    if (maximum >= minimum()) setMaximum(maximum);
}

void TTrackBar::SetPosition(int position) {
    setValue(position);
}

void TTrackBar::SetFrequency(int frequency) {
    setTickInterval(frequency);
}
