#include "language_menu.h"

#include "extras_menu.h"
#include "settings.h"
#include "window/translator.h"

#include <QActionGroup>
#include <QMenu>

namespace {

// Each language by its own name, so that a user who cannot read the one in use finds the other.
struct TLanguageItem {
    TLanguage Language;
    const char* Name; // UTF-8
};

constexpr TLanguageItem LanguageItems[] = {{TLanguage::German, "Deutsch"},
                                           {TLanguage::English, "English"}};

void ShowLanguageInUse(const QActionGroup& choices) {
    for (QAction* action : choices.actions())
        action->setChecked(action->data().toInt() == static_cast<int>(CurrentLanguage()));
}

} // namespace

void AddLanguageMenu(TExtrasMenu& extras) {
    extras.Menu()->addSeparator();
    // The same in both languages, and so left out of the translation.
    QMenu* menu = extras.Menu()->addMenu(QStringLiteral("Sprache / Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* choices = new QActionGroup(menu);
    for (const TLanguageItem& item : LanguageItems) {
        QAction* action = menu->addAction(QString::fromUtf8(item.Name));
        action->setCheckable(true);
        action->setData(static_cast<int>(item.Language));
        choices->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [&extras, language = item.Language] {
            if (!SaveLanguage(language)) extras.SayChoicesAreNotKept();
            UseLanguage(language);
        });
    }
    // The language may have come from the command line or changed elsewhere.
    QObject::connect(menu, &QMenu::aboutToShow, choices,
                     [choices] { ShowLanguageInUse(*choices); });
    ShowLanguageInUse(*choices);
}
