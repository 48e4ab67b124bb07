#include "plot_canvas.h"

#include "shaped_texts.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Floor of numerator / denominator (denominator > 0).
std::int64_t FloorQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator < 0) ? quotient - 1 : quotient;
}

// The minor coordinate's offsets of a line, round(k * delta / steps) with halves rounded up,
// for k = first, first + 1, ...; the remainder is carried from step to step instead of
// dividing anew, which gives the same integers since |delta| <= steps.
class RoundedSteps {
  public:
    RoundedSteps(std::int64_t first, std::int64_t delta, std::int64_t steps)
        : twiceDelta_(2 * delta), twiceSteps_(2 * steps) {
        const std::int64_t numerator = 2 * first * delta + steps;
        offset_ = FloorQuotient(numerator, twiceSteps_);
        remainder_ = numerator - offset_ * twiceSteps_;
    }

    std::int64_t Offset() const { return offset_; }

    void Next() {
        remainder_ += twiceDelta_;
        if (remainder_ >= twiceSteps_) {
            remainder_ -= twiceSteps_;
            ++offset_;
        } else if (remainder_ < 0) {
            remainder_ += twiceSteps_;
            --offset_;
        }
    }

  private:
    std::int64_t twiceDelta_;
    std::int64_t twiceSteps_;
    std::int64_t offset_ = 0;
    std::int64_t remainder_ = 0;
};

struct StepRange {
    std::int64_t first;
    std::int64_t end;
};

// Steps k of a line of `steps` steps whose major coordinate start + k * direction lies
// within 0 .. size - 1.
StepRange VisibleSteps(std::int64_t start, int direction, std::int64_t steps, int size) {
    std::int64_t low = 0;
    std::int64_t high = steps;
    if (direction > 0) {
        low = std::max<std::int64_t>(low, -start);
        high = std::min<std::int64_t>(high, size - start);
    } else {
        low = std::max<std::int64_t>(low, start - (size - 1));
        high = std::min<std::int64_t>(high, start + 1);
    }
    return {low, std::max(low, high)};
}

// The pixels are written as 0xffRRGGBB, which these formats share for opaque colours.
QImage& InPlotFormat(QImage& image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

} // namespace

PlotCanvas::PlotCanvas(QImage& image)
    : image_(InPlotFormat(image)), painter_(&image_), bits_(image_.bits()),
      bytesPerLine_(image_.bytesPerLine()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    SetFont(painter_.font());
}

PlotCanvas::~PlotCanvas() {
    PaintBackground();
}

void PlotCanvas::PaintBackground() {
    if (!background_) return;
    const TPendingBackground background = std::move(*background_);
    background_.reset();
    const int width = image_.width();
    if (background.linedRow.empty()) {
        FillRect(0, 0, width, image_.height(), background.pixel);
        return;
    }
    FillRect(0, 0, width, background.linedFrom, background.pixel);
    for (int y = background.linedFrom; y < background.linedEnd; ++y)
        std::ranges::copy(background.linedRow, Scanline(y));
    FillRect(0, background.linedEnd, width, image_.height(), background.pixel);
}

bool PlotCanvas::AddToBackground(std::span<const int> columns, int from, int end) {
    if (!background_ || penStyle_ != TPenStyle::Solid) return false;
    TPendingBackground& background = *background_;
    if (background.linedRow.empty()) {
        background.linedRow.assign(static_cast<std::size_t>(image_.width()), background.pixel);
        background.linedFrom = from;
        background.linedEnd = end;
    } else if (background.linedFrom != from || background.linedEnd != end) {
        return false;
    }
    for (const int column : columns)
        if (column >= 0 && column < image_.width())
            background.linedRow[static_cast<std::size_t>(column)] = penPixel_;
    return true;
}

// White, the background of every pass, has four equal bytes and goes to memset.
void PlotCanvas::FillRect(int left, int top, int right, int bottom, std::uint32_t pixel) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width());
    bottom = std::min(bottom, image_.height());
    if (left >= right) return;
    const bool equalBytes = (pixel & 0xffu) * 0x01010101u == pixel;
    const auto count = static_cast<std::size_t>(right - left);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* const start = Scanline(y) + left;
        if (equalBytes)
            std::memset(start, static_cast<int>(pixel & 0xffu), count * sizeof pixel);
        else
            std::fill_n(start, count, pixel);
    }
}

