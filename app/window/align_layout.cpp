/*
 * Docks child widgets the way form designers do, using each widget's own current height or width
 * as the thickness of its strip. The order of docked_ is the order in which strips are cut, so it
 * decides who gets the corners. The free functions change a widget's size or visibility effect and
 * then force the parent's layout to run at once instead of waiting for the event loop.
 */
#include "align_layout.h"

#include <QWidget>
#include <algorithm>

TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// addChildWidget makes the widget a child of the layout's parent. The layout owns only the
// QWidgetItem, not the widget.
void TAlignLayout::AddAligned(QWidget* widget, TAlign align) {
    addChildWidget(widget);
    docked_.push_back({std::make_unique<QWidgetItem>(widget), align});
    invalidate();
}

// Items added through the plain QLayout interface carry no edge, so they count as client. The
// layout takes ownership of the item.
void TAlignLayout::addItem(QLayoutItem* item) {
    docked_.push_back({std::unique_ptr<QLayoutItem>(item), TAlign::alClient});
}

QLayoutItem* TAlignLayout::itemAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return docked_[static_cast<std::size_t>(index)].Item.get();
}

// Ownership passes to the caller: the item is released before its entry is erased, which would
// otherwise delete it.
QLayoutItem* TAlignLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = docked_[static_cast<std::size_t>(index)].Item.release();
    docked_.erase(docked_.begin() + index);
    return item;
}

int TAlignLayout::count() const {
    return static_cast<int>(docked_.size());
}

// Zero for both sizes keeps the children from imposing a size on the parent.
QSize TAlignLayout::sizeHint() const {
    return {0, 0};
}

QSize TAlignLayout::minimumSize() const {
    return {0, 0};
}

// The docking of the classic form designers: each edge-docked child cuts its strip off the
// remaining rectangle; client children fill what is left at the end.
void TAlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QRect rest = rect;
    std::vector<QWidget*> clients;
    for (const TDocked& entry : docked_) {
        QWidget* widget = entry.Item->widget();
        // isHidden rather than a test for visibility: children of a window not yet shown still get
        // their places.
        if (widget == nullptr || widget->isHidden()) continue;
        const int height = widget->height();
        const int width = widget->width();
        switch (entry.Align) {
        case TAlign::alTop:
            widget->setGeometry(rest.left(), rest.top(), std::max(rest.width(), 0), height);
            rest.setTop(rest.top() + height);
            break;
        case TAlign::alBottom:
            // QRect::bottom() is the last row inside. With rows 0 to 99 left and a height of 20,
            // the strip starts at 99 + 1 - 20 = 80 and the rest ends at 79.
            widget->setGeometry(rest.left(), rest.bottom() + 1 - height, std::max(rest.width(), 0),
                                height);
            rest.setBottom(rest.bottom() - height);
            break;
        case TAlign::alLeft:
            widget->setGeometry(rest.left(), rest.top(), width, std::max(rest.height(), 0));
            rest.setLeft(rest.left() + width);
            break;
        case TAlign::alRight:
            widget->setGeometry(rest.right() + 1 - width, rest.top(), width,
                                std::max(rest.height(), 0));
            rest.setRight(rest.right() - width);
            break;
        case TAlign::alClient: clients.push_back(widget); break;
        }
    }
    // Clients wait until all strips are cut, wherever they stand in the order. Several clients get
    // the same rectangle; if the strips used up more than there was, its size is held at 0.
    for (QWidget* client : clients) {
        client->setGeometry(rest.left(), rest.top(), std::max(rest.width(), 0),
                            std::max(rest.height(), 0));
    }
}

// The new size is set first because setGeometry reads the height back from the widget.
void SetDockedHeight(QWidget* widget, int height) {
    widget->resize(widget->width(), std::max(height, 0));
    RelayoutParent(widget);
}

void SetDockedWidth(QWidget* widget, int width) {
    widget->resize(std::max(width, 0), widget->height());
    RelayoutParent(widget);
}

void RelayoutParent(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    if (parent == nullptr || parent->layout() == nullptr) return;
    // activate does nothing on a layout that counts as up to date, hence invalidate first.
    parent->layout()->invalidate();
    parent->layout()->activate();
}

// The root comes first, since a nested layout divides the size that its parent's docking has just
// given it.
void ActivateDocking(QWidget* root) {
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->layout() == nullptr) continue;
        widget->layout()->invalidate();
        widget->layout()->activate();
    }
}
