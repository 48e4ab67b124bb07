#pragma once
// A lesson: the steps a teacher prepares, each a state of the window to show in turn. Plain
// values, without Qt, so that the file, its tests and its fuzzer need no window.

#include <optional>
#include <string>
#include <vector>

// The ranges of the controls a step sets: TB1 (A at x = TrackPos1 / 50), Rx1 and rx2.
inline constexpr int LeastTrackPos = -500;
inline constexpr int MostTrackPos = 500;
inline constexpr int LeastDelay = 1;
inline constexpr int MostDelay = 50;
inline constexpr int LeastStepWidth = 0;
inline constexpr int MostStepWidth = 20;

// The most a formula box E1 holds, counted in UTF-16 code units as a QLineEdit counts them:
// Qt's default maximum length, which the box keeps. A longer formula would come back cut.
inline constexpr int MostFormulaCharacters = 32767;

// The limits of a view of the plot: its scale over the design's 50 pixels per unit, and how far
// its middle lies from the origin on either axis.
inline constexpr double LeastZoom = 1e-3;
inline constexpr double MostZoom = 1e3;
inline constexpr double MostCentre = 1e6;

// The part of the plane the plot shows once the user zooms or pans: the scale, and the world
// point at the plot's middle.
struct TLessonView {
    double Zoom = 1;
    double CentreX = 0;
    double CentreY = 0;

    bool operator==(const TLessonView&) const = default;
};

// One state of the window. Apart from the formula, which every step names, the members start
// as the built-in configuration starts the window.
struct TLessonStep {
    std::string Formula; // the text of E1, UTF-8
    int TrackPos1 = 0;
    bool CurvatureShown = true;      // CB1
    bool FullCurvatureShown = false; // CB2
    bool ResultsShown = false;       // CB3
    bool TangentShown = false;       // CB4
    int Delay = 1;                   // of the animation, Rx1
    int StepWidth = 1;               // of the animation, rx2
    bool GridShown = false;
    bool GraphPaperShown = true;
    bool AxesShown = true;
    // The extras of the Extras menu.
    bool OsculatingCircle = false;
    bool Normal = false;
    bool CurvaturePoints = false;
    bool Gaps = false;
    bool Presentation = false; // the plot for a projector
    bool ZoomAndPan = false;
    bool ValueTable = false; // the panel of the value table
    // The view while ZoomAndPan is on; nothing: the design's.
    std::optional<TLessonView> View;

    bool operator==(const TLessonStep&) const = default;
};

struct TLesson {
    std::string Name; // UTF-8
    std::vector<TLessonStep> Steps;

    bool operator==(const TLesson&) const = default;
};
