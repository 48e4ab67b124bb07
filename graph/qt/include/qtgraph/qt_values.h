#pragma once
// The picture's plain values as Qt's: what the desktop back ends draw with.

#include "picture/plot_values.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QSize>

inline QColor ToQColor(TColour colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

inline QPoint ToQPoint(TPoint point) {
    return {point.X, point.Y};
}

inline QPointF ToQPointF(TPointF point) {
    return {point.X, point.Y};
}

inline QSize ToQSize(TSize size) {
    return {size.Width, size.Height};
}

// Verdana (or what stands in for it) at the font's size in pixels.
QFont ToQFont(const TPlotFont& font);
