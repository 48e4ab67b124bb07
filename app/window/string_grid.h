#pragma once
// A grid of text cells whose first row is a fixed header row.

#include <QTableWidget>

class TStringGrid : public QTableWidget {
    Q_OBJECT
  public:
    TStringGrid(QWidget* parent, const QString& name, int columns, int rows);

    // Keeps the header row fixed and the new rows editable.
    void SetRowCount(int rows);
    void SetCell(int column, int row, const QString& text);
    QString Cell(int column, int row) const;

  private:
    void MakeHeaderRow();
};
