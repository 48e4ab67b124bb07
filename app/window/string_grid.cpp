/*
 * Builds a text grid on QTableWidget that has its headers hidden and uses row 0 as the header
 * instead. Whatever may create items in row 0 ends with MakeHeaderRow, which restores their look
 * and flags.
 */
#include "string_grid.h"

#include <QHeaderView>

namespace {

constexpr int DefaultColumnWidth = 70;
constexpr int RowHeight = 16;

} // namespace

TStringGrid::TStringGrid(QWidget* parent, const QString& name, int columns, int rows)
    : QTableWidget(rows, columns, parent) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    // Allows rows this low even where the style's own minimum is larger.
    verticalHeader()->setMinimumSectionSize(RowHeight);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(240, 240, 240));
    setPalette(palette);
    MakeHeaderRow();
}

void TStringGrid::SetRowCount(int rows) {
    // Row 0 must stay, as MakeHeaderRow writes to it: a count of 0 gives 1.
    setRowCount(std::max(rows, 1));
    MakeHeaderRow();
}

// The column comes first here, the reverse of Qt's item(row, column).
void TStringGrid::SetCell(int column, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        setItem(row, column, new QTableWidgetItem(text));
    } else {
        cell->setText(text);
    }
    // A newly made item is editable by default, so the header flags have to be set again.
    if (row == 0) MakeHeaderRow();
}

QString TStringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell == nullptr ? QString() : cell->text();
}

void TStringGrid::MakeHeaderRow() {
    for (int column = 0; column < columnCount(); ++column) {
        if (item(0, column) == nullptr) setItem(0, column, new QTableWidgetItem());
        QTableWidgetItem* header = item(0, column);
        // Leaves out the editable and selectable flags, so that the header can be neither typed
        // over nor selected.
        header->setFlags(Qt::ItemIsEnabled);
        header->setBackground(QColor(215, 215, 215));
    }
}
