#pragma once
// A table as spreadsheets take it from the clipboard: tab-separated text and an HTML table.

#include <QString>
#include <vector>

class QMimeData;

// Rows of cells, the header row first.
using TTableCells = std::vector<std::vector<QString>>;

// A line for each row, the cells parted by tabs.
QString TabSeparatedText(const TTableCells& rows);
// A table whose first row holds the header cells.
QString HtmlTable(const TTableCells& rows);
// Both, as text/plain and text/html; the caller owns it until the clipboard takes it over.
QMimeData* TableMimeData(const TTableCells& rows);
