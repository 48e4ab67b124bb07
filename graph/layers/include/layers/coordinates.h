#pragma once
// World and pixel coordinates of the plot: 50 pixels per world unit on both axes, the
// origin at (OriginColumn, OriginRow), y growing upwards in the world and downwards in
// pixels.

inline constexpr int PixelsPerUnit = 50;

// Row of the origin: Scaled(200), half the shorter side of the plot area.
int OriginRowFor(double scaleFactor);

// Shift of the origin column from OriginRow, a multiple of 50 (0 or less in a tall,
// narrow plot).
int PlotOffsetXFor(int width, int originRow);

// World abscissa of a pixel column.
double WorldX(int column, int originColumn);

// Abscissa of A at a position of the slider TB1, in steps of 1/50.
double AbscissaOfTrack(int trackPosition);

// Where a value lands in a column: its rounded row (limited to +-PixelLimit), whether it
// is a number at all, and whether the row lies within the margin that joins samples.
struct TSampleRow {
    int row = 0;
    bool defined = false;
    bool insideMargin = false;
    double exactRow = 0; // before rounding: for drawing at other scales
};

// Samples whose row lies within -DrawMargin .. height + DrawMargin are joined by lines.
inline constexpr int DrawMargin = 100;

TSampleRow SampleRow(int originRow, int height, double value);
// The same for a row before rounding.
TSampleRow SampleRowAt(long double exact, int height);

// Exact row of a value, measured from 200 * scaleFactor instead of the rounded OriginRow.
double ExactRow(double scaleFactor, double value);

// The tangent's slope as the results read it: the secant between the exact rows of A and of B,
// one column to its right.
double SecantSlope(double rowA, double rowB);
