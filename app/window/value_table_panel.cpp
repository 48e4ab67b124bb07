#include "value_table_panel.h"

#include "format/number_text.h"
#include "layers/coordinates.h"
#include "pass/value_table.h"
#include "qtgraph/fonts.h"
#include "string_grid.h"
#include "table_clipboard.h"
#include "track_bar.h"
#include "window/translator.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

enum TColumn { ColX, ColF, ColD1, ColD2, ColKappa, ColRadius, ColTangent, ColNormal, ColStatus };
constexpr int Columns = 9;

// The columns' values in a row, from f(x) to the normal.
constexpr std::array<double TPointRow::*, 7> Values = {
    &TPointRow::F,      &TPointRow::D1,           &TPointRow::D2,         &TPointRow::Kappa,
    &TPointRow::Radius, &TPointRow::TangentSlope, &TPointRow::NormalSlope};

// Above this a cell shows three significant digits and a power of ten, not every digit.
constexpr double LargestFixed = 1e6;

char DecimalMark() {
    return DecimalMarkOf(CurrentLanguage());
}

QString ShortNumber(double value, char mark) {
    if (!std::isfinite(value)) return {};
    if (std::fabs(value) < LargestFixed) return QString::fromStdString(FormatReadout(value, mark));
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    if (char* point = std::strchr(text, '.')) *point = mark;
    return QString::fromLatin1(text);
}

QString ExactNumber(double value, char mark) {
    return std::isfinite(value) ? QString::fromStdString(FormatShortest(value, mark)) : QString();
}

QString StatusText(TPointKind kind) {
    return QString::fromStdString(PointStatusText(kind));
}

// The tangent's slope, or what its secant spans where that is a pole or a jump.
QString TangentCellText(const TPointRow& row, const QString& number) {
    const std::string span = SecantSpanText(row.TangentSpan);
    return span.empty() ? number : QString::fromStdString(span);
}

bool SameAbscissa(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

QTableWidgetItem* CellAt(TStringGrid* grid, int column, int row) {
    if (grid->item(row, column) == nullptr) grid->SetCell(column, row, {});
    return grid->item(row, column);
}

// Setting flags always tells the view of a change, which puts the cell's text back into an
// editor open on it.
void SetFlags(QTableWidgetItem* cell, Qt::ItemFlags flags) {
    if (cell->flags() != flags) cell->setFlags(flags);
}

} // namespace

TValueTablePanel::TValueTablePanel(TStringGrid* grid, QPushButton* copyButton, TTrackBar* trackBar,
                                   QObject* parent)
    : QObject(parent), grid_(grid), copyButton_(copyButton), trackBar_(trackBar), typed_(FirstRows),
      shown_(FirstRows) {
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    connect(grid_, &QTableWidget::itemChanged, this, &TValueTablePanel::CellEdited);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row) { RowClicked(row); });
    connect(copyButton, &QPushButton::clicked, this, &TValueTablePanel::CopyTable);
}

void TValueTablePanel::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    ShowHeader(active);
    ShowFont(active);
    if (active) ApplyTexts();
}

std::vector<double> TValueTablePanel::Abscissas(int trackPos1) const {
    if (!active_) return {};
    std::vector<double> xs{AbscissaOfTrack(trackPos1)};
    for (std::size_t index = 1; index < typed_.size(); ++index)
        xs.push_back(typed_[index].X);
    return xs;
}

// The first row is A's, wherever A went; a new place of A clears what was typed into it. Any
// other row is taken only while its abscissa is still the one it was computed for.
void TValueTablePanel::ShowRows(const std::vector<TPointRow>& rows) {
    if (!active_ || rows.empty()) return;
    if (!SameAbscissa(rows[0].X, shown_[0].X)) typed_[0] = {};
    shown_[0] = rows[0];
    for (std::size_t index = 1; index < std::min(rows.size(), typed_.size()); ++index)
        if (SameAbscissa(rows[index].X, typed_[index].X)) shown_[index] = rows[index];
    Render();
}

