#pragma once
// A plot picture as a file: PNG at any scale (at scale 1 exactly the window's bitmap), or SVG
// and PDF, which keep it as lines and text.

#include "picture/plot_picture.h"

#include <QByteArray>
#include <QString>
#include <optional>

enum class TPictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for, in any case; nothing for another extension.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

// The picture as an SVG document, one unit a pixel of the plot; characters of its texts that
// XML does not allow show as "?".
QByteArray PictureSvg(const TPlotPicture& picture);

// Writes the picture as SaveFile writes every file (files/file_saving.h): a regular file whole
// or not at all, an open descriptor, a pipe or a device as it is. Returns what went wrong, in
// a sentence for the user with the system's reason in the language in use; empty when the
// file is written. `scale` applies to PNG.
QString SavePicture(const TPlotPicture& picture, const QString& fileName, TPictureFormat format,
                    double scale = 1);

// The same for any bytes, such as a value table.
QString SaveBytes(const QByteArray& bytes, const QString& fileName);