// Fills, row by row, the pixels whose points lie inside the polygon or on its border (even-odd
// rule); the painter's own fill samples half a pixel off the lattice the lines are drawn on.
void PlotCanvas::FillPolygon(std::span<const QPoint> corners, QColor color) {
    int top = corners.front().y();
    int bottom = top;
    for (const QPoint corner : corners) {
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, image_.height() - 1);
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        QPoint previous = corners.back();
        for (const QPoint corner : corners) {
            const bool spans =
                (previous.y() <= y && y < corner.y()) || (corner.y() <= y && y < previous.y());
            if (spans)
                crossings.push_back(previous.x() + double(y - previous.y()) *
                                                       (corner.x() - previous.x()) /
                                                       (corner.y() - previous.y()));
            previous = corner;
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int left = static_cast<int>(std::ceil(crossings[i]));
            const int right = static_cast<int>(std::floor(crossings[i + 1]));
            if (left <= right) FillRect(left, y, right + 1, y + 1, color.rgb());
        }
    }
}

void PlotCanvas::SetPen(QColor color, TPenStyle style) {
    penColor_ = color;
    penPixel_ = color.rgb();
    penStyle_ = style;
}

void PlotCanvas::SetBrush(QColor color) {
    brush_ = color;
}

void PlotCanvas::ClearBrush() {
    brush_.reset();
}

void PlotCanvas::SetFont(const QFont& font) {
    painter_.setFont(font);
    const QFontMetrics metrics(font, &image_);
    fontAscent_ = metrics.ascent();
    fontHeight_ = metrics.height();
    shapingKey_ = ShapingKey(font, image_);
}

void PlotCanvas::MoveTo(QPoint point) {
    penPosition_ = point;
}

void PlotCanvas::LineTo(QPoint point) {
    PaintBackground();
    PaintLine(penPosition_, point);
    penPosition_ = point;
}

void PlotCanvas::Curve(std::span<const TCurveSample> samples) {
    PaintBackground();
    for (const TCurveSample& sample : samples) {
        const QPoint point = ToQPoint(sample.Point);
        if (sample.Drawn) PaintLine(penPosition_, point);
        penPosition_ = point;
    }
}

