#pragma once
// Flat buttons with small glyphs for the display switches.

#include <QPixmap>
#include <QToolButton>

class TSpeedButton : public QToolButton {
    Q_OBJECT
  public:
    TSpeedButton(QWidget* parent, const QString& name, const QPixmap& glyph);
};

// Fine olive grid: four vertical and five horizontal lines, three pixels apart, on white.
QPixmap GraphPaperGlyph();
// Coarse black grid: three vertical and three horizontal lines, five pixels apart, on white.
QPixmap GridGlyph();
// Black axes with arrow heads and a blue S-shaped curve on grey.
QPixmap AxesGlyph();
