#pragma once
// A small square split by its diagonal from the lower-left to the upper-right corner: a press
// on the upper-left triangle raises TopClick, on the lower-right one BottomClick. Holding the
// button repeats the click after 400 ms and then every 100 ms.

#include <QTimer>
#include <QWidget>

class TSpinButton : public QWidget {
    Q_OBJECT
  public:
    TSpinButton(QWidget* parent, const QString& name);

    static constexpr int FirstRepeatDelay = 400;
    static constexpr int RepeatInterval = 100;

    // True when `point` lies in the upper-left triangle.
    bool InUpperPart(const QPoint& point) const;

  signals:
    void TopClick();
    void BottomClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Repeat();
    void Click();

    QTimer repeat_;
    bool upperHeld_ = false;
};
