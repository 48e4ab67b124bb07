/*
 * Paints the white ground and two kinds of line grid beneath the plot. In the design's view the
 * lines are counted in whole pixels from a phase derived from OriginRow; in a user's view they lie
 * at multiples of the tick steps and go through context.Map. The line helpers draw with whatever
 * pen is set, so callers choose it first and put black back at the end. ClearCanvas has to run
 * before the grids, since its filled rectangle covers the whole plot.
 */
#include "layers/plot_background.h"

#include "format/pixel_clamp.h"
#include "layers/coordinates.h"
#include "layers/ticks.h"
#include "view_axes.h"

#include <vector>

namespace {

constexpr TColour GridColor{192, 192, 192};
constexpr TColour PaperFineColor{192, 255, 255};
constexpr TColour PaperCoarseColor{128, 255, 255};

// First line position of both grids: OriginRow reduced by 50 while it is positive, so that
// lines at phase + k * spacing pass through the origin.
int GridPhase(int originRow) {
    // Computes the repeated subtraction in one step, with a result from -49 to 0: 230 gives 29 -
    // 49 = -20, so lines fall on 30, 80 and on to 230, and 200 gives 0. An origin at or above the
    // top edge is returned as it is.
    if (originRow <= 0) return originRow;
    return (originRow - 1) % PixelsPerUnit - (PixelsPerUnit - 1);
}

// Lines at phase + spacing * a, a = 1, 2, ...: the first always, the next while it fits.
void VerticalLines(TPlotContext& context, int phase, int spacing) {
    std::vector<int> columns;
    for (int a = 1;; ++a) {
        columns.push_back(phase + spacing * a);
        // Tests the next line, not the current one, so a line exactly at W is still drawn: phase
        // 0, spacing 50 and W = 400 end at 400.
        if (phase + spacing * (a + 1) > context.W) break;
    }
    context.Canvas.VerticalLines(columns, 1, context.H);
}

void HorizontalLines(TPlotContext& context, int phase, int spacing) {
    for (int b = 1;; ++b) {
        const int row = phase + spacing * b;
        context.Canvas.MoveTo({1, row});
        context.Canvas.LineTo({context.W, row});
        if (phase + spacing * (b + 1) > context.H) break;
    }
}

// Lines at the multiples of the steps across a view of the user's own.
void ViewLines(TPlotContext& context, double stepX, double stepY) {
    const TPlotMapping& map = context.Map;
    std::vector<int> columns;
    for (const double x : Multiples(map.WorldX(0), map.WorldX(context.W), stepX))
        columns.push_back(ClampRound(map.Column(x)));
    context.Canvas.VerticalLines(columns, 1, context.H);
    // Rows grow downwards, so the bottom row H gives the lower bound of the y range and row 0 the
    // upper one.
    for (const double y : Multiples(map.WorldY(context.H), map.WorldY(0), stepY)) {
        const int row = ClampRound(map.Row(y));
        context.Canvas.MoveTo({1, row});
        context.Canvas.LineTo({context.W, row});
    }
}

void DrawViewGrid(TPlotContext& context) {
    const TViewTicks ticks = ViewTicks(context);
    context.Canvas.SetPen(GridColor, TPenStyle::Dotted);
    ViewLines(context, ticks.StepX, ticks.StepY);
    context.Canvas.SetPen(Black);
}

void DrawViewGraphPaper(TPlotContext& context) {
    const TViewTicks ticks = ViewTicks(context);
    context.Canvas.SetPen(PaperFineColor);
    ViewLines(context, PaperStep(ticks.StepX), PaperStep(ticks.StepY));
    // Coarse lines come second because each falls on a fine line, whose colour it must cover.
    context.Canvas.SetPen(PaperCoarseColor);
    ViewLines(context, ticks.StepX, ticks.StepY);
    context.Canvas.SetPen(Black);
}

} // namespace

void ClearCanvas(TPlotContext& context) {
    context.Canvas.SetBrush(White);
    context.Canvas.SetPen(Black);
    // One pixel beyond the plot on each side, so the black outline stays out of sight and only the
    // white filling shows.
    context.Canvas.Rectangle(-1, -1, context.W + 1, context.H + 1);
}

TPlotFont PlotFont() {
    return {.PixelSize = 13}; // 10 points at 96 dots per inch
}

void DrawGrid(TPlotContext& context) {
    if (!context.Map.IsDesigned()) {
        DrawViewGrid(context);
        return;
    }
    const int phase = GridPhase(context.OriginRow);
    context.Canvas.SetPen(GridColor, TPenStyle::Dotted);
    // The row phase serves for columns too, because the origin column differs from OriginRow by a
    // multiple of 50.
    VerticalLines(context, phase, PixelsPerUnit);
    HorizontalLines(context, phase, PixelsPerUnit);
    context.Canvas.SetPen(Black);
}

void DrawGraphPaper(TPlotContext& context) {
    if (!context.Map.IsDesigned()) {
        DrawViewGraphPaper(context);
        return;
    }
    const int phase = GridPhase(context.OriginRow);
    context.Canvas.SetPen(PaperFineColor);
    VerticalLines(context, phase, 10);
    context.Canvas.SetPen(PaperCoarseColor);
    VerticalLines(context, phase, PixelsPerUnit);
    context.Canvas.SetPen(PaperFineColor);
    HorizontalLines(context, phase, 10);
    context.Canvas.SetPen(PaperCoarseColor);
    HorizontalLines(context, phase, PixelsPerUnit);
    context.Canvas.SetPen(Black);
}
