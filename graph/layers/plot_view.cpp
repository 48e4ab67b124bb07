/*
 * Converts between world and pixel coordinates and computes the views that zooming, panning and
 * fitting lead to. A mapping holds one pixel position with the world point shown there: the origin
 * in the design's mapping, the plot's middle in a user's view. The same linear formulas therefore
 * serve both, and the designed branches only keep the design's own arithmetic. The functions that
 * change a view limit it on the way in and out.
 */
#include "layers/plot_view.h"

#include <algorithm>
#include <cmath>

namespace {

double Limited(double value, double low, double high, double otherwise) {
    // The test for NaN comes first because clamp would hand a NaN back unchanged; an infinite
    // value simply ends at the nearer limit.
    return std::isnan(value) ? otherwise : std::clamp(value, low, high);
}

long double Designed(double pixelsPerUnitFactor) {
    return static_cast<long double>(PixelsPerUnit) * pixelsPerUnitFactor;
}

} // namespace

TPlotView LimitedView(TPlotView view) {
    return {Limited(view.Zoom, MinZoom, MaxZoom, 1),
            Limited(view.CentreX, -CentreLimit, CentreLimit, 0),
            Limited(view.CentreY, -CentreLimit, CentreLimit, 0)};
}

TPlotMapping TPlotMapping::Designed(int originColumn, int originRow, double scaleFactor) {
    TPlotMapping mapping;
    // middleX_ and middleY_ stay 0 and the scale stays at its default of 50, so the stored pixel
    // is the world origin.
    mapping.middleColumn_ = originColumn;
    mapping.middleRow_ = originRow;
    mapping.exactOriginRow_ = 200.0L * scaleFactor;
    return mapping;
}

TPlotMapping TPlotMapping::Viewed(const TPlotView& view, int width, int height) {
    const TPlotView limited = LimitedView(view);
    TPlotMapping mapping;
    mapping.designed_ = false;
    // The leading colons pick the helper above, not the static member of the same name.
    mapping.pixelsPerUnit_ = ::Designed(limited.Zoom);
    mapping.middleColumn_ = width / 2.0L;
    mapping.middleRow_ = height / 2.0L;
    mapping.middleX_ = limited.CentreX;
    mapping.middleY_ = limited.CentreY;
    return mapping;
}

// The design's own roundings: its origin is an integer pixel and x is a multiple of 1/50.
double TPlotMapping::WorldX(int column) const {
    if (designed_) return ::WorldX(column, static_cast<int>(middleColumn_));
    return static_cast<double>(middleX_ + (column - middleColumn_) / pixelsPerUnit_);
}

double TPlotMapping::WorldY(double row) const {
    // Needs no designed branch, as middleY_ is 0 there: with the origin at row 200, row 150 gives
    // 50 / 50 = 1.
    return static_cast<double>(middleY_ + (middleRow_ - row) / pixelsPerUnit_);
}

double TPlotMapping::Column(double x) const {
    if (designed_) return static_cast<double>(middleColumn_) + ::PixelsPerUnit * x;
    return static_cast<double>(middleColumn_ + pixelsPerUnit_ * (x - middleX_));
}

double TPlotMapping::Row(double y) const {
    if (designed_) return static_cast<double>(middleRow_) - ::PixelsPerUnit * y;
    return static_cast<double>(middleRow_ - pixelsPerUnit_ * (y - middleY_));
}

TSampleRow TPlotMapping::Sample(double value, int height) const {
    if (designed_) return SampleRow(static_cast<int>(middleRow_), height, value);
    return SampleRowAt(middleRow_ - pixelsPerUnit_ * (value - middleY_), height);
}

double TPlotMapping::ExactRow(double value) const {
    // Starts from the unrounded origin, so the result can differ from Row by the fraction that
    // OriginRow lost.
    if (designed_)
        return static_cast<double>(exactOriginRow_ -
                                   static_cast<long double>(::PixelsPerUnit) * value);
    return Row(value);
}

TPlotView DesignedView(int width, int height, double scaleFactor) {
    const int originRow = OriginRowFor(scaleFactor);
    const int originColumn = originRow + PlotOffsetXFor(width, originRow);
    // For a width of 600 and the origin at column 200 the middle shows x = (300 - 200) / 50 = 2.
    return {1, (width / 2.0 - originColumn) / PixelsPerUnit,
            (originRow - height / 2.0) / PixelsPerUnit};
}

TPlotView ZoomedAbout(const TPlotView& view, int width, int height, double column, double row,
                      double factor) {
    const TPlotView before = LimitedView(view);
    const long double dx = column - width / 2.0L;
    const long double dy = height / 2.0L - row;
    const long double x = before.CentreX + dx / Designed(before.Zoom);
    const long double y = before.CentreY + dy / Designed(before.Zoom);
    // The scale is limited before the middle is computed from it, so at the end of the zoom range
    // a further step leaves the middle where it was.
    const double zoom = LimitedView({before.Zoom * factor, 0, 0}).Zoom;
    // Places the middle so that (x, y) stays under the pixel: in a plot 400 wide centred on 0,
    // column 300 at Zoom 1 shows x = 2; factor 2 moves the middle to 2 - 100 / 100 = 1, and column
    // 300 still shows 2.
    return LimitedView({zoom, static_cast<double>(x - dx / Designed(zoom)),
                        static_cast<double>(y - dy / Designed(zoom))});
}

TPlotView Panned(const TPlotView& view, double dx, double dy) {
    const TPlotView before = LimitedView(view);
    const long double pixelsPerUnit = Designed(before.Zoom);
    // The middle moves against the mouse: 50 pixels to the right at Zoom 1 lower CentreX by 1, 50
    // pixels down raise CentreY by 1.
    return LimitedView({before.Zoom, static_cast<double>(before.CentreX - dx / pixelsPerUnit),
                        static_cast<double>(before.CentreY + dy / pixelsPerUnit)});
}

std::optional<TPlotView> ViewHolding(const TWorldRect& rect, int width, int height) {
    const double spanX = rect.XMax - rect.XMin;
    const double spanY = rect.YMax - rect.YMin;
    // Written as a negated "greater than" so that NaN spans are refused too.
    if (!(spanX > 0 && spanY > 0 && std::isfinite(spanX) && std::isfinite(spanY)) || width <= 0 ||
        height <= 0)
        return std::nullopt;
    const double pixelsPerUnit = std::min(width / spanX, height / spanY);
    return LimitedView(
        {pixelsPerUnit / PixelsPerUnit, rect.XMin + spanX / 2, rect.YMin + spanY / 2});
}
