// The language of the program's texts: German as written in the sources, English from the
// translation built into the program.
#include "about.h"
#include "locale_environment.h"
#include "settings.h"
#include "vellorind/version.h"
#include "window/start_language.h"
#include "window/translator.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The language holds for the whole process and the remembered choice outlives it in the settings,
// so both are put back after each test, even one that stopped at a failed ASSERT. The first test
// relies on starting in German.
class Language : public testing::Test {
  protected:
    void TearDown() override {
        UseLanguage(TLanguage::German);
        VellorindSettings().remove(QStringLiteral("language"));
    }
};

TEST_F(Language, EnglishComesFromTheTranslationBuiltInAndGermanNeedsNone) {
    const char* slope = "Anstieg der Tangente = %1";
    EXPECT_EQ(CurrentLanguage(), TLanguage::German);
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    EXPECT_EQ(CurrentLanguage(), TLanguage::English);
    // The lookup needs both the context "Plot" and the exact German source text; the placeholder
    // %1 comes back unfilled.
    EXPECT_EQ(QCoreApplication::translate("Plot", slope), "Tangent slope = %1");
    ASSERT_TRUE(UseLanguage(TLanguage::German));
    EXPECT_EQ(CurrentLanguage(), TLanguage::German);
    // In German the result is the source text itself, which is what translate returns when no
    // translation answers.
    EXPECT_EQ(QCoreApplication::translate("Plot", slope), slope);
}

// --lang wins for its run; without it the window takes the remembered choice, while what runs
// without a window takes the environment's, whatever the window last showed.
TEST_F(Language, StartsInTheCommandLinesLanguageElseTheWindowsRememberedOne) {
    struct Case {
        std::vector<std::string> args;
        const char* lang; // LANG, the only variable of the locale set
        TLanguage language;
    };
    // The rows set the sources against each other: the first has a remembered English beat a
    // German environment, while --render in the same environment ignores that choice. An unknown
    // option counts as a run without a window, and a locale that names no language gives German.
    const Case cases[] = {
        {{}, "de_DE.UTF-8", TLanguage::English},
        {{"--lang", "de"}, "en_US.UTF-8", TLanguage::German},
        {{"--render", "a.png"}, "de_DE.UTF-8", TLanguage::German},
        {{"--render", "a.png"}, "en_US.UTF-8", TLanguage::English},
        {{"--table", "a.csv"}, "en_US.UTF-8", TLanguage::English},
        {{"--help"}, "en_US.UTF-8", TLanguage::English},
        {{"--frobnicate"}, "en_US.UTF-8", TLanguage::English},
        {{"--version"}, "C.UTF-8", TLanguage::German},
        {{"--render", "a.png", "--lang", "en"}, "de_DE.UTF-8", TLanguage::English},
        {{"--render", "a.png", "--lang", "de"}, "en_US.UTF-8", TLanguage::German},
    };
    // English is remembered during the whole table, so the rows that expect German also prove that
    // the remembered choice was not used there.
    SaveLanguage(TLanguage::English);
    for (const auto& [args, lang, language] : cases) {
        SCOPED_TRACE(testing::PrintToString(args) + " with LANG=" + lang);
        // A named object, so it is still alive while StartLanguage runs in the next statement.
        const TLocaleEnvironment environment(lang);
        EXPECT_EQ(StartLanguage(ParseCommandLine(args)), language);
    }
    VellorindSettings().remove(QStringLiteral("language"));
    const TLocaleEnvironment english("en_US.UTF-8");
    // With nothing remembered, the window starts in German even though the environment asks for
    // English.
    EXPECT_EQ(StartLanguage(ParseCommandLine({})), TLanguage::German) << "the first start";
}

TEST_F(Language, AboutNamesTheVersionsAndTheManualPagesInEitherLanguage) {
    const struct {
        TLanguage language;
        const char* sentence;
    } cases[] = {{TLanguage::German, "Zeigt den Graphen einer Funktion"},
                 {TLanguage::English, "Shows the graph of a function"}};
    for (const auto& [language, sentence] : cases) {
        ASSERT_TRUE(UseLanguage(language));
        const QString text = AboutText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(sentence))) << text.toStdString();
        // These three parts are not translated, so the same strings must turn up in both
        // languages. They are passed with their size because a string_view need not end in a zero.
        for (const std::string_view part :
             {VellorindVersion, std::string_view(qVersion()), VellorindManualFolder}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(part.data(), qsizetype(part.size()))))
                << part << " in " << text.toStdString();
        }
    }
}

TEST(LanguageCode, NamesEachLanguageAsTheCommandLineAndTheSettingsDo) {
    for (const TLanguage language : {TLanguage::German, TLanguage::English})
        EXPECT_EQ(LanguageNamed(LanguageCode(language)), language);
    EXPECT_EQ(LanguageCode(TLanguage::English), "en");
    EXPECT_EQ(LanguageNamed("de"), TLanguage::German);
    // The code must match exactly: neither the case in "EN" nor the trailing blank in "de " is
    // forgiven, and an empty name is no language.
    for (const char* unknown : {"", "EN", "english", "fr", "de "})
        EXPECT_EQ(LanguageNamed(unknown), std::nullopt) << unknown;
}

} // namespace
