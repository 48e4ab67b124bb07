#pragma once
// The drawing surface of a pass, with the pixel rules the plot is laid out by: a line
// leaves out its end pixel, an ellipse's box leaves out its right and bottom edge, and a
// text hangs from its top-left corner, on the brush colour or, with a clear brush, on
// whatever lies beneath. Nothing is antialiased except the glyphs of texts.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <optional>
#include <span>

enum class TPenStyle { Solid, Dotted };

class PlotCanvas {
  public:
    // Paints into `image`, which must not be null.
    explicit PlotCanvas(QImage& image);

    void SetPen(QColor color, TPenStyle style = TPenStyle::Solid);
    void SetBrush(QColor color);
    void ClearBrush();
    void SetFont(const QFont& font);

    void MoveTo(QPoint point);
    // Draws from the pen position to `point` without painting `point` itself.
    void LineTo(QPoint point);

    // Boxes run from (left, top) to (right, bottom), right and bottom exclusive; the
    // outline uses the pen, the inside the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const QPoint> corners);

    // Black text with its top-left corner at `topLeft`.
    void TextOut(QPoint topLeft, const QString& text);

  private:
    void PaintLine(QPoint from, QPoint to);
    void FillPolygon(std::span<const QPoint> corners, QColor color);
    QPen OutlinePen() const;

    QImage& image_;
    QPainter painter_;
    QColor penColor_ = Qt::black;
    TPenStyle penStyle_ = TPenStyle::Solid;
    std::optional<QColor> brush_;
    QPoint penPosition_;
};
