// The game's language: chosen at start from the command line, the kept
// setting or the desktop's locale; the pages built in English and, once
// Japanese is chosen again, exactly as before; the switches that choose it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/language_choice.h"
#include "app/settings_dialog.h"
#include "app/title_page.h"

namespace sorvane::testing {
namespace {

// Sets the locale variables for one case and puts them back afterwards.
class LocaleScope {
 public:
  // Each of LC_ALL, LC_MESSAGES and LANG is saved into kept_ in kNames order and then unset, so
  // only the LANG given here can decide the locale. A null lang leaves all three unset, which is
  // the "(no locale)" case.
  explicit LocaleScope(const char* lang) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      kept_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    if (lang) setenv("LANG", lang, 1);
  }
  // The restore works by index: kept_[i] belongs to kNames[i] because the constructor pushed one
  // entry per name in that order. A variable that was absent before is unset again rather than set
  // to empty.
  ~LocaleScope() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (kept_[i]) setenv(kNames[i], kept_[i]->c_str(), 1);
      else unsetenv(kNames[i]);
    }
  }

 private:
  // LC_ALL and LC_MESSAGES are cleared as well because, in POSIX locale lookup, they take
  // precedence over LANG and would hide it.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // An empty optional marks a variable that was unset, which is not the same as one set to an
  // empty string.
  std::vector<std::optional<std::string>> kept_;
};

TEST(LanguageAtStart, TheCommandLineWinsThenTheKeptChoiceThenTheLocale) {
  constexpr auto ja = Language::Japanese, en = Language::English;
  struct Case {
    std::optional<Language> commandLine, kept;
    const char* lang;
    Language expected;
  };
  // The fallback follows the rows below: en_GB gives English, while C.UTF-8 and no locale at all
  // give Japanese.
  const Case cases[] = {
      {en, ja, "ja_JP.UTF-8", en},  // --lang wins over everything
      {ja, en, "en_US.UTF-8", ja},
      {std::nullopt, en, "ja_JP.UTF-8", en},  // the player's choice wins over the desktop
      {std::nullopt, ja, "de_DE.UTF-8", ja},
      // A first start: the locale decides.
      {std::nullopt, std::nullopt, "en_GB.UTF-8", en},
      {std::nullopt, std::nullopt, "ja_JP.UTF-8", ja},
      {std::nullopt, std::nullopt, "C.UTF-8", ja},
      {std::nullopt, std::nullopt, nullptr, ja},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(no locale)");
    // The scope lives inside the loop, so each case's environment is restored before the next case
    // sets its own.
    LocaleScope locale(c.lang);
    EXPECT_EQ(startLanguage(c.commandLine, c.kept), c.expected);
  }
}

TEST(LanguageAtStart, ARestartLeavesOutTheCommandLinesLanguage) {
  using Args = std::vector<std::string>;
  // The --lang option is dropped together with its value, and the other arguments keep their
  // order.
  EXPECT_EQ(restartArguments({"sorvane", "--lang", "en", "--scale", "2"}), (Args{"sorvane", "--scale", "2"}));
  // A trailing --lang with no value is dropped on its own.
  EXPECT_EQ(restartArguments({"sorvane", "--scale", "2", "--lang"}), (Args{"sorvane", "--scale", "2"}));
  EXPECT_EQ(restartArguments({"sorvane"}), (Args{"sorvane"}));
}

// Every text a widget and its children show, tooltips and titles included.
QStringList shownTexts(const QWidget& root) {
  // The root's own title and tooltip are added by hand because findChildren returns only
  // descendants. Empty texts stay in the list.
  QStringList texts{root.windowTitle(), root.toolTip()};
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    texts << w->toolTip();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
    if (auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
  }
  // The list follows findChildren order, so the equality check further down also requires the same
  // widgets in the same order.
  return texts;
}

// English for one test, Japanese again whatever happens.
class EnglishPages : public ::testing::Test {
 protected:
  // ASSERT inside SetUp stops the test when the translations cannot be bound. TearDown puts
  // Japanese back even after a failed expectation, so the tests that run later start in Japanese.
  void SetUp() override { ASSERT_TRUE(bindTranslations(SORVANE_GAME_DIR "locale")); }
  void TearDown() override { setLanguage(Language::Japanese); }
};

TEST_F(EnglishPages, TheSettingsDialogSpeaksEnglishFitsAndGivesBackTheSameJapanese) {
  // The Japanese texts are taken from a temporary dialog before switching, to be compared once
  // Japanese is chosen again.
  const QStringList japanese = shownTexts(SettingsDialog(Settings{}, WindowSettings{}, nullptr));
  setLanguage(Language::English);
  SettingsDialog english(Settings{}, WindowSettings{}, nullptr);
  const QStringList texts = shownTexts(english);
  EXPECT_TRUE(texts.contains(QStringLiteral("Config")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Enemy strength")));
  EXPECT_TRUE(texts.contains(QStringLiteral("言語 / Language"))) << "the language choice reads in both";
  english.show();
  EXPECT_LE(english.frameGeometry().width(), 800) << "the longer English fits over the game";
  EXPECT_LE(english.frameGeometry().height(), 600);

  setLanguage(Language::Japanese);
  EXPECT_EQ(shownTexts(SettingsDialog(Settings{}, WindowSettings{}, nullptr)), japanese);
}

TEST_F(EnglishPages, TheSettingsDialogReportsOnlyAChangedLanguage) {
  SettingsDialog dialog(Settings{}, WindowSettings{}, nullptr);
  QRadioButton *japanese = nullptr, *english = nullptr;
  for (QRadioButton* b : dialog.findChildren<QRadioButton*>()) {
    if (b->text() == QStringLiteral("日本語")) japanese = b;
    if (b->text() == QStringLiteral("English")) english = b;
  }
  ASSERT_TRUE(japanese && english);
  EXPECT_TRUE(japanese->isChecked());
  // With no radio button clicked, no language is reported.
  EXPECT_EQ(dialog.chosenLanguage(), std::nullopt);
  // settings().language stays empty, so the desktop locale keeps deciding at the next start.
  EXPECT_EQ(dialog.settings().language, std::nullopt) << "an untouched choice keeps following the locale";
  english->click();
  EXPECT_EQ(dialog.chosenLanguage(), Language::English);
  EXPECT_EQ(dialog.settings().language, Language::English);
}

TEST_F(EnglishPages, TheTitlesSwitchOffersTheOtherLanguage) {
  setLanguage(Language::English);
  TitlePage title(SORVANE_GAME_DIR);
  std::vector<Language> chosen;
  title.onLanguage = [&chosen](Language l) { chosen.push_back(l); };
  QPushButton *japanese = nullptr, *english = nullptr;
  for (QPushButton* b : title.findChildren<QPushButton*>()) {
    if (b->text() == QStringLiteral("日本語")) japanese = b;
    if (b->text() == QStringLiteral("English")) english = b;
  }
  ASSERT_TRUE(japanese && english);
  EXPECT_TRUE(shownTexts(title).contains(QStringLiteral("New Game")));
  EXPECT_TRUE(english->isChecked());
  // Clicking the language already in use neither calls onLanguage nor unchecks the button, so
  // chosen ends up holding only the Japanese click.
  english->click();  // the language in use: nothing to do
  EXPECT_TRUE(english->isChecked());
  japanese->click();
  EXPECT_EQ(chosen, std::vector<Language>{Language::Japanese});
}

}  // namespace
}  // namespace sorvane::testing
