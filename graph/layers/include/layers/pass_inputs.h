#pragma once
// What a drawing pass is made from (what the window's controls or the command line ask for,
// in a plain record), what it gives back, and where it takes the values of f from.

#include "layers/plot_points.h"
#include "layers/plot_view.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a pass draws, as the window's controls or the command line set it.
struct TPassInputs {
    std::string Formula;             // text of E1, Windows-1252
    std::u32string Typed;            // the same as typed, one character for each byte, for messages
    int TrackPos1 = 0;               // abscissa of A in 1/50 units
    bool CurvatureShown = false;     // the curvature from the left edge to A (CB1)
    bool FullCurvatureShown = false; // the curvature over the whole width (CB2)
    bool ResultsShown = false;       // the readouts at A (CB3)
    bool TangentShown = false;       // the tangent at A (CB4)
    bool GridShown = false;
    bool GraphPaperShown = false;
    bool AxesShown = false;
    // The extras, beyond the plot of the program's design; all off draws exactly that plot.
    bool OsculatingCircleShown = false; // the circle that fits the graph best at A
    bool NormalShown = false;           // the line through A perpendicular to the tangent
    bool CurvaturePointsShown = false;  // inflection points and vertices
    bool GapsShown = false;             // no graph, curvature or tangent where f fails
    bool Presentation = false;          // wider lines, larger marks and texts for a projector
    int Width = 0;                      // size of PaintBox1, all of P12 but the value table
    int Height = 0;
    double ScaleFactor = 1;
    std::optional<TPlotView> View; // zoomed or panned by the user; nothing: the design's view
    // Between the whole part and the decimals of the numbers written: ',' in German, '.' in
    // English, whose words the installed translator gives.
    char DecimalMark = ',';

    bool operator==(const TPassInputs&) const = default;
};

// What a pass found beyond its picture.
struct TPassReport {
    std::string Diagnosis; // what is wrong with the formula, in UTF-8; empty if nothing
    // The marks drawn, in world coordinates: where f'' changes sign, and where kappa' = 0.
    std::vector<double> InflectionX;
    std::vector<double> VertexX;
};

// Where a pass put the plot and the points A and B, in the plot's pixels: all the window
// keeps of a finished pass beyond its picture.
struct TPassPlacement {
    int PlotOffsetX = 0;
    TPlotPoint A;
    TPlotPoint B; // one column right of A, or 0,02 units in a view of the user's own
    TPlotMapping Map;
};

// Value of a formula text at an abscissa; EvaluateFormula in the program.
using TFormulaEvaluator = std::function<double(std::string_view, double)>;

// How the graph and the curvature obtain their values of f: every evaluation in the order
// the drawing prescribes, or each abscissa once, which a formula without side effects allows.
enum class TSampling { InOrder, ReuseValues };
