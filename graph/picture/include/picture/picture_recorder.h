/*
 * Appends one plain step to the picture's list for each drawing call, in call order, and draws
 * nothing itself. Pen, brush, font and pen position are steps like the shapes, so a shape takes
 * whatever was set before it when the list is played back.
 */
#pragma once
// The canvas a pass draws on: it records each call as a step of the pass's picture.

#include "picture/plot_picture.h"

#include <span>
#include <string>
#include <utility>
#include <variant>

class TPictureRecorder {
  public:
    // The picture is held by reference and must outlive the recorder; steps it already has stay in
    // front.
    explicit TPictureRecorder(TPlotPicture& picture) : picture_(picture) {}

    void SetPen(TColour color, TPenStyle style = TPenStyle::Solid, int width = 1) {
        Add(TSetPen{color, style, width});
    }
    void SetBrush(TColour color) { Add(TSetBrush{color}); }
    // A step without a colour is what tells a clear brush from a coloured one.
    void ClearBrush() { Add(TSetBrush{}); }
    void SetFont(TPlotFont font) { Add(TSetFont{font}); }

    void MoveTo(TPoint point) { Add(TMoveTo{point}); }
    // Draws from the pen position to `point` without painting `point` itself.
    void LineTo(TPoint point) { Add(TLineTo{point}); }
    void Curve(TCurve curve) { Add(std::move(curve)); }
    void Polyline(std::vector<TPointF> points) { Add(TPolyline{std::move(points)}); }
    void VerticalLines(std::span<const int> columns, int fromRow, int toRow) {
        // The span is copied, so the caller may reuse its buffer straight after the call.
        Add(TVerticalLines{{columns.begin(), columns.end()}, fromRow, toRow});
    }

    void Rectangle(int left, int top, int right, int bottom) {
        Add(TRectangle{{left, top, right, bottom}});
    }
    void Ellipse(int left, int top, int right, int bottom) {
        Add(TEllipse{{left, top, right, bottom}});
    }
    void Polygon(std::span<const TPoint> corners) {
        Add(TPolygon{{corners.begin(), corners.end()}});
    }
    // The colour travels with the text and does not come from the pen.
    void TextOut(TPoint topLeft, std::string text, TColour colour = Black) {
        Add(TText{topLeft, std::move(text), colour});
    }

  private:
    template <class TStep>
    void Add(TStep step) {
        // Naming the type builds exactly that alternative of the variant, and the move spares
        // copying long sample or point lists.
        picture_.Steps.emplace_back(std::in_place_type<TStep>, std::move(step));
    }

    TPlotPicture& picture_;
};
