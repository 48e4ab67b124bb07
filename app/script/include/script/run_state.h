#pragma once
// The variables of one run, shared by the window, its configuration script, the handlers and
// the animation. A drawing pass gets a copy of what it needs and reports where it placed A.
// Nothing here outlives the program.

#include "layers/pass_inputs.h"
#include "pass/point_drag.h"

#include <string>
#include <vector>

using TScriptLines = std::vector<std::string>;

struct TRunState {
    // The points the mouse can grab, as the last pass placed A and B, and the drag under way.
    TPlotRunState Plot;
    TDragState Drag;

    int ProgramNumber = 0; // the script section applied; 3 once the window is created
    TScriptLines ScriptLines;
    int ScriptCursor = 0;     // index of the next script line to read
    std::string AppliedTitle; // title whose section was applied last
    TScriptLines TitleList;   // program titles of the script header, sorted
    int TitleIndex = 0;

    bool Updating = false; // set while the configuration runs: slider handlers stay quiet
    double ScaleFactor = 0;

    int TrackPos1 = 0;
    int TrackPos2 = 0;
    int TrackPos3 = 0;
    int TrackPos4 = 0;
    int TrackPos6 = 0;
    int TrackPos7 = 0;
    int TrackPos8 = 0;

    int StepWidth = 1;
    bool GridShown = false;
    bool GraphPaperShown = false;
    bool AxesShown = false;
    bool AnimationRunning = false;
    bool AnimationForward = true;

    // A length of the 400 x 400 reference square in pixels at the current ScaleFactor.
    int Scaled(int n) const;
};
