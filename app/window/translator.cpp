#include "window/translator.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <memory>

namespace {

// One for the whole program, as Qt's list of translators is.
struct TInstalled {
    TLanguage Language = TLanguage::German;
    std::unique_ptr<QTranslator> Translator;
};

TInstalled& Installed() {
    static TInstalled installed;
    return installed;
}

std::unique_ptr<QTranslator> LoadedTranslator(TLanguage language) {
    if (language == TLanguage::German) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QString code = QString::fromLatin1(LanguageCode(language));
    if (!translator->load(QStringLiteral(":/i18n/vellorind_") + code)) return nullptr;
    return translator;
}

} // namespace

bool UseLanguage(TLanguage language) {
    TInstalled& installed = Installed();
    if (language == installed.Language) return true;
    std::unique_ptr<QTranslator> translator = LoadedTranslator(language);
    if (language != TLanguage::German && !translator) return false;
    if (installed.Translator) QCoreApplication::removeTranslator(installed.Translator.get());
    if (translator) QCoreApplication::installTranslator(translator.get());
    installed = {language, std::move(translator)};
    return true;
}

TLanguage CurrentLanguage() {
    return Installed().Language;
}

std::string TranslatedMessage(const TMessage& message) {
    const QString text = QCoreApplication::translate(message.Context, message.Template);
    return FilledTemplate(text.toStdString(), message.Arguments);
}
