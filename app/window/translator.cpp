#include "window/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace {

// One for the whole program, as Qt's list of translators is: the program's own texts, which
// are German in the sources, and Qt's, which are English in Qt's (its dialogs' buttons).
struct TInstalled {
    std::optional<TLanguage> Language; // none before the first UseLanguage
    std::unique_ptr<QTranslator> Own;
    std::unique_ptr<QTranslator> Qt;
};

TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

std::unique_ptr<QTranslator> LoadedTranslator(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(folder + QLatin1Char('/') + name)) return nullptr;
    return translator;
}

QString Code(TLanguage language) {
    return QString::fromLatin1(LanguageCode(language));
}

void Install(const std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::installTranslator(translator.get());
}

void Remove(const std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
}

} // namespace

bool UseLanguage(TLanguage language) {
    TInstalled& installed = Installed();
    if (installed.Language == language) return true;
    std::unique_ptr<QTranslator> own;
    if (language != TLanguage::German) {
        own = LoadedTranslator(QStringLiteral("vellorind_") + Code(language),
                               QStringLiteral(":/i18n"));
        if (!own) return false;
    }
    // Without Debian's translations of Qt its dialogs stay English, and the program works on.
    std::unique_ptr<QTranslator> qt;
    if (language != TLanguage::English)
        qt = LoadedTranslator(QStringLiteral("qtbase_") + Code(language),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Remove(installed.Own);
    Remove(installed.Qt);
    Install(own);
    Install(qt);
    installed = {language, std::move(own), std::move(qt)};
    return true;
}

TLanguage CurrentLanguage() {
    return Installed().Language.value_or(TLanguage::German);
}

std::string TranslatedMessage(const TMessage& message) {
    const QString text = QCoreApplication::translate(message.Context, message.Template);
    return FilledTemplate(text.toStdString(), message.Arguments);
}
