#pragma once
// Children docked to an edge or to the rest of their parent, in the order they were added:
// top and bottom ones keep their height, left and right ones their width, client ones take
// what is left. Hidden children take no room, so hiding one moves the others.

#include <QLayout>
#include <memory>
#include <vector>

enum class TAlign { alTop, alBottom, alLeft, alRight, alClient };

class TAlignLayout : public QLayout {
  public:
    explicit TAlignLayout(QWidget* parent);

    void AddAligned(QWidget* widget, TAlign align);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

  private:
    struct TDocked {
        std::unique_ptr<QLayoutItem> Item;
        TAlign Align;
    };
    std::vector<TDocked> docked_;
};

// Changes the docked size of `widget` (height for top/bottom, width for left/right).
void SetDockedHeight(QWidget* widget, int height);
void SetDockedWidth(QWidget* widget, int width);
// Re-docks the siblings of `widget` at once, after it was shown, hidden or resized.
void RelayoutParent(QWidget* widget);
// Docks every child of `root` at once, parents before children, even while hidden.
void ActivateDocking(QWidget* root);
