#pragma once
// The keys of the plot once it has the focus: they move A as TB1's own keys would, step
// through an open lesson, and start or stop the animation.

#include <QAbstractSlider>
#include <Qt>

struct TPlotKey {
    enum class TKind { None, Slider, PreviousStep, NextStep, Animation };
    TKind Kind = TKind::None;
    QAbstractSlider::SliderAction Slide = QAbstractSlider::SliderNoAction; // for Slider

    bool operator==(const TPlotKey&) const = default;
};

// What `key` with `modifiers` does on the plot; PgUp and PgDn step through the lesson while
// one is open and page TB1 otherwise.
TPlotKey PlotKey(int key, Qt::KeyboardModifiers modifiers, bool lessonOpen);
