/*
 * Places lines of text at a fixed left margin. AddTextLine moves a running row in the context on
 * after each line, while TextLineCorner computes a row from its number.
 */
#include "text_lines.h"

#include "layers/presentation.h"

#include <utility>

namespace {

constexpr int TextLineSpacing = 18;

} // namespace

void AddTextLine(TPlotContext& context, std::string text, TColour colour) {
    context.Canvas.ClearBrush();
    context.Canvas.TextOut({10, Enlarged(context.Inputs, context.NextTextRow)}, std::move(text),
                           colour);
    // The row is kept unenlarged and goes through Enlarged only when used, so the enlargement is
    // not applied twice.
    context.NextTextRow += TextLineSpacing;
}

TPoint TextLineCorner(const TPlotContext& context, int line) {
    return {10, Enlarged(context.Inputs, 10 + TextLineSpacing * line)};
}
