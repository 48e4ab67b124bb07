#include "shaped_texts.h"

#include <QPaintDevice>
#include <QTextLayout>
#include <unordered_map>

namespace {

// Enough for the labels of several plots; a full cache starts afresh. Every formula typed and
// every position of A adds texts, so a larger cache grows the window by half a kilobyte an edit
// for thousands of edits.
constexpr std::size_t CacheSize = 512;

TShapedText Shape(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    return {layout.glyphRuns(), line.ascent()};
}

} // namespace

QString ShapingKey(const QFont& font, const QPaintDevice& device) {
    return font.key() + QChar(u'\n') + QString::number(device.logicalDpiY()) + QChar(u'\n');
}

// A thread's fonts are its own, and so are the glyph runs made from them: each thread keeps
// its own cache, which ends with the thread.
TShapedText ShapedText(const QString& text, const QFont& font, QPaintDevice* device,
                       const QString& key) {
    thread_local std::unordered_map<QString, TShapedText> cache;
    const QString entry = key + text;
    if (const auto found = cache.find(entry); found != cache.end()) return found->second;
    if (cache.size() >= CacheSize) cache.clear();
    return cache.emplace(entry, Shape(text, font, device)).first->second;
}
