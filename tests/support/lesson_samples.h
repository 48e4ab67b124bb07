#pragma once
// A step of a lesson with every member away from its default, for the tests of lesson files
// and of the window that shows and saves them.

#include "lesson/lesson.h"

inline TLessonStep EveryMemberChanged() {
    return {.Formula = "X^3-X",
            .TrackPos1 = -40,
            .CurvatureShown = false,
            .FullCurvatureShown = true,
            .ResultsShown = true,
            .TangentShown = true,
            .Delay = 50,
            .StepWidth = 0,
            .GridShown = true,
            .GraphPaperShown = false,
            .AxesShown = false,
            .OsculatingCircle = true,
            .Normal = true,
            .CurvaturePoints = true,
            .Gaps = true,
            .Presentation = true,
            .ZoomAndPan = true,
            .ValueTable = true,
            .View = TLessonView{.Zoom = 2.5, .CentreX = -1.25, .CentreY = 0.75}};
}
