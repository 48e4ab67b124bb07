/*
 * Measures and shortens UTF-8 texts with Qt's font metrics, made anew from the plot font at each
 * call.
 */
#include "qtgraph/qt_text_metrics.h"

#include "qtgraph/qt_values.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

namespace {

QString FromUtf8(std::string_view text) {
    // A string_view need not end in a zero, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

double TQtTextMetrics::Width(const TPlotFont& font, std::string_view text) const {
    return QFontMetricsF(ToQFont(font)).horizontalAdvance(FromUtf8(text));
}

std::string TQtTextMetrics::Elided(const TPlotFont& font, std::string_view text, int width) const {
    return QFontMetrics(ToQFont(font))
        .elidedText(FromUtf8(text), Qt::ElideRight, width)
        .toStdString();
}

// Built at the first call, then shared by all callers.
const TTextMetrics& QtTextMetrics() {
    static const TQtTextMetrics metrics;
    return metrics;
}
