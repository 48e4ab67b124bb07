#include "text_lines.h"

namespace {

constexpr int TextLineSpacing = 18;

} // namespace

void AddTextLine(TPlotContext& context, const QString& text, QColor colour) {
    context.Canvas.ClearBrush();
    context.Canvas.TextOut({10, context.NextTextRow}, text, colour);
    context.NextTextRow += TextLineSpacing;
}
