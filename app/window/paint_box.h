#pragma once
// The white drawing surface of the plot; what it shows comes from its paint handler. Its mouse
// events go out as signals in the paint box's pixels; while a button is held Qt keeps sending
// them here even when the mouse leaves the box. A click or Tab gives it the focus, for the keys
// that move A.

#include <QWidget>
#include <functional>

class QPainter;

class TPaintBox : public QWidget {
    Q_OBJECT
  public:
    using TPaintHandler = std::function<void(QPainter&)>;

    TPaintBox(QWidget* parent, const QString& name);
    void SetPaintHandler(TPaintHandler handler);
    // Keys while the box has the focus; a handler that returns false passes the key on.
    using TKeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
    void SetKeyHandler(TKeyHandler handler);
    // The keys held with the last button pressed: Shift makes the left button pan.
    Qt::KeyboardModifiers PressModifiers() const { return pressModifiers_; }

  signals:
    void MouseDown(Qt::MouseButton button, QPoint at);
    void MouseMove(QPoint at);
    void MouseUp(Qt::MouseButton button, QPoint at);
    // The wheel turned by `steps` notches (positive away from the user), or a pinch by `factor`.
    void Wheel(QPointF at, double steps);
    void Pinch(QPointF at, double factor);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

  private:
    TPaintHandler paint_;
    TKeyHandler key_;
    Qt::KeyboardModifiers pressModifiers_;
};
