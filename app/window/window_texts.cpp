// The texts of the window in the language in use: applied once it is built and again whenever
// the language changes, while the window runs on as it is.

#include "caption_sources.h"
#include "extras_menu.h"
#include "panel.h"
#include "value_table_panel.h"
#include "window/main_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

void SetLabel(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace

void TFInter::ApplyTexts() {
    setWindowTitle(tr("Vellorind"));
    CB7->setText(tr("Tabelle anzeigen"));
    D1->setText(tr("Darstellung"));
    SetLabel(L6, tr("Verzögerung    Schrittweite"));
    ShowAnimationButton();
    r7->setText(tr("kepler-galileisch"));
    P26->SetCaption(tr("Ergebnisse"));
    P16->SetCaption(tr("Beschreibung"));
    SetLabel(L20, tr("In farbige Zellen können \nWerte eingegeben werden."));
    D3->setText(tr("Tabelle kopieren"));
    valueTable_->ApplyTexts();
    ExtrasMenu->ApplyTexts();
    RenewCaptions(*this);
    ShowTitle();
    ApplyAccessibleTexts();
}

// The plot's texts come with the next pass.
void TFInter::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    ApplyTexts();
    Darstellung();
}
