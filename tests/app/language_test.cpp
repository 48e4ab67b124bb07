// The language of the program's texts: German as written in the sources, English from the
// translation built into the program.
#include "translator.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class Language : public testing::Test {
  protected:
    void TearDown() override { UseLanguage(TLanguage::German); }
};

TEST_F(Language, EnglishComesFromTheTranslationBuiltInAndGermanNeedsNone) {
    const char* slope = "Anstieg der Tangente = %1";
    EXPECT_EQ(CurrentLanguage(), TLanguage::German);
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    EXPECT_EQ(CurrentLanguage(), TLanguage::English);
    EXPECT_EQ(QCoreApplication::translate("Plot", slope), "Tangent slope = %1");
    ASSERT_TRUE(UseLanguage(TLanguage::German));
    EXPECT_EQ(CurrentLanguage(), TLanguage::German);
    EXPECT_EQ(QCoreApplication::translate("Plot", slope), slope);
}

TEST(LanguageCode, NamesEachLanguageAsTheCommandLineAndTheSettingsDo) {
    for (const TLanguage language : {TLanguage::German, TLanguage::English})
        EXPECT_EQ(LanguageNamed(LanguageCode(language)), language);
    EXPECT_EQ(LanguageCode(TLanguage::English), "en");
    EXPECT_EQ(LanguageNamed("de"), TLanguage::German);
    for (const char* unknown : {"", "EN", "english", "fr", "de "})
        EXPECT_EQ(LanguageNamed(unknown), std::nullopt) << unknown;
}

} // namespace