void TValueTablePanel::ApplyTexts() {
    if (!active_) return;
    const std::vector<QString> headers = HeaderTexts();
    grid_->setHorizontalHeaderLabels(QStringList(headers.begin(), headers.end()));
    const QSignalBlocker quiet(grid_);
    for (int column = 0; column < Columns; ++column)
        grid_->SetCell(column, 0, headers[column]);
    grid_->setAccessibleName(tr("Wertetabelle"));
    grid_->setAccessibleDescription(
        tr("Ein x in eine farbige Zelle getippt berechnet seine Zeile; ein Klick auf eine Zeile "
           "setzt Punkt A dorthin."));
    copyButton_->setAccessibleDescription(tr("Kopiert die Tabelle für eine Tabellenkalkulation."));
    FitColumns();
    Render();
}

void TValueTablePanel::CopyTable() const {
    if (!active_) return;
    const char mark = DecimalMark();
    TTableCells cells{HeaderTexts()};
    for (const TPointRow& row : shown_) {
        if (std::isnan(row.X)) continue;
        std::vector<QString> line{ExactNumber(row.X, mark)};
        for (const auto value : Values)
            line.push_back(ExactNumber(row.*value, mark));
        QString& tangent = line[ColTangent];
        tangent = TangentCellText(row, tangent);
        line.push_back(StatusText(row.Status));
        cells.push_back(std::move(line));
    }
    QGuiApplication::clipboard()->setMimeData(TableMimeData(cells));
}

void TValueTablePanel::CellEdited(QTableWidgetItem* cell) {
    if (!active_ || cell->column() != ColX || cell->row() < 1) return;
    TakeAbscissa(static_cast<std::size_t>(cell->row() - 1), cell->text());
}

// A number in A's row moves A; in any other row it is computed at once, and in the last row it
// opens a new one below. Anything else is marked and computes nothing.
void TValueTablePanel::TakeAbscissa(std::size_t index, const QString& text) {
    const TAbscissaInput input = ReadAbscissaInput(text.toStdString());
    if (input.Fault != TAbscissaFault::None) {
        typed_[index] = {TPointRow::None, text, input.Fault};
        if (index > 0) shown_[index] = {};
        RenderTyped(index);
        return;
    }
    if (index == 0) {
        typed_[0] = {};
        RenderTyped(0);
        MoveA(*input.Value);
        return;
    }
    typed_[index] = {*input.Value, {}, TAbscissaFault::None};
    shown_[index] = {};
    if (index + 1 == typed_.size() && typed_.size() < MostRows) {
        typed_.emplace_back();
        shown_.emplace_back();
    }
    RenderTyped(index);
    emit AbscissasChanged();
}

// The grid, and the cell just typed into while its editor is still open.
void TValueTablePanel::RenderTyped(std::size_t index) {
    Render();
    const QSignalBlocker quiet(grid_);
    RenderAbscissaCell(index);
}

void TValueTablePanel::RowClicked(int row) {
    if (!active_ || row < 2) return;
    const double x = typed_[static_cast<std::size_t>(row - 1)].X;
    if (!std::isnan(x)) MoveA(x);
}

// To the slider position nearest to x within TB1's range.
void TValueTablePanel::MoveA(double x) {
    const double position =
        std::clamp(std::round(x * PixelsPerUnit), static_cast<double>(trackBar_->Min()),
                   static_cast<double>(trackBar_->Max()));
    trackBar_->SetPosition(static_cast<int>(position));
}

// The header stays in view while the rows scroll: the grid's own header row gives way to the
// view's header, and comes back once the panel leaves the grid alone.
void TValueTablePanel::ShowHeader(bool fixed) {
    grid_->horizontalHeader()->setVisible(fixed);
    grid_->setRowHidden(0, fixed);
}

// A size smaller than the window's, as the description's, so that all nine columns fit.
void TValueTablePanel::ShowFont(bool small) {
    grid_->setFont(small ? VerdanaFont(11) : QFont());
}

