/*
 * Looks controls up by their object names on each call and changes them through the window. A name
 * that matches no control of the wanted type is passed over silently. The help context, the grid
 * SG1 and the description M2 are reached as members of the window instead. Captions and header
 * cells arrive as code page 1252 bytes.
 */
#include "window_script_target.h"

#include "align_layout.h"
#include "caption_sources.h"
#include "qtgraph/text_encoding.h"
#include "string_grid.h"
#include "track_bar.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QLineEdit>

template <typename TControl>
TControl* TWindowScriptTarget::Find(std::string_view control) const {
    const QString name =
        QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size()));
    return window_.findChild<TControl*>(name);
}

void TWindowScriptTarget::SetHelpContext(int context) {
    window_.HelpContext = context;
}

void TWindowScriptTarget::SetShown(std::string_view control, bool shown) {
    if (auto* widget = Find<QWidget>(control)) {
        widget->setVisible(shown);
        // Done after the visibility has changed, so that the layout is worked out from the new
        // state.
        RelayoutParent(widget);
    }
}

void TWindowScriptTarget::SetHeight(std::string_view control, int height) {
    if (auto* widget = Find<QWidget>(control)) SetDockedHeight(widget, height);
}

void TWindowScriptTarget::SetLeftAndWidth(std::string_view control, int left, int width) {
    if (auto* widget = Find<QWidget>(control)) {
        widget->setGeometry(left, widget->y(), std::max(width, 0), widget->height());
    }
}

// The text of an edit is the user's, a formula or a number, and stays as the script has it.
void TWindowScriptTarget::SetCaption(std::string_view control, std::string_view text) {
    // An edit is a QWidget too, so it has to be tried first or its text would be handled as a
    // caption.
    if (auto* edit = Find<QLineEdit>(control)) {
        edit->setText(FromCp1252(text));
    } else if (auto* widget = Find<QWidget>(control)) {
        ShowScriptCaption(widget, text);
    }
}

void TWindowScriptTarget::SetChecked(std::string_view control, bool checked) {
    if (auto* button = Find<QAbstractButton>(control)) button->setChecked(checked);
}

void TWindowScriptTarget::SetTrackBar(std::string_view control, const TSliderLines& lines) {
    auto* trackBar = Find<TTrackBar>(control);
    if (trackBar == nullptr) return;
    // With the minimum at 0 first, an old one of, say, 50 cannot lie above a new maximum of 20.
    // The position comes last, once both limits are the new ones.
    trackBar->SetMin(0);
    trackBar->SetMax(lines.Maximum);
    trackBar->SetMin(lines.Minimum);
    trackBar->SetFrequency(lines.Frequency);
    trackBar->SetPosition(lines.Position);
}

void TWindowScriptTarget::SetGridRowCount(int rows) {
    window_.SG1->SetRowCount(rows);
}

void TWindowScriptTarget::SetHeaderCell(int column, std::string_view text) {
    window_.SG1->SetCell(column, 0, FromCp1252(text));
}

void TWindowScriptTarget::SetDescription(const std::vector<std::string>& lines) {
    ShowScriptDescription(window_.M2, lines);
}
