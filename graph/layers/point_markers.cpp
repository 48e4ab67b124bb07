/*
 * Draws the dot and letter of A from the placement, which must be filled in beforehand.
 */
#include "point_markers.h"

#include "layers/presentation.h"

void DrawMarkerOfA(TPlotContext& context) {
    TPictureRecorder& canvas = context.Canvas;
    // A.x counts from PlotOffsetX, whereas A.y already counts from the top.
    const int x = context.Placement.A.x + context.Placement.PlotOffsetX;
    const int y = context.Placement.A.y;
    canvas.SetBrush(TColour{255, 0, 0});
    canvas.SetPen(Black);
    const int radius = Enlarged(context.Inputs, 4);
    canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    canvas.SetBrush(White);
    canvas.TextOut({x + radius, y + radius}, "A");
}
