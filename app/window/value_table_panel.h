#pragma once
// The value table below the plot (the extra "Wertetabelle anzeigen"): the grid SG1 lists x,
// f(x), its derivatives, the curvature, its radius, the slopes of the tangent and the normal and
// what f is like, at A in the first row and at abscissas typed into the coloured cells below;
// a click on a row moves A there, and D3 copies the table for a spreadsheet. The passes compute
// the rows: the panel names their abscissas and shows what comes back.

#include "abscissa_input.h"
#include "pass/point_table.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <vector>

class QPushButton;
class QTableWidgetItem;
class TStringGrid;
class TTrackBar;

class TValueTablePanel : public QObject {
    Q_OBJECT
  public:
    // Rows below the header: as many as the grid shows at first, and at most.
    static constexpr int FirstRows = 5;
    static constexpr int MostRows = 200;
    static inline const QColor InputColor{255, 255, 200}; // the cells that take an abscissa
    static inline const QColor FaultColor{255, 96, 96};   // and one that holds no number

    TValueTablePanel(TStringGrid* grid, QPushButton* copyButton, TTrackBar* trackBar,
                     QObject* parent);

    // While on, the panel fills the grid and asks for rows; off, it leaves the grid alone.
    void SetActive(bool active);
    // The abscissa of each row for the next pass, A's first, NaN for a row without one; none
    // while off.
    std::vector<double> Abscissas(int trackPos1) const;
    // The rows a pass computed for the abscissas it was given.
    void ShowRows(const std::vector<TPointRow>& rows);
    // The header, the numbers and the words anew in the language in use.
    void ApplyTexts();
    // "Tabelle kopieren": the header and every row that has an abscissa, with exact numbers.
    void CopyTable() const;

  signals:
    // An abscissa was typed into a row: the rows want a pass.
    void AbscissasChanged();

  private:
    // What the user typed into a row's x cell; NaN for a row without an abscissa.
    struct TTypedRow {
        double X = TPointRow::None;
        QString Text;
        TAbscissaFault Fault = TAbscissaFault::None;
    };

    void CellEdited(QTableWidgetItem* cell);
    void TakeAbscissa(std::size_t index, const QString& text);
    void RowClicked(int row);
    void MoveA(double x);
    void ShowHeader(bool fixed);
    void ShowFont(bool small);
    void FitColumns();
    void Render();
    void RenderTyped(std::size_t index);
    void RenderRow(std::size_t index);
    void RenderAbscissaCell(std::size_t index);
    QString FaultText(const TTypedRow& typed) const;
    std::vector<QString> HeaderTexts() const;

    TStringGrid* grid_;
    QPushButton* copyButton_;
    TTrackBar* trackBar_;
    bool active_ = false;
    std::vector<TTypedRow> typed_; // one for each row, A's first
    std::vector<TPointRow> shown_; // the values last computed for each row
};
