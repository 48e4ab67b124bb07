/*
 * Turns rows of cells into two clipboard formats held by one QMimeData, so that the pasting
 * program can take the one it prefers.
 */
#include "table_clipboard.h"

#include <QMimeData>
#include <QStringList>

// The last row ends in a newline too.
QString TabSeparatedText(const TTableCells& rows) {
    QString text;
    for (const std::vector<QString>& row : rows)
        text += QStringList(row.begin(), row.end()).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

// The charset named, since some spreadsheets read the HTML of the clipboard as Latin-1.
QString HtmlTable(const TTableCells& rows) {
    QString html = QStringLiteral("<meta charset=\"utf-8\">\n<table>\n");
    // Holds for the first row only; the loop switches to td after it.
    const char* tag = "th";
    for (const std::vector<QString>& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
        tag = "td";
    }
    return html + QStringLiteral("</table>\n");
}

// The object has no parent, so nothing here deletes it.
QMimeData* TableMimeData(const TTableCells& rows) {
    auto* data = new QMimeData;
    data->setText(TabSeparatedText(rows));
    data->setHtml(HtmlTable(rows));
    return data;
}
