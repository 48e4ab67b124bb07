/*
 * Keeps the user's choice of extras in three places that must agree: the struct extras_, the
 * settings, and the check marks of the menu. A click on an item builds a changed copy of the
 * struct and hands it to SetExtras, the one way a change takes after construction: it stores the
 * copy, saves it, sets the check marks and then emits ExtrasChanged, so a listener reads the new
 * state from Extras(). The table SwitchItems drives loading, saving and building alike, so a
 * further switch needs a member in TExtras and a row there.
 */
#include "extras_menu.h"

#include "qtgraph/fonts.h"
#include "settings.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>
#include <array>

namespace {

// One line of the menu for each switch, and its key in the settings.
struct TSwitchItem {
    // Stays untranslated here, since the table is built before main runs; tr looks it up when the
    // item is made and again in ApplyTexts.
    const char* Text; // German
    const char* Key;
    QKeyCombination Shortcut;
    // Points to the member of TExtras this row stands for, so one loop can read or write each
    // switch.
    bool TExtras::*Switch;
};

// Digits with Ctrl: the formula box keeps its own shortcuts for letters.
const std::array SwitchItems = {
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Krümmungskreis"), "osculatingCircle",
                Qt::CTRL | Qt::Key_1, &TExtras::OsculatingCircle},
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Normale"), "normal", Qt::CTRL | Qt::Key_2,
                &TExtras::Normal},
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Wendepunkte und Scheitel"), "curvaturePoints",
                Qt::CTRL | Qt::Key_3, &TExtras::CurvaturePoints},
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Definitionslücken aussparen"), "gaps",
                Qt::CTRL | Qt::Key_4, &TExtras::Gaps},
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Präsentation (Beamer)"), "presentation",
                Qt::CTRL | Qt::Key_5, &TExtras::Presentation},
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Zoomen und Verschieben"), "zoomAndPan",
                Qt::CTRL | Qt::Key_6, &TExtras::ZoomAndPan},
    TSwitchItem{QT_TRANSLATE_NOOP("TExtrasMenu", "Wertetabelle anzeigen"), "valueTable",
                Qt::CTRL | Qt::Key_7, &TExtras::ValueTable},
};

// The key "gaps" becomes "extras/gaps". Renaming a key loses the choice users saved under the old
// one, which then loads as off.
QString SettingsKey(const TSwitchItem& item) {
    return QStringLiteral("extras/") + QString::fromLatin1(item.Key);
}

TExtras LoadExtras() {
    const QSettings settings = VellorindSettings();
    TExtras extras;
    for (const TSwitchItem& item : SwitchItems)
        extras.*item.Switch = settings.value(SettingsKey(item), false).toBool();
    return extras;
}

// False tells the caller that the choices were not kept; the struct passed in stays in force
// either way.
bool SaveExtras(const TExtras& extras) {
    QSettings settings = VellorindSettings();
    for (const TSwitchItem& item : SwitchItems)
        settings.setValue(SettingsKey(item), extras.*item.Switch);
    return KeepSettings(settings);
}

} // namespace

