#pragma once
// Which part of the plane the plot shows, and the mapping between world and pixels it gives.
// The design's view puts 50 pixels on a unit with the origin where the plot's size places it.
// A view of the user's own (zooming and panning) keeps a scale and the world point at the
// plot's middle, so that resizing the window keeps both.

#include "layers/coordinates.h"

#include <optional>

struct TPlotView {
    double Zoom = 1;    // pixels per unit over the design's 50
    double CentreX = 0; // the world point at the middle of the plot
    double CentreY = 0;

    bool operator==(const TPlotView&) const = default;
};

inline constexpr double MinZoom = 1e-3;
inline constexpr double MaxZoom = 1e3;
// The middle of a view stays within this distance of the origin on both axes.
inline constexpr double CentreLimit = 1e6;

// The view within its limits; a scale or middle that is not a number gives the origin's.
TPlotView LimitedView(TPlotView view);

// World and pixel coordinates of one pass. The design's mapping keeps its integer origin and
// the roundings the design prescribes; a view's measures from the plot's middle, so that
// abscissas far out keep their precision.
class TPlotMapping {
  public:
    static TPlotMapping Designed(int originColumn, int originRow, double scaleFactor);
    static TPlotMapping Viewed(const TPlotView& view, int width, int height);

    bool IsDesigned() const { return designed_; }
    double PixelsPerUnit() const { return static_cast<double>(pixelsPerUnit_); }

    double WorldX(int column) const;
    double WorldY(double row) const;
    // Exact pixel positions, before rounding.
    double Column(double x) const;
    double Row(double y) const;
    // Where a value of a curve lands in a plot `height` rows high.
    TSampleRow Sample(double value, int height) const;
    // The row A and B are drawn at; the design measures it from 200 * scaleFactor.
    double ExactRow(double value) const;

    bool operator==(const TPlotMapping&) const = default;

  private:
    bool designed_ = true;
    long double pixelsPerUnit_ = ::PixelsPerUnit;
    long double middleColumn_ = 0; // a pixel position and the world coordinates it shows
    long double middleRow_ = 0;
    long double middleX_ = 0;
    long double middleY_ = 0;
    long double exactOriginRow_ = 0; // the design's 200 * scaleFactor
};

// The design's view of a plot, as a view of the user's own: the same scale and middle.
TPlotView DesignedView(int width, int height, double scaleFactor);

// The view zoomed by `factor` about the pixel (column, row), which keeps its world point.
TPlotView ZoomedAbout(const TPlotView& view, int width, int height, double column, double row,
                      double factor);

// The view moved with the mouse by (dx, dy) pixels.
TPlotView Panned(const TPlotView& view, double dx, double dy);

// The view at one scale for both axes that holds both ranges, centred on them; nothing for
// ranges that are empty or not numbers.
struct TWorldRect {
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
};
std::optional<TPlotView> ViewHolding(const TWorldRect& rect, int width, int height);
