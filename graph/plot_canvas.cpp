#include "plot_canvas.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Nearest integer to numerator / denominator (denominator > 0), halves rounded up.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t twice = 2 * numerator + denominator;
    const std::int64_t twiceDenominator = 2 * denominator;
    const std::int64_t quotient = twice / twiceDenominator;
    return (twice % twiceDenominator < 0) ? quotient - 1 : quotient;
}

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

} // namespace

PlotCanvas::PlotCanvas(QImage& image) : image_(image), painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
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
            if (left <= right) painter_.fillRect(QRect(left, y, right - left + 1, 1), color);
        }
    }
}

void PlotCanvas::SetPen(QColor color, TPenStyle style) {
    penColor_ = color;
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
}

void PlotCanvas::MoveTo(QPoint point) {
    penPosition_ = point;
}

void PlotCanvas::LineTo(QPoint point) {
    PaintLine(penPosition_, point);
    penPosition_ = point;
}

// Walks the line one step along its major axis at a time, from the start pixel up to but
// excluding the end pixel, and paints runs of pixels that share the minor coordinate.
// Only the steps inside the image are walked, so far-away end points cost nothing.
void PlotCanvas::PaintLine(QPoint from, QPoint to) {
    const std::int64_t dx = std::int64_t{to.x()} - from.x();
    const std::int64_t dy = std::int64_t{to.y()} - from.y();
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int direction = (alongX ? dx : dy) > 0 ? 1 : -1;
    const StepRange range = alongX ? VisibleSteps(from.x(), direction, steps, image_.width())
                                   : VisibleSteps(from.y(), direction, steps, image_.height());
    const auto pixelAt = [&](std::int64_t k) {
        return QPoint(static_cast<int>(from.x() + RoundedQuotient(k * dx, steps)),
                      static_cast<int>(from.y() + RoundedQuotient(k * dy, steps)));
    };
    std::int64_t k = range.first;
    while (k < range.end) {
        const QPoint runStart = pixelAt(k);
        std::int64_t runEnd = k + 1;
        if (penStyle_ == TPenStyle::Dotted) {
            if (k % 2 == 0) painter_.fillRect(QRect(runStart, runStart), penColor_);
        } else {
            while (runEnd < range.end && (alongX ? pixelAt(runEnd).y() == runStart.y()
                                                 : pixelAt(runEnd).x() == runStart.x()))
                ++runEnd;
            const QPoint runLast = pixelAt(runEnd - 1);
            painter_.fillRect(QRect(QPoint(std::min(runStart.x(), runLast.x()),
                                           std::min(runStart.y(), runLast.y())),
                                    QPoint(std::max(runStart.x(), runLast.x()),
                                           std::max(runStart.y(), runLast.y()))),
                              penColor_);
        }
        k = runEnd;
    }
}

QPen PlotCanvas::OutlinePen() const {
    return QPen(penColor_, 1, Qt::SolidLine, Qt::FlatCap);
}

void PlotCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    if (brush_) painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), *brush_);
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
    painter_.setPen(OutlinePen());
    painter_.setBrush(brush_ ? QBrush(*brush_) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

// The outline is walked edge by edge like LineTo, so that every corner is painted.
void PlotCanvas::Polygon(std::span<const QPoint> corners) {
    if (corners.empty()) return;
    if (brush_) FillPolygon(corners, *brush_);
    const TPenStyle style = penStyle_;
    penStyle_ = TPenStyle::Solid;
    MoveTo(corners.back());
    for (const QPoint corner : corners)
        LineTo(corner);
    penStyle_ = style;
}

void PlotCanvas::TextOut(QPoint topLeft, const QString& text) {
    const QFontMetrics metrics(painter_.font(), &image_);
    if (brush_)
        painter_.fillRect(
            QRect(topLeft.x(), topLeft.y(), metrics.horizontalAdvance(text), metrics.height()),
            *brush_);
    painter_.setPen(QPen(Qt::black));
    painter_.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}