// Each column as wide as its header or a number of the usual length, whichever is wider; the
// status column as its longest word.
void TValueTablePanel::FitColumns() {
    const QFontMetrics metrics = grid_->horizontalHeader()->fontMetrics();
    const std::vector<QString> headers = HeaderTexts();
    const QString longest[] = {QStringLiteral("-0,0000"),
                               StatusText(TPointKind::NotDifferentiable)};
    constexpr int Padding = 12;
    for (int column = 0; column < Columns; ++column) {
        const QString& sample = longest[column == ColStatus ? 1 : 0];
        const int width =
            std::max(metrics.horizontalAdvance(headers[column]), metrics.horizontalAdvance(sample));
        grid_->setColumnWidth(column, width + Padding);
    }
}

void TValueTablePanel::Render() {
    const QSignalBlocker quiet(grid_);
    const int rows = static_cast<int>(typed_.size()) + 1;
    if (grid_->rowCount() != rows) grid_->SetRowCount(rows);
    for (std::size_t index = 0; index < typed_.size(); ++index)
        RenderRow(index);
}

// An x cell being typed into stays as it is: the rows of a pass that comes meanwhile must not
// undo the typing.
void TValueTablePanel::RenderRow(std::size_t index) {
    const int gridRow = static_cast<int>(index) + 1;
    if (grid_->indexWidget(grid_->model()->index(gridRow, ColX)) == nullptr)
        RenderAbscissaCell(index);
    const char mark = DecimalMark();
    const TPointRow& row = shown_[index];
    for (std::size_t value = 0; value < Values.size(); ++value) {
        QTableWidgetItem* cell = CellAt(grid_, ColF + static_cast<int>(value), gridRow);
        SetFlags(cell, Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setText(ShortNumber(row.*Values[value], mark));
        cell->setToolTip(ExactNumber(row.*Values[value], mark)); // every digit of a short one
    }
    QTableWidgetItem* tangent = CellAt(grid_, ColTangent, gridRow);
    tangent->setText(TangentCellText(row, tangent->text()));
    QTableWidgetItem* status = CellAt(grid_, ColStatus, gridRow);
    SetFlags(status, Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    status->setText(std::isnan(row.X) ? QString() : StatusText(row.Status));
}

// Coloured for input; red with the reason as its tooltip where the input is no number.
void TValueTablePanel::RenderAbscissaCell(std::size_t index) {
    const TTypedRow& typed = typed_[index];
    QTableWidgetItem* cell = CellAt(grid_, ColX, static_cast<int>(index) + 1);
    SetFlags(cell, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    const bool faulty = typed.Fault != TAbscissaFault::None;
    cell->setBackground(faulty ? FaultColor : InputColor);
    cell->setToolTip(FaultText(typed));
    const double x = index == 0 ? shown_[0].X : typed.X;
    cell->setText(faulty ? typed.Text : ExactNumber(x, DecimalMark()));
}

QString TValueTablePanel::FaultText(const TTypedRow& typed) const {
    switch (typed.Fault) {
    case TAbscissaFault::None: break;
    case TAbscissaFault::Empty: return tr("Bitte eine Zahl für x eingeben.");
    case TAbscissaFault::Malformed: return tr("„%1“ ist keine Zahl.").arg(typed.Text);
    case TAbscissaFault::NotFinite: return tr("„%1“ ist keine endliche Zahl.").arg(typed.Text);
    case TAbscissaFault::OutOfRange:
        return tr("„%1“ ist zu groß oder zu nahe an 0.").arg(typed.Text);
    }
    return {};
}

std::vector<QString> TValueTablePanel::HeaderTexts() const {
    return {QStringLiteral("x"),        QStringLiteral("f(x)"), QStringLiteral("f′(x)"),
            QStringLiteral("f″(x)"),    QStringLiteral("κ(x)"), QStringLiteral("r"),
            tr("Anstieg der Tangente"), tr("Normale"),          tr("Status")};
}
