#pragma once
// A borderless integer spin edit whose value changes only through its arrows (and the arrow
// keys), never by typing.

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    TSpinEdit(QWidget* parent, const QString& name, int minimum, int maximum, int value);
};
