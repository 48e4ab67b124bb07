#pragma once
// The plain values a picture is made of: colours, pixels, points between pixels, sizes and the
// plot's font, as the back ends of every platform read them.

#include <cstdint>

struct TColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    bool operator==(const TColour&) const = default;
};

inline constexpr TColour Black{0, 0, 0};
inline constexpr TColour White{255, 255, 255};

// A pixel: column X, row Y.
struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
    TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
    TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
};

// A point that need not lie on a pixel.
struct TPointF {
    double X = 0;
    double Y = 0;

    bool operator==(const TPointF&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TSize&) const = default;
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// The plot's typeface (Verdana, else DejaVu Sans, else a sans-serif) at a size in pixels.
struct TPlotFont {
    int PixelSize = 13;
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TPlotFont&) const = default;
};
