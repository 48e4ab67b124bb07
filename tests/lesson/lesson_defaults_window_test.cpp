// What a step leaves out against the window at its first start: a lesson whose step names
// only its formula shows what the built-in configuration shows. The formula box must also
// hold the longest formula a lesson takes.
#include "extras_menu.h"
#include "lesson/lesson.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(LessonDefaults, AreTheWindowAtItsFirstStart) {
    TFInter window;
    // Shown and given its pending events first, so that what the window sets up on its way to the
    // screen is done before its state is read.
    window.show();
    QApplication::processEvents();
    // Holds the member defaults a lesson step starts from; a default changed here or in the window
    // alone makes a comparison below fail.
    const TLessonStep defaults;
    EXPECT_EQ(window.RunState.TrackPos1, defaults.TrackPos1);
    EXPECT_EQ(window.CB1->isChecked(), defaults.CurvatureShown);
    EXPECT_EQ(window.CB2->isChecked(), defaults.FullCurvatureShown);
    EXPECT_EQ(window.CB3->isChecked(), defaults.ResultsShown);
    EXPECT_EQ(window.CB4->isChecked(), defaults.TangentShown);
    EXPECT_EQ(window.Rx1->value(), defaults.Delay);
    EXPECT_EQ(window.rx2->value(), defaults.StepWidth);
    // The step width stands both in the box and in the run state, and both must start at the
    // default.
    EXPECT_EQ(window.RunState.StepWidth, defaults.StepWidth);
    EXPECT_EQ(window.RunState.GridShown, defaults.GridShown);
    EXPECT_EQ(window.RunState.GraphPaperShown, defaults.GraphPaperShown);
    EXPECT_EQ(window.RunState.AxesShown, defaults.AxesShown);
    const TExtras& extras = window.ExtrasMenu->Extras();
    EXPECT_EQ(extras.OsculatingCircle, defaults.OsculatingCircle);
    EXPECT_EQ(extras.Normal, defaults.Normal);
    EXPECT_EQ(extras.CurvaturePoints, defaults.CurvaturePoints);
    EXPECT_EQ(extras.Gaps, defaults.Gaps);
    EXPECT_EQ(extras.Presentation, defaults.Presentation);
    EXPECT_EQ(extras.ZoomAndPan, defaults.ZoomAndPan);
    EXPECT_EQ(extras.ValueTable, defaults.ValueTable);
    EXPECT_EQ(window.LessonStepShown().View, defaults.View);
}

// The limits the lesson reader checks against must be those of the controls, or a step could be
// accepted that its control cannot hold. The window is not shown here: the limits must stand once
// it is constructed.
TEST(LessonDefaults, TheControlsHoldWhatAStepTakes) {
    TFInter window;
    EXPECT_EQ(window.E1->maxLength(), MostFormulaCharacters);
    EXPECT_EQ(window.Rx1->minimum(), LeastDelay);
    EXPECT_EQ(window.Rx1->maximum(), MostDelay);
    EXPECT_EQ(window.rx2->minimum(), LeastStepWidth);
    EXPECT_EQ(window.rx2->maximum(), MostStepWidth);
    EXPECT_EQ(window.TB1->Min(), LeastTrackPos);
    EXPECT_EQ(window.TB1->Max(), MostTrackPos);
}

} // namespace
