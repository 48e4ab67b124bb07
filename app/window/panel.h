#pragma once
// A plain coloured panel with an optional centred caption; its children dock to its edges.

#include "align_layout.h"

#include <QColor>
#include <QString>
#include <QWidget>

class TPanel : public QWidget {
    Q_OBJECT
  public:
    TPanel(QWidget* parent, const QString& name, const QColor& color);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetColor(const QColor& color);
    // Docks `child` to an edge or to the rest of this panel, after the children docked so far.
    void Dock(QWidget* child, TAlign align);

  signals:
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString caption_;
    TAlignLayout* docking_ = nullptr;
};