TExtrasMenu::TExtrasMenu(QWidget* window, QWidget* titleBar)
    : QObject(window), window_(window), button_(new QToolButton(titleBar)),
      menu_(new QMenu(button_)), extras_(LoadExtras()) {
    button_->setObjectName(QStringLiteral("ExtrasButton"));
    button_->setFont(VerdanaFont(12));
    button_->setAutoRaise(true);
    // Tab reaches it, a click leaves the focus where it was; Space, F10 and Alt+E open it.
    button_->setFocusPolicy(Qt::TabFocus);
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button_->setMenu(menu_);
    for (const TSwitchItem& item : SwitchItems) {
        QAction* action = AddAction(item.Text, item.Shortcut);
        action->setCheckable(true);
        // `item` is held by reference, which is sound because SwitchItems lives as long as the
        // program.
        connect(action, &QAction::toggled, this, [this, &item](bool on) {
            if (extras_.*item.Switch == on) return;
            // Works on a copy: SetExtras compares with extras_ and would see no change if the
            // member were altered here.
            TExtras extras = extras_;
            extras.*item.Switch = on;
            SetExtras(extras);
        });
        switches_.push_back(action);
    }
    menu_->addSeparator();
    defaults_ = AddAction(QT_TRANSLATE_NOOP("TExtrasMenu", "Standard wiederherstellen"), {});
    // A default TExtras has every switch off; if that is the state already, SetExtras returns
    // without saving or signalling.
    connect(defaults_, &QAction::triggered, this, [this] { SetExtras(TExtras{}); });
    menu_->addSeparator();
    // Has to follow the separator, so that the line stands below it; commands added later come
    // after the line.
    if (SettingsAreRefused()) SayChoicesAreNotKept();
    // The items start unchecked, so the loaded state is put into them here, without a signal.
    ShowSwitches();
    ApplyTexts();
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_E)})
        connect(new QShortcut(keys, window_), &QShortcut::activated, this, &TExtrasMenu::Open);
}

// Below the button with its first item chosen, so that the arrow keys and Return go on.
void TExtrasMenu::Open() {
    if (menu_->isVisible()) return;
    // popup takes screen coordinates, hence the mapping of the button's lower left corner.
    menu_->popup(button_->mapToGlobal(QPoint(0, button_->height())));
    menu_->setActiveAction(menu_->actions().value(0));
}

void TExtrasMenu::SetExtras(const TExtras& extras) {
    // An unchanged state ends here, so listeners do not redraw for nothing.
    if (extras == extras_) return;
    extras_ = extras;
    // A failed save does not undo the change; the menu only gains its notice.
    if (!SaveExtras(extras_)) SayChoicesAreNotKept();
    ShowSwitches();
    emit ExtrasChanged();
}

// Once, as a line of the menu that cannot be chosen: the switches still work for this run.
void TExtrasMenu::SayChoicesAreNotKept() {
    // The pointer doubles as the mark that the line is there, however many saves fail.
    if (notKept_ != nullptr) return;
    notKept_ = AddAction(
        QT_TRANSLATE_NOOP("TExtrasMenu", "Einstellungen können nicht gespeichert werden"), {});
    notKept_->setEnabled(false);
}

// The command joins texts_ and so follows a change of language, but not switches_: it has no saved
// state, and the caller connects the action returned.
QAction* TExtrasMenu::AddCommand(const char* text, const QKeySequence& shortcut) {
    return AddAction(text, shortcut);
}

void TExtrasMenu::ApplyTexts() {
    button_->setText(tr("Extras"));
    // The width comes from the text just set, so this must follow setText; a longer translation
    // widens the button.
    button_->setGeometry(2, 2, button_->sizeHint().width(), 24);
    for (const auto& [action, text] : texts_)
        action->setText(tr(text));
}

// Compares with the label as shown, so the same item answers to another label after a change of
// language; null when nothing matches.
QAction* TExtrasMenu::Action(const QString& label) const {
    for (QAction* action : menu_->actions())
        if (action->text() == label) return action;
    return nullptr;
}

// The action goes to the window as well, so that its shortcut works with the menu closed.
QAction* TExtrasMenu::AddAction(const char* text, const QKeySequence& shortcut) {
    QAction* action = menu_->addAction(tr(text));
    // Only the pointer is kept, so `text` must outlive the menu, as a string literal does.
    // ApplyTexts needs this German source, because the action itself holds the translation.
    texts_.emplace_back(action, text);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
    return action;
}

void TExtrasMenu::ShowSwitches() {
    for (std::size_t i = 0; i < SwitchItems.size(); ++i) {
        // switches_ was filled in the order of SwitchItems, so index i means the same switch in
        // both. The blocker keeps setChecked from emitting toggled, which would report a change
        // the user did not make.
        const QSignalBlocker quiet(switches_[i]);
        switches_[i]->setChecked(extras_.*SwitchItems[i].Switch);
    }
}
