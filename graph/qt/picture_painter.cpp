/*
 * Paints a recorded picture through QPainter, on an image made here or on a painter the caller has
 * scaled. One visitor takes the steps in order and keeps the pen, brush and font they set. Line
 * and curve steps grow a pending path, which a step of any other kind strokes before it changes or
 * draws anything. After the last step the path has to be flushed once more, or a closing line
 * would be lost.
 */
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_values.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace {

// Lines run through pixel centres, as the exact rasteriser paints them; boxes and texts
// keep their corners on the pixel grid.
QPointF Centre(QPointF point) {
    return point + QPointF(0.5, 0.5);
}

// Rows far outside the plot are held where the painter's coordinates cannot overflow.
double Limited(double row) {
    return std::clamp(row, -1e6, 1e6);
}

QRectF CentredBox(const TBox& box) {
    // A box from 10 to 20 gives an outline from 10.5 to 19.5, so a pen one wide covers exactly 10
    // to 20.
    return {box.Left + 0.5, box.Top + 0.5, box.Right - box.Left - 1.0, box.Bottom - box.Top - 1.0};
}

// Replays the steps on a QPainter; a run of LineTo steps becomes one path, so that a curve
// joins smoothly.
class TPicturePainter {
  public:
    explicit TPicturePainter(QPainter& painter) : painter_(painter) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    void operator()(const TSetPen& step) {
        Flush();
        pen_ = QPen(ToQColor(step.Color), step.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (step.Style == TPenStyle::Dotted) {
            // Dashes count in pen widths, and round caps would reach half a width into each gap
            // from both sides and close it.
            pen_.setCapStyle(Qt::FlatCap);
            pen_.setDashPattern({1.0, 1.0});
        }
    }
    void operator()(const TSetBrush& step) {
        Flush();
        brush_.reset();
        if (step.Color) brush_ = ToQColor(*step.Color);
    }
    void operator()(const TSetFont& step) {
        Flush();
        font_ = ToQFont(step.Font);
    }
    void operator()(const TMoveTo& step) {
        Flush();
        path_ = QPainterPath(Centre(ToQPoint(step.Point)));
    }
    void operator()(const TLineTo& step) { path_.lineTo(Centre(ToQPoint(step.Point))); }
    void operator()(const TCurve& step) {
        // Samples flagged not drawn, drawn, drawn, not drawn, drawn give two strokes, of three
        // points and of two. A first sample that is drawn goes on from the path already pending.
        for (const TCurveSample& sample : step.Samples) {
            const QPointF at = Centre(QPointF(sample.Point.X, Limited(sample.ExactRow)));
            if (sample.Drawn) {
                path_.lineTo(at);
            } else {
                Flush();
                path_ = QPainterPath(at);
            }
        }
    }
    void operator()(const TPolyline& step) {
        Flush();
        for (std::size_t i = 0; i < step.Points.size(); ++i) {
            const QPointF at =
                Centre(QPointF(Limited(step.Points[i].X), Limited(step.Points[i].Y)));
            if (i == 0) {
                path_ = QPainterPath(at);
            } else {
                path_.lineTo(at);
            }
        }
    }
    void operator()(const TVerticalLines& step) {
        Flush();
        painter_.setPen(pen_);
        for (const int column : step.Columns)
            painter_.drawLine(Centre(QPointF(column, step.FromRow)),
                              Centre(QPointF(column, step.ToRow)));
    }
    void operator()(const TRectangle& step) {
        Flush();
        const TBox& box = step.Box;
        // The fill takes the whole box, while the outline is inset by half a pixel.
        if (brush_)
            painter_.fillRect(QRectF(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top),
                              *brush_);
        painter_.setPen(SolidPen());
        // Without this, drawRect would fill with the brush an earlier ellipse or polygon left on
        // the painter.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(CentredBox(box));
    }
    void operator()(const TEllipse& step) {
        Flush();
        painter_.setPen(SolidPen());
        painter_.setBrush(brush_ ? QBrush(*brush_) : QBrush(Qt::NoBrush));
        painter_.drawEllipse(CentredBox(step.Box));
    }
    void operator()(const TPolygon& step) {
        Flush();
        QPolygonF corners;
        for (const TPoint corner : step.Corners)
            corners << Centre(ToQPoint(corner));
        painter_.setPen(SolidPen());
        painter_.setBrush(brush_ ? QBrush(*brush_) : QBrush(Qt::NoBrush));
        painter_.drawPolygon(corners);
    }
    void operator()(const TText& step) {
        Flush();
        const QFontMetricsF metrics(font_);
        const QPointF topLeft(ToQPoint(step.TopLeft));
        const QString text = QString::fromStdString(step.Text);
        if (brush_)
            painter_.fillRect(
                QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                *brush_);
        painter_.setFont(font_);
        painter_.setPen(ToQColor(step.Colour));
        // drawText wants the baseline, one ascent below the top edge.
        painter_.drawText(topLeft + QPointF(0, metrics.ascent()), text);
    }

    void Flush() {
        // A lone starting point counts as one element and has no segment to stroke.
        if (path_.elementCount() > 1) painter_.strokePath(path_, pen_);
        // Clearing also loses the end point, so lines after a flushing step need a new start.
        path_.clear();
    }

  private:
    // Outlines stay solid under a dotted pen but keep its colour and width.
    QPen SolidPen() const {
        QPen pen = pen_;
        pen.setStyle(Qt::SolidLine);
        return pen;
    }

    QPainter& painter_;
    QPen pen_{Qt::black, 1.0};
    std::optional<QColor> brush_;
    QFont font_;
    QPainterPath path_;
};

} // namespace

QImage PictureImage(const TPlotPicture& picture, double scale) {
    if (picture.Size.IsEmpty()) return {};
    if (scale == 1 && !picture.PainterOnly) {
        QImage image(ToQSize(picture.Size), QImage::Format_RGB32);
        if (image.isNull()) return image;
        RasterisePicture(picture, image);
        return image;
    }
    // A 300 x 200 plot at scale 1.5 becomes 450 x 300 pixels; the device pixel ratio set below
    // lets the steps keep painting in plot units.
    QImage image((QSizeF(ToQSize(picture.Size)) * scale).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return image; // no memory for it: nothing to paint on
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintPicture(picture, painter);
    return image;
}

void PaintPicture(const TPlotPicture& picture, QPainter& painter) {
    painter.save();
    // Intersecting keeps any clip the caller has already set.
    painter.setClipRect(QRect(QPoint(0, 0), ToQSize(picture.Size)), Qt::IntersectClip);
    TPicturePainter steps(painter);
    for (const TDrawStep& step : picture.Steps)
        std::visit(steps, step);
    steps.Flush();
    painter.restore();
}
