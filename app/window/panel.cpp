/*
 * Paints a panel in one colour, with its caption centred on top, and tells others of a new size
 * through Resized. The first call of Dock creates the layout that later calls add to.
 */
#include "panel.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent, const QString& name, const QColor& color) : QWidget(parent) {
    setObjectName(name);
    SetColor(color);
}

void TPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::SetColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    // Without this Qt would not paint the Window colour behind a child widget.
    setAutoFillBackground(true);
}

void TPanel::Dock(QWidget* child, TAlign align) {
    if (docking_ == nullptr) docking_ = new TAlignLayout(this);
    docking_->AddAligned(child, align);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized();
}
