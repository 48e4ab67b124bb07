#include "point_markers.h"

#include <QString>

void DrawMarkerOfA(TPlotContext& context) {
    TPictureRecorder& canvas = context.Canvas;
    const int x = context.Placement.A.x + context.Placement.PlotOffsetX;
    const int y = context.Placement.A.y;
    canvas.SetBrush(Qt::red);
    canvas.SetPen(Qt::black);
    canvas.Ellipse(x - 4, y - 4, x + 5, y + 5);
    canvas.SetBrush(Qt::white);
    canvas.TextOut({x + 4, y + 4}, QStringLiteral("A"));
}
