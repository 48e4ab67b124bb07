/*
 * Shows script texts, descriptions and numbers on controls so that they can be shown again after a
 * change of language. Each public Show function stores the untranslated source as a property of
 * the control and then displays it; RenewCaptions walks the window and displays every stored
 * source anew. The type of the stored QVariant decides how it is turned into text.
 */
#include "caption_sources.h"

#include "format/number_text.h"
#include "panel.h"
#include "qtgraph/text_encoding.h"
#include "window/translator.h"

#include <QAbstractButton>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVariant>

namespace {

// What a caption is made of: a script text (QByteArray), the lines of a description
// (QByteArrayList) or a value (double).
constexpr const char* SourceProperty = "captionSource";

// A control that is none of these three kinds is left unchanged.
void SetCaption(QWidget* control, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
        // A translated text can be longer or shorter, so the label's size follows each caption.
        label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto* panel = qobject_cast<TPanel*>(control)) {
        panel->SetCaption(caption);
    }
}

void SetDescription(QWidget* control, const QByteArrayList& lines) {
    auto* memo = qobject_cast<QPlainTextEdit*>(control);
    if (memo == nullptr) return;
    memo->clear();
    // Each line is looked up on its own, so the translation needs an entry per line, not one for
    // the whole description.
    for (const QByteArray& line : lines)
        memo->appendPlainText(ScriptText(line.toStdString()));
}

void Show(QWidget* control, const QVariant& source) {
    switch (source.typeId()) {
    case QMetaType::QByteArray:
        SetCaption(control, ScriptText(source.toByteArray().toStdString()));
        break;
    case QMetaType::QByteArrayList: SetDescription(control, source.value<QByteArrayList>()); break;
    case QMetaType::Double: {
        // The mark is looked up at every showing, so the same stored number changes its decimal
        // mark with the language.
        const char mark = DecimalMarkOf(CurrentLanguage());
        SetCaption(control, FromCp1252(FormatFixed(1, 2, source.toDouble(), mark)));
        break;
    }
    default: break;
    }
}

// The source is stored, never the finished caption: a text already translated could not serve as
// the key for the next language.
void Remember(QWidget* control, const QVariant& source) {
    control->setProperty(SourceProperty, source);
    Show(control, source);
}

// Copies the bytes, as the property outlives the view passed in.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The German text itself is the key, in UTF-8. Where there is no translation, translate returns
// that text.
QString ScriptText(std::string_view text) {
    return QCoreApplication::translate("Script", FromCp1252(text).toUtf8().constData());
}

void ShowScriptCaption(QWidget* control, std::string_view text) {
    Remember(control, Bytes(text));
}

void ShowValueCaption(QLabel* label, double value) {
    Remember(label, value);
}

void ShowScriptDescription(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    QByteArrayList source;
    for (const std::string& line : lines)
        source.append(Bytes(line));
    Remember(memo, QVariant::fromValue(source));
}

void RenewCaptions(const QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Controls that never went through Remember have no such property, give an invalid
        // QVariant and keep their text.
        if (const QVariant source = control->property(SourceProperty); source.isValid())
            Show(control, source);
    }
}
