/*
 * Draws every marker, up to the array's last slot, as a dot centred on its point and then the
 * letter, shifting only the column by PlotOffsetX.
 */
#include "point_markers.h"

#include <QChar>
#include <algorithm>

void DrawPointMarkers(TPlotContext& context) {
    TPictureRecorder& canvas = context.Canvas;
    const TPlotRunState& state = context.RunState;
    const int last = std::min(state.LastPointIndex, PointCapacity - 1);
    for (int i = 1; i <= last; ++i) {
        const int x = state.Points[i].x + state.PlotOffsetX;
        const int y = state.Points[i].y;
        canvas.SetBrush(Qt::red);
        canvas.SetPen(Qt::black);
        canvas.Ellipse(x - 4, y - 4, x + 5, y + 5);
        canvas.SetBrush(Qt::white);
        // Point 1 gives 65, "A"; point 27 would give "[".
        canvas.TextOut({x + 4, y + 4}, QString(QChar(64 + i)));
    }
}
