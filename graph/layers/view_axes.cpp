#include "view_axes.h"

#include "format/pixel_clamp.h"
#include "layers/axes.h"
#include "layers/presentation.h"
#include "layers/ticks.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The ticks of the design lie 50 pixels apart; a view's at least 40.
constexpr double LeastTickPixels = 40;
constexpr std::size_t MostTicks = 100000;

// A wide estimate of a digit's width in the plot's font, for the labels' room.
int CharWidth(const TPassInputs& inputs) {
    return Enlarged(inputs, 9);
}

int LabelWidth(const TPassInputs& inputs, const std::string& label) {
    return CharWidth(inputs) * static_cast<int>(label.size());
}

// Room for the longest label of the x-axis at this step.
double XLabelRoom(const TPlotContext& context, double step) {
    const char mark = context.Inputs.DecimalMark;
    const double left = context.Map.WorldX(0);
    const double right = context.Map.WorldX(context.W);
    const int widest = std::max(LabelWidth(context.Inputs, TickLabel(left, step, mark)),
                                LabelWidth(context.Inputs, TickLabel(right, step, mark)));
    return widest + Enlarged(context.Inputs, 12);
}

bool XAxisInside(const TPlotContext& context) {
    return context.OriginRow >= 0 && context.OriginRow <= context.H;
}

bool YAxisInside(const TPlotContext& context) {
    return context.OriginColumn >= 0 && context.OriginColumn <= context.W;
}

void Tick(TPictureRecorder& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from);
    canvas.LineTo(to);
}

// Labels under the x-axis, or along the bottom edge where the axis lies beyond the plot (the
// top holds the readouts); not at the origin where the y-axis passes, nor under the arrow.
void DrawXTicks(TPlotContext& context, double step) {
    const TPassInputs& inputs = context.Inputs;
    const int lowest = context.H - Enlarged(inputs, 20);
    const int row = XAxisInside(context) ? std::min(context.OriginRow, lowest) : lowest;
    for (const double value :
         Multiples(context.Map.WorldX(0), context.Map.WorldX(context.W), step)) {
        if (value == 0 && YAxisInside(context)) continue;
        const int column = ClampRound(context.Map.Column(value));
        if (column < 20 || column > context.W - 70) continue;
        const std::string label = TickLabel(value, step, inputs.DecimalMark);
        context.Canvas.TextOut({column, row + Enlarged(inputs, 2)}, label);
        Tick(context.Canvas, {column, row - 2}, {column, row + 3});
    }
}

// Labels left of the y-axis, or along the left edge where the axis lies beyond it.
void DrawYTicks(TPlotContext& context, double step) {
    const TPassInputs& inputs = context.Inputs;
    const double low = context.Map.WorldY(context.H);
    const double high = context.Map.WorldY(0);
    const char mark = inputs.DecimalMark;
    const int widest = std::max(LabelWidth(inputs, TickLabel(low, step, mark)),
                                LabelWidth(inputs, TickLabel(high, step, mark)));
    const int gap = Enlarged(inputs, 9);
    const int column = std::clamp(context.OriginColumn, widest + gap, std::max(context.W, 0));
    for (const double value : Multiples(low, high, step)) {
        if (value == 0 && XAxisInside(context)) continue;
        const int row = ClampRound(context.Map.Row(value));
        if (row < 30 || row > context.H - 20) continue;
        const std::string label = TickLabel(value, step, mark);
        context.Canvas.TextOut({column - gap - LabelWidth(inputs, label), row}, label);
        Tick(context.Canvas, {column - 2, row}, {column + 3, row});
    }
}

} // namespace

TViewTicks ViewTicks(const TPlotContext& context) {
    const double pixelsPerUnit = context.Map.PixelsPerUnit();
    double stepX = TickStep(pixelsPerUnit, LeastTickPixels);
    // A wider step may need longer labels once more, never a third time.
    for (int round = 0; round < 2; ++round)
        stepX = std::max(stepX, TickStep(pixelsPerUnit, XLabelRoom(context, stepX)));
    return {stepX, TickStep(pixelsPerUnit, LeastTickPixels)};
}

std::vector<double> Multiples(double low, double high, double step) {
    std::vector<double> values;
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    if (!(last - first < static_cast<double>(MostTicks))) return values;
    for (double k = first; k <= last; ++k)
        values.push_back(static_cast<double>(static_cast<long double>(k) * step));
    return values;
}

void DrawViewAxes(TPlotContext& context) {
    TPictureRecorder& canvas = context.Canvas;
    const TPassInputs& inputs = context.Inputs;
    const int row0 = context.OriginRow;
    const int column0 = context.OriginColumn;
    canvas.SetPen(Black);
    if (XAxisInside(context)) {
        DrawArrow(context, 10, row0, context.W - 20, row0);
        canvas.TextOut({context.W - Enlarged(inputs, 30), row0 - Enlarged(inputs, 25)}, "x");
    }
    if (YAxisInside(context)) {
        DrawArrow(context, column0, context.H - 20, column0, 20);
        canvas.TextOut({column0 - Enlarged(inputs, 15), 10}, "y");
    }
    const TViewTicks ticks = ViewTicks(context);
    DrawXTicks(context, ticks.StepX);
    DrawYTicks(context, ticks.StepY);
    canvas.SetPen(Black);
}
