/*
 * Sets up a frameless spin box with a read-only field on light grey.
 */
#include "spin_edit.h"

#include <QLineEdit>

TSpinEdit::TSpinEdit(QWidget* parent, const QString& name, int minimum, int maximum, int value)
    : QSpinBox(parent) {
    setObjectName(name);
    // Before setValue, which would otherwise clamp to QSpinBox's default range of 0 to 99.
    setRange(minimum, maximum);
    setSingleStep(1);
    setValue(value);
    setFrame(false);
    lineEdit()->setReadOnly(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(240, 240, 240));
    setPalette(palette);
}
