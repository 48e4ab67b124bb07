#pragma once
// The Extras menu: a flat button at the left end of the title bar P14 with the switches of
// the extras, remembered between runs, and the commands that other parts of the window add.
// Its shortcuts work wherever the focus is in the window; F10 and Alt+E open it.

#include "extras.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

class TExtrasMenu : public QObject {
    Q_OBJECT
  public:
    // The switches come from the settings, as the last run left them.
    TExtrasMenu(QWidget* window, QWidget* titleBar);

    const TExtras& Extras() const { return extras_; }
    // Sets the switches as the user would, saving them and telling of the change.
    void SetExtras(const TExtras& extras);

    // A command below the switches, its shortcut listed beside it. `text` is German, marked
    // with QT_TRANSLATE_NOOP("TExtrasMenu", ...), and shows in the language in use.
    QAction* AddCommand(const char* text, const QKeySequence& shortcut = {});
    // The texts of the button and of every item in the language in use.
    void ApplyTexts();

    // Opens the menu from the keyboard, without waiting for it to close.
    void Open();
    QToolButton* Button() const { return button_; }
    QMenu* Menu() const { return menu_; }
    // The action of a switch or a command, by its label.
    QAction* Action(const QString& label) const;
    // Says in the menu, once, that the user's choices cannot be kept between runs.
    void SayChoicesAreNotKept();

  signals:
    void ExtrasChanged();

  private:
    QAction* AddAction(const char* text, const QKeySequence& shortcut);
    void ShowSwitches();

    QWidget* window_;
    QToolButton* button_;
    QMenu* menu_;
    std::vector<QAction*> switches_;
    std::vector<std::pair<QAction*, const char*>> texts_; // each item's German text
    QAction* defaults_ = nullptr;
    QAction* notKept_ = nullptr; // the line that says choices are not kept, once needed
    TExtras extras_;
};
