#pragma once
// The white drawing surface of the plot; what it shows comes from its paint handler.

#include <QWidget>
#include <functional>

class QPainter;

class TPaintBox : public QWidget {
    Q_OBJECT
  public:
    using TPaintHandler = std::function<void(QPainter&)>;

    TPaintBox(QWidget* parent, const QString& name);
    void SetPaintHandler(TPaintHandler handler);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TPaintHandler paint_;
};