// Walks the line one step along its major axis at a time, from the start pixel up to but
// excluding the end pixel; the minor coordinate is the exact rounding of the line's course.
// Only the steps inside the image are walked, so far-away end points cost nothing.
void PlotCanvas::PaintLine(QPoint from, QPoint to) {
    const std::int64_t dx = std::int64_t{to.x()} - from.x();
    const std::int64_t dy = std::int64_t{to.y()} - from.y();
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int direction = (alongX ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t majorStart = alongX ? from.x() : from.y();
    const std::int64_t minorStart = alongX ? from.y() : from.x();
    const int minorSize = alongX ? image_.height() : image_.width();
    const StepRange range =
        VisibleSteps(majorStart, direction, steps, alongX ? image_.width() : image_.height());
    const std::int64_t minorDelta = alongX ? dy : dx;
    const bool dotted = penStyle_ == TPenStyle::Dotted;
    if (range.first >= range.end) return;
    if (minorDelta == 0 && !dotted) {
        PaintStraight(alongX, minorStart, majorStart + direction * range.first,
                      majorStart + direction * (range.end - 1));
        return;
    }
    RoundedSteps minorOffset(range.first, minorDelta, steps);
    for (std::int64_t k = range.first; k < range.end; ++k, minorOffset.Next()) {
        const std::int64_t minor = minorStart + minorOffset.Offset();
        if ((dotted && k % 2 != 0) || minor < 0 || minor >= minorSize) continue;
        const auto major = static_cast<int>(majorStart + direction * k);
        if (alongX)
            Scanline(static_cast<int>(minor))[major] = penPixel_;
        else
            Scanline(major)[minor] = penPixel_;
    }
}

// A solid horizontal or vertical line between two pixels inside the image along its major
// axis, both painted.
void PlotCanvas::PaintStraight(bool alongX, std::int64_t minor, std::int64_t majorFrom,
                               std::int64_t majorTo) {
    if (minor < 0 || minor >= (alongX ? image_.height() : image_.width())) return;
    const auto at = static_cast<int>(minor);
    const auto low = static_cast<int>(std::min(majorFrom, majorTo));
    const auto high = static_cast<int>(std::max(majorFrom, majorTo)) + 1;
    if (alongX)
        FillRect(low, at, high, at + 1, penPixel_);
    else
        FillRect(at, low, at + 1, high, penPixel_);
}

// Row by row, so that a batch of grid lines sweeps the bitmap once instead of striding down
// every column.
void PlotCanvas::VerticalLines(std::span<const int> columns, int fromRow, int toRow) {
    const int direction = toRow > fromRow ? 1 : -1;
    const std::int64_t steps = std::abs(std::int64_t{toRow} - fromRow);
    const StepRange range = VisibleSteps(fromRow, direction, steps, image_.height());
    if (range.first >= range.end) return;
    const auto first = static_cast<int>(fromRow + direction * range.first);
    const auto last = static_cast<int>(fromRow + direction * (range.end - 1));
    if (AddToBackground(columns, std::min(first, last), std::max(first, last) + 1)) return;
    PaintBackground();
    std::vector<int> visible;
    std::ranges::copy_if(columns, std::back_inserter(visible),
                         [this](int column) { return column >= 0 && column < image_.width(); });
    const bool dotted = penStyle_ == TPenStyle::Dotted;
    for (std::int64_t k = range.first; k < range.end; ++k) {
        if (dotted && k % 2 != 0) continue;
        std::uint32_t* const line = Scanline(static_cast<int>(fromRow + direction * k));
        for (const int column : visible)
            line[column] = penPixel_;
    }
}

QPen PlotCanvas::OutlinePen() const {
    return QPen(penColor_, 1, Qt::SolidLine, Qt::FlatCap);
}

// A filled box whose outline runs outside the bitmap only sets the background.
void PlotCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    if (brush_ && left < 0 && top < 0 && right > image_.width() && bottom > image_.height()) {
        background_ = TPendingBackground{brush_->rgb(), {}, 0, 0};
        penPosition_ = {left, top};
        return;
    }
    PaintBackground();
    if (brush_) FillRect(left, top, right, bottom, brush_->rgb());
    const TPenStyle style = penStyle_;
    penStyle_ = TPenStyle::Solid;
    MoveTo({left, top});
    LineTo({right - 1, top});
    LineTo({right - 1, bottom - 1});
    LineTo({left, bottom - 1});
    LineTo({left, top});
    penStyle_ = style;
}

// QPainter's aliased ellipse in a w x h rectangle covers w + 1 by h + 1 pixels.
void PlotCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    PaintBackground();
    painter_.setPen(OutlinePen());
    painterPenIsText_ = false;
    painter_.setBrush(brush_ ? QBrush(*brush_) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

// The outline is walked edge by edge like LineTo, so that every corner is painted.
void PlotCanvas::Polygon(std::span<const QPoint> corners) {
    if (corners.empty()) return;
    PaintBackground();
    if (brush_) FillPolygon(corners, *brush_);
    const TPenStyle style = penStyle_;
    penStyle_ = TPenStyle::Solid;
    MoveTo(corners.back());
    for (const QPoint corner : corners)
        LineTo(corner);
    penStyle_ = style;
}

void PlotCanvas::TextOut(QPoint topLeft, const QString& text, QColor colour) {
    PaintBackground();
    if (brush_) {
        const int advance = QFontMetrics(painter_.font(), &image_).horizontalAdvance(text);
        FillRect(topLeft.x(), topLeft.y(), topLeft.x() + advance, topLeft.y() + fontHeight_,
                 brush_->rgb());
    }
    if (!painterPenIsText_ || painter_.pen().color() != colour) {
        painter_.setPen(QPen(colour));
        painterPenIsText_ = true;
    }
    const TShapedText shaped = ShapedText(text, painter_.font(), &image_, shapingKey_);
    const QPointF lineTop(topLeft.x(), topLeft.y() + fontAscent_ - shaped.Ascent);
    for (const QGlyphRun& run : shaped.Runs)
        painter_.drawGlyphRun(lineTop, run);
}
