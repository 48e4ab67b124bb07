#include "point_markers.h"

#include "layers/presentation.h"

#include <QString>

void DrawMarkerOfA(TPlotContext& context) {
    TPictureRecorder& canvas = context.Canvas;
    const int x = context.Placement.A.x + context.Placement.PlotOffsetX;
    const int y = context.Placement.A.y;
    canvas.SetBrush(Qt::red);
    canvas.SetPen(Qt::black);
    const int radius = Enlarged(context.Inputs, 4);
    canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
    canvas.SetBrush(Qt::white);
    canvas.TextOut({x + radius, y + radius}, QStringLiteral("A"));
}
