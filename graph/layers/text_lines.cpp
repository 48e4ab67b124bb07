#include "text_lines.h"

#include "layers/presentation.h"

namespace {

constexpr int TextLineSpacing = 18;

} // namespace

void AddTextLine(TPlotContext& context, const QString& text, QColor colour) {
    context.Canvas.ClearBrush();
    context.Canvas.TextOut({10, Enlarged(context.Inputs, context.NextTextRow)}, text, colour);
    context.NextTextRow += TextLineSpacing;
}

QPoint TextLineCorner(const TPlotContext& context, int line) {
    return {10, Enlarged(context.Inputs, 10 + TextLineSpacing * line)};
}
