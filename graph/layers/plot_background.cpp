#include "layers/plot_background.h"

#include "layers/coordinates.h"
#include "picture/fonts.h"

#include <vector>

namespace {

const QColor GridColor(192, 192, 192);
const QColor PaperFineColor(192, 255, 255);
const QColor PaperCoarseColor(128, 255, 255);

// First line position of both grids: OriginRow reduced by 50 while it is positive, so that
// lines at phase + k * spacing pass through the origin.
int GridPhase(int originRow) {
    if (originRow <= 0) return originRow;
    return (originRow - 1) % PixelsPerUnit - (PixelsPerUnit - 1);
}

// Lines at phase + spacing * a, a = 1, 2, ...: the first always, the next while it fits.
void VerticalLines(TPlotContext& context, int phase, int spacing) {
    std::vector<int> columns;
    for (int a = 1;; ++a) {
        columns.push_back(phase + spacing * a);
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

} // namespace

void ClearCanvas(TPlotContext& context) {
    context.Canvas.SetBrush(Qt::white);
    context.Canvas.SetPen(Qt::black);
    context.Canvas.Rectangle(-1, -1, context.W + 1, context.H + 1);
}

QFont PlotFont() {
    return VerdanaFont(13); // 10 points at 96 dots per inch
}

void DrawGrid(TPlotContext& context) {
    const int phase = GridPhase(context.OriginRow);
    context.Canvas.SetPen(GridColor, TPenStyle::Dotted);
    VerticalLines(context, phase, PixelsPerUnit);
    HorizontalLines(context, phase, PixelsPerUnit);
    context.Canvas.SetPen(Qt::black);
}

void DrawGraphPaper(TPlotContext& context) {
    const int phase = GridPhase(context.OriginRow);
    context.Canvas.SetPen(PaperFineColor);
    VerticalLines(context, phase, 10);
    context.Canvas.SetPen(PaperCoarseColor);
    VerticalLines(context, phase, PixelsPerUnit);
    context.Canvas.SetPen(PaperFineColor);
    HorizontalLines(context, phase, 10);
    context.Canvas.SetPen(PaperCoarseColor);
    HorizontalLines(context, phase, PixelsPerUnit);
    context.Canvas.SetPen(Qt::black);
}
