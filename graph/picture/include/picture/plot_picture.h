#pragma once
// What a drawing pass draws, as a plain description: the steps in the order the pass takes
// them, in the plot's pixels. One back end rasterises it to the exact pixels of the window's
// bitmap, another paints it with QPainter on any device, at any scale, a third on a browser's
// canvas. Plain values only, so that it builds wherever C++ does.

#include "picture/plot_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class TPenStyle : std::uint8_t { Solid, Dotted };

struct TSetPen {
    TColour Color;
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1; // in pixels; only the painter draws lines wider than one
};

// No colour: a clear brush, which fills nothing and lets texts stand on what lies beneath.
struct TSetBrush {
    std::optional<TColour> Color;
};

struct TSetFont {
    TPlotFont Font;
};

struct TMoveTo {
    TPoint Point;
};

// A line from the pen position to `Point`, without `Point` itself.
struct TLineTo {
    TPoint Point;
};

// One sample of a curve: its pixel, the row before rounding (for drawing at other scales;
// unlimited, and infinite where the value is), and whether the pen draws a line to it or
// only moves there.
struct TCurveSample {
    TPoint Point;
    double ExactRow = 0;
    bool Drawn = false;
};

// A sampled curve, as MoveTo and LineTo steps would draw it, one column after the other.
struct TCurve {
    std::vector<TCurveSample> Samples;
};

// Lines through points that need not lie on pixels: a move to the first, a line to each next
// one, each point rounded to its pixel.
struct TPolyline {
    std::vector<TPointF> Points;
};

// Lines from (column, FromRow) to (column, ToRow) for each column, as one MoveTo and LineTo
// each; the pen position stays.
struct TVerticalLines {
    std::vector<int> Columns;
    int FromRow = 0;
    int ToRow = 0;
};

// Boxes run from (Left, Top) to (Right, Bottom), right and bottom exclusive; the outline
// takes the pen, the inside the brush.
struct TBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct TRectangle {
    TBox Box;
};

struct TEllipse {
    TBox Box;
};

struct TPolygon {
    std::vector<TPoint> Corners;
};

// Text with its top-left corner at `TopLeft`, on the brush colour unless it is clear.
struct TText {
    TPoint TopLeft;
    std::string Text; // UTF-8
    TColour Colour = Black;
};

using TDrawStep = std::variant<TSetPen, TSetBrush, TSetFont, TMoveTo, TLineTo, TCurve, TPolyline,
                               TVerticalLines, TRectangle, TEllipse, TPolygon, TText>;

struct TPlotPicture {
    TSize Size; // of the plot, in pixels
    std::vector<TDrawStep> Steps;
    // Drawn by the painter even at the plot's own size: for pens wider than a pixel, which the
    // exact pixels of the design do not know.
    bool PainterOnly = false;
};
