#pragma once
// Texts shaped once and drawn from then on as the glyph runs they shaped into: shaping costs
// five times the drawing, and a plot draws the same labels in every pass. The runs are the
// very glyphs and positions QPainter::drawText would use.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

class QPaintDevice;

struct TShapedText {
    QList<QGlyphRun> Runs;
    qreal Ascent = 0; // of the line, which the runs' positions count from
};

// What tells fonts apart for ShapedText; making it costs more than shaping a short text, so
// a caller keeps it with its font.
QString ShapingKey(const QFont& font, const QPaintDevice& device);

// The text in the font as the device lays it out; `key` is ShapingKey(font, device).
TShapedText ShapedText(const QString& text, const QFont& font, QPaintDevice* device,
                       const QString& key);
