#pragma once
// The drawing surface of a pass, with the pixel rules the plot is laid out by: a line
// leaves out its end pixel, an ellipse's box leaves out its right and bottom edge, and a
// text hangs from its top-left corner, on the brush colour or, with a clear brush, on
// whatever lies beneath. Nothing is antialiased except the glyphs of texts. Lines and fills
// are written straight into the scanlines; colours are painted opaque. A fill of the whole
// bitmap is held back until something else is drawn, so that solid vertical lines drawn
// right after it are painted in the same sweep over the rows.

#include "picture/plot_picture.h"
#include "qtgraph/qt_values.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class PlotCanvas {
  public:
    // Paints into `image`, which must not be null; an image of another format than 32-bit
    // (A)RGB is converted to Format_RGB32 first.
    explicit PlotCanvas(QImage& image);
    ~PlotCanvas();
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    void SetPen(QColor color, TPenStyle style = TPenStyle::Solid);
    void SetBrush(QColor color);
    void ClearBrush();
    void SetFont(const QFont& font);

    void MoveTo(QPoint point);
    // Draws from the pen position to `point` without painting `point` itself.
    void LineTo(QPoint point);

    // The samples in turn: a line to each drawn one, a move to each other one.
    void Curve(std::span<const TCurveSample> samples);

    // Lines from (column, fromRow) to (column, toRow) for each of `columns`, the same pixels
    // as one MoveTo and LineTo per column, painted row by row; leaves the pen position.
    void VerticalLines(std::span<const int> columns, int fromRow, int toRow);

    // Boxes run from (left, top) to (right, bottom), right and bottom exclusive; the
    // outline uses the pen, the inside the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const QPoint> corners);

    // Text in `colour` with its top-left corner at `topLeft`.
    void TextOut(QPoint topLeft, const QString& text, QColor colour = Qt::black);

  private:
    // The whole bitmap in one colour, with vertical lines in the rows linedFrom .. linedEnd - 1.
    struct TPendingBackground {
        std::uint32_t pixel = 0;
        std::vector<std::uint32_t> linedRow; // empty while there are no lines
        int linedFrom = 0;
        int linedEnd = 0;
    };

    // Writes the held-back background, before anything is drawn over it.
    void PaintBackground();
    // Takes solid lines over the rows from .. end - 1 into the held-back background.
    bool AddToBackground(std::span<const int> columns, int from, int end);
    void PaintLine(QPoint from, QPoint to);
    void PaintStraight(bool alongX, std::int64_t minor, std::int64_t majorFrom,
                       std::int64_t majorTo);
    void FillPolygon(std::span<const QPoint> corners, QColor color);
    // Fills the part of the box inside the image.
    void FillRect(int left, int top, int right, int bottom, std::uint32_t pixel);
    std::uint32_t* Scanline(int y) const {
        return reinterpret_cast<std::uint32_t*>(bits_ + y * bytesPerLine_);
    }
    QPen OutlinePen() const;

    QImage& image_;
    QPainter painter_;
    unsigned char* bits_;
    qsizetype bytesPerLine_;
    QColor penColor_ = Qt::black;
    std::uint32_t penPixel_ = 0;
    TPenStyle penStyle_ = TPenStyle::Solid;
    std::optional<QColor> brush_;
    QPoint penPosition_;
    int fontAscent_ = 0; // of the painter's font on this image
    int fontHeight_ = 0;
    QString shapingKey_; // of the painter's font on this image
    bool painterPenIsText_ = false;
    std::optional<TPendingBackground> background_;
};
