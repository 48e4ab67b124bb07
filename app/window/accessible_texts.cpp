// What a screen reader says of each control: its name as the window labels it, and what it
// does. Names follow the language in use and the captions the script and the sliders set.

#include "extras_menu.h"
#include "paint_box.h"
#include "speed_button.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window/main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// An empty name leaves the control to say its own text, as a button or check box does.
void Describe(QWidget* control, const QString& name, const QString& description) {
    if (control->accessibleName() != name) control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

// "Punkt A: x =" and "0,5" read as one: the caption and then the value it labels.
QString Joined(const QLabel* caption, const QLabel* value) {
    return (caption->text().trimmed() + QLatin1Char(' ') + value->text().trimmed()).trimmed();
}

} // namespace

void TFInter::ApplyAccessibleTexts() {
    for (const TSliderRow& row : SliderRows())
        NameSlider(row);
    Describe(E1, tr("Formel %1").arg(L4->text().trimmed()),
             tr("Die Funktion y = f(x); die Eingabetaste zeichnet sie."));
    for (const auto& [edit, label] : {std::pair{E2, L5}, {E3, L19}, {E4, L13}})
        Describe(edit, label->text().trimmed(), tr("Ein Wert des Programms."));
    Describe(D1, {}, tr("Zeichnet die Funktion neu."));
    Describe(Rx1, tr("Verzögerung"), tr("Die Zeit zwischen zwei Schritten der Simulation."));
    Describe(rx2, tr("Schrittweite"), tr("Wie weit die Simulation Punkt A je Schritt bewegt."));
    Describe(D2, {}, tr("Startet oder stoppt die Simulation; im Bild auch die Leertaste."));
    for (QCheckBox* box : {CB1, CB2, CB3, CB4, CB5, CB6, CB7})
        Describe(box, {}, tr("Schaltet ein, was die Zeichnung zeigt."));
    Describe(LB2, tr("Ergebnisse"), tr("Anstieg und Gleichung der Tangente in Punkt A."));
    Describe(M2, tr("Beschreibung"), tr("Was das Programm zeigt und wie es bedient wird."));
    Describe(PaintBox1, tr("Zeichnung"),
             tr("Graph, Tangente und Krümmung. Pfeiltasten verschieben Punkt A, Umschalt+Pfeil "
                "und Bild auf/ab um fünf Schritte, Pos1 und Ende an die Enden, die Leertaste "
                "startet die Simulation."));
    Describe(ExtrasMenu->Button(), {},
             tr("Zusätze, Bilder, Wertetabelle und Sprache; auch mit F10 oder Alt+E."));
    Describe(S16, tr("Millimeterpapier"), tr("Schaltet das Millimeterpapier ein oder aus."));
    Describe(S10, tr("Gitter"), tr("Schaltet das Gitter ein oder aus."));
    for (TSpeedButton* axes : {SpeedButton1, S14})
        Describe(axes, tr("Achsen"), tr("Schaltet die Koordinatenachsen ein oder aus."));
}

std::vector<TFInter::TSliderRow> TFInter::SliderRows() const {
    return {{TB1, L2, L7, s13},   {TB2, L3, L8, s15},   {TB3, L9, L10, Rx3},   {TB4, L11, L12, Rx4},
            {TB6, L14, L15, Rx5}, {TB7, L17, L18, Rx6}, {TB8, tb8x, tb8y, Rx8}};
}

void TFInter::NameSlider(const TSliderRow& row) {
    const QString name = Joined(row.Caption, row.Value);
    Describe(row.Slider, name,
             tr("Pfeiltasten: ein Schritt; Bild auf/ab: fünf Schritte; Pos1 und Ende: an die "
                "Enden."));
    Describe(row.Spin, tr("Schritt für %1").arg(row.Caption->text().trimmed()),
             tr("Oben ein Schritt nach rechts, unten einer nach links."));
}
