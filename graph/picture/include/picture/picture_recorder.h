#pragma once
// The canvas a pass draws on: it records each call as a step of the pass's picture.

#include "picture/plot_picture.h"

#include <span>
#include <utility>
#include <variant>

class TPictureRecorder {
  public:
    explicit TPictureRecorder(TPlotPicture& picture) : picture_(picture) {}

    void SetPen(QColor color, TPenStyle style = TPenStyle::Solid, int width = 1) {
        Add(TSetPen{color, style, width});
    }
    void SetBrush(QColor color) { Add(TSetBrush{color}); }
    void ClearBrush() { Add(TSetBrush{}); }
    void SetFont(const QFont& font) { Add(TSetFont{font}); }

    void MoveTo(QPoint point) { Add(TMoveTo{point}); }
    // Draws from the pen position to `point` without painting `point` itself.
    void LineTo(QPoint point) { Add(TLineTo{point}); }
    void Curve(TCurve curve) { Add(std::move(curve)); }
    void Polyline(std::vector<QPointF> points) { Add(TPolyline{std::move(points)}); }
    void VerticalLines(std::span<const int> columns, int fromRow, int toRow) {
        Add(TVerticalLines{{columns.begin(), columns.end()}, fromRow, toRow});
    }

    void Rectangle(int left, int top, int right, int bottom) {
        Add(TRectangle{{left, top, right, bottom}});
    }
    void Ellipse(int left, int top, int right, int bottom) {
        Add(TEllipse{{left, top, right, bottom}});
    }
    void Polygon(std::span<const QPoint> corners) {
        Add(TPolygon{{corners.begin(), corners.end()}});
    }
    void TextOut(QPoint topLeft, const QString& text, QColor colour = Qt::black) {
        Add(TText{topLeft, text, colour});
    }

  private:
    template <class TStep>
    void Add(TStep step) {
        picture_.Steps.emplace_back(std::in_place_type<TStep>, std::move(step));
    }

    TPlotPicture& picture_;
};
