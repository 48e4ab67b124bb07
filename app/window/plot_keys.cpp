#include "plot_keys.h"

#include <array>

namespace {

using TKind = TPlotKey::TKind;

struct TKeyRule {
    int Key;
    bool Shift;
    TPlotKey Action;
    TPlotKey InLesson; // when a lesson is open; None keeps Action
};

constexpr TPlotKey Slide(QAbstractSlider::SliderAction action) {
    return {TKind::Slider, action};
}

// TB1 is horizontal: Right and PgUp move A to the right, as on the slider itself.
constexpr std::array KeyRules{
    TKeyRule{Qt::Key_Left, false, Slide(QAbstractSlider::SliderSingleStepSub), {}},
    TKeyRule{Qt::Key_Right, false, Slide(QAbstractSlider::SliderSingleStepAdd), {}},
    TKeyRule{Qt::Key_Left, true, Slide(QAbstractSlider::SliderPageStepSub), {}},
    TKeyRule{Qt::Key_Right, true, Slide(QAbstractSlider::SliderPageStepAdd), {}},
    TKeyRule{Qt::Key_PageDown, false, Slide(QAbstractSlider::SliderPageStepSub), {TKind::NextStep}},
    TKeyRule{
        Qt::Key_PageUp, false, Slide(QAbstractSlider::SliderPageStepAdd), {TKind::PreviousStep}},
    TKeyRule{Qt::Key_Home, false, Slide(QAbstractSlider::SliderToMinimum), {}},
    TKeyRule{Qt::Key_End, false, Slide(QAbstractSlider::SliderToMaximum), {}},
    TKeyRule{Qt::Key_Space, false, {TKind::Animation}, {}},
};

} // namespace

TPlotKey PlotKey(int key, Qt::KeyboardModifiers modifiers, bool lessonOpen) {
    // The keypad's flag says where the key is, not what it means.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held != Qt::NoModifier && held != Qt::ShiftModifier) return {};
    const bool shift = held == Qt::ShiftModifier;
    for (const TKeyRule& rule : KeyRules) {
        if (rule.Key != key || rule.Shift != shift) continue;
        return lessonOpen && rule.InLesson.Kind != TKind::None ? rule.InLesson : rule.Action;
    }
    return {};
}
