#pragma once
// The two back ends of a plot picture.

#include "picture/plot_picture.h"

#include <QImage>

class QPainter;

// The exact pixels of the window's bitmap: a line leaves out its end pixel, nothing but the
// glyphs of texts is antialiased, and every pen is one pixel wide. `image` (32-bit, normally of the
// picture's size) must not be null.
void RasterisePicture(const TPlotPicture& picture, QImage& image);

// The picture as an image `scale` times its size, with that device pixel ratio: the exact
// pixels at scale 1 unless the picture is PainterOnly, else painted with QPainter on white. A
// picture of no size, or one too large for the memory, gives a null image.
QImage PictureImage(const TPlotPicture& picture, double scale = 1);

// The most pixels a picture's image may have: 64 million, a quarter of a gigabyte.
inline constexpr double MostPicturePixels = 64e6;

// The picture with QPainter, antialiased, in the plot's pixels as logical units: the caller
// scales the painter to the device (an image at any scale, an SVG generator, a PDF writer, a
// printer). Curves follow their unrounded samples, so they stay smooth when enlarged.
void PaintPicture(const TPlotPicture& picture, QPainter& painter);
