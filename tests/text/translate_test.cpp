/*
 * Tests the translation layer: filling numbered arguments, picking a language from the locale
 * variables, language codes, and looking texts up in the built English catalogue. The catalogue
 * test must bind the game's locale directory before switching to English, and it switches back to
 * Japanese so later tests see untranslated keys. The environment test rewrites LC_ALL, LANG and
 * LC_MESSAGES in the process, so its cases depend on running one after another.
 */
#include "text/translate.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sorvane {
namespace {

TEST(FillArguments, PutsEachValueWhereTheLanguageWantsIt) {
  const std::string values[] = {"Kuratan", "12"};
  struct Case {
    std::string_view text;
    std::string_view filled;
  };
  for (const Case& c : {Case{"%1は%2の経験値を得ました。", "Kuratanは12の経験値を得ました。"},
                        Case{"%2 EXP for %1", "12 EXP for Kuratan"},
                        Case{"100% %1", "100% Kuratan"},        // a percent sign that is no argument
                        Case{"%3 stays, %", "%3 stays, %"}}) {  // beyond the values, and at the end
    // With two values, "%3" names no value and a lone "%" at the end has no digit, so both stay as
    // written.
    EXPECT_EQ(fillArguments(c.text, values, 2), c.filled) << c.text;
  }
}

TEST(LanguageFromEnvironment, JapaneseForJapaneseAndNoLocaleEnglishOtherwise) {
  struct Case {
    const char* lcAll;
    const char* lang;
    Language expected;
  };
  for (const Case& c :
       {Case{nullptr, nullptr, Language::Japanese}, Case{nullptr, "C", Language::Japanese},
        Case{nullptr, "POSIX", Language::Japanese}, Case{nullptr, "C.UTF-8", Language::Japanese},
        Case{nullptr, "ja_JP.UTF-8", Language::Japanese}, Case{nullptr, "en_GB.UTF-8", Language::English},
        Case{nullptr, "de_DE.UTF-8", Language::English}, Case{"ja_JP.UTF-8", "en_US.UTF-8", Language::Japanese},
        Case{"", "fr_FR.UTF-8", Language::English}}) {
    // Cleared on every case so a value left in the process cannot decide the language instead of
    // LC_ALL or LANG.
    unsetenv("LC_MESSAGES");
    // The last case sets LC_ALL to an empty string, and the result then follows LANG
    // ("fr_FR.UTF-8" gives English).
    c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
    c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
    EXPECT_EQ(languageFromEnvironment(), c.expected) << (c.lang ? c.lang : "(none)");
  }
}

TEST(LanguageCodes, RoundTripAndRefuseOthers) {
  for (Language l : {Language::Japanese, Language::English}) EXPECT_EQ(languageFromCode(languageCode(l)), l);
  EXPECT_FALSE(languageFromCode("fr"));
  EXPECT_FALSE(languageFromCode(""));
}

TEST(Translate, EnglishComesFromTheBuiltCatalogueAndJapaneseStaysTheKey) {
  ASSERT_TRUE(bindTranslations(SORVANE_GAME_DIR "locale"));
  setLanguage(Language::English);
  EXPECT_STREQ(tr("無し"), "None");
  EXPECT_EQ(tr(std::string("無し")), "None");
  EXPECT_STREQ(tr("辞書にない言葉"), "辞書にない言葉");  // untranslated keeps its Japanese
  // A known key under an unknown context finds no entry, so the key itself comes back.
  EXPECT_STREQ(trc("no such context", "無し"), "無し");
  setLanguage(Language::Japanese);
  EXPECT_STREQ(tr("無し"), "無し");
  EXPECT_EQ(trf("%1は%2", "A", 3), "Aは3");
}

TEST(Translate, AMissingCatalogueKeepsJapanese) { EXPECT_FALSE(bindTranslations("/nonexistent/locale")); }

}  // namespace
}  // namespace sorvane
