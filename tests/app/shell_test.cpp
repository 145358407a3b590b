// The game's main paths through the window: a new game to its first battle,
// saving and loading, a damaged save, the slot menus' entries, the settings
// kept across a restart, and the campaign's end through the credits.
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cstdlib>
#include <optional>

#include "app/preparation_page.h"
#include "app/settings_dialog.h"
#include "app/slot_captions.h"
#include "app/title_page.h"
#include "campaign/preparation.h"
#include "campaign/settings.h"
#include "campaign/user_files.h"
#include "shell_fixture.h"

namespace sorvane::testing {
namespace {

using ShellTest = ShellFixture;

TEST_F(ShellTest, NewGameLeadsThroughPreparationIntoTheFirstBattle) {
  EXPECT_EQ(window->page(), Page::Title);
  shell->newGame(2, 0);  // 狩人
  EXPECT_EQ(window->page(), Page::Preparation);
  EXPECT_EQ(s().D->k[0].Type, masterEntry(0, 2));
  EXPECT_EQ(s().D->k[1].Type, 25);
  EXPECT_EQ(s().D->k[2].Type, 92);
  EXPECT_EQ(shell->preparation().shownEntry(), masterEntry(0, 2));

  shell->preparation().button(QStringLiteral("進む"))->click();
  EXPECT_EQ(window->page(), Page::Battle);
  EXPECT_EQ(s().storyBattle, 1);
  EXPECT_EQ(session->battle().battleResult, 0);
  EXPECT_TRUE(std::filesystem::exists(folders.saveFolder / "autosave.dat"));
}

TEST_F(ShellTest, LoadingASaveBringsBackThePreparationScreen) {
  shell->newGame(0, 0);
  PreparationPage& prep = shell->preparation();
  prep.methodBox()->setCurrentIndex(1);  // 魔法円召喚
  session->campaign().BP = 321;
  prep.refreshAll();
  shell->saveTo(3);
  const QString bp = prep.bpLabel()->text();

  session->campaign().BP = 5;
  prep.methodBox()->setCurrentIndex(0);
  s().SetK(1, 0, 0);
  prep.refreshAll();
  shell->loadFrom(3);

  EXPECT_EQ(prep.bpLabel()->text(), bp);
  EXPECT_EQ(prep.methodBox()->currentIndex(), 1);
  EXPECT_EQ(s().D->k[1].Type, 25);
  EXPECT_EQ(session->campaign().currentSlot, 3);
  EXPECT_EQ(window->page(), Page::Preparation);
}

TEST_F(ShellTest, ADamagedSaveShowsItsNumberAndChangesNothing) {
  shell->newGame(0, 0);
  shell->saveTo(2);
  // Level field of entry 1 no longer a multiple of its factor.
  auto lines = fileLines(*readUserFile(folders.slotFile(2)));
  lines[1] = "7" + lines[1].substr(1);
  writeUserFileAtomically(folders.slotFile(2), joinFileLines(lines));

  session->campaign().BP = 77;
  s().SetK(2, 0, 0);
  PreparationPage& prep = shell->preparation();
  prep.refreshAll();
  const QString bp = prep.bpLabel()->text();
  shell->loadFrom(2);

  EXPECT_TRUE(keeper.saw(QStringLiteral("エラー番号[")));
  EXPECT_EQ(prep.bpLabel()->text(), bp);
  EXPECT_EQ(s().D->k[2].Type, 0);
  EXPECT_EQ(s().D->k[1].Type, 25);
}

// Clicks option `option` of the settings dialog's box titled `title`.
void pick(QWidget* dialog, const QString& title, int option) {
  for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
    if (box->title() == title) {
      const auto buttons = box->findChildren<QRadioButton*>();
      ASSERT_LT(option, buttons.size()) << title.toStdString();
      buttons[option]->click();
      return;
    }
  FAIL() << "no box " << title.toStdString();
}

TEST_F(ShellTest, TheSettingsDialogWritesConfigIniAndARestartReadsItBack) {
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto sliders = dialog->findChildren<QSlider*>();
    ASSERT_EQ(sliders.size(), 2);
    sliders[0]->setValue(20);
    sliders[1]->setValue(3);
    pick(dialog, QStringLiteral("フレーム色"), 3);    // 青
    pick(dialog, QStringLiteral("文字の速さ"), 2);    // 速い
    pick(dialog, QStringLiteral("オート送り"), 1);    // する
    pick(dialog, QStringLiteral("Ctrlの早送り"), 1);  // 未読も
    pick(dialog, QStringLiteral("描写速度"), 1);      // 高速
    pick(dialog, QStringLiteral("敵の強さ"), 1);      // つよい
    const auto faces = dialog->findChildren<QListWidget*>();
    ASSERT_EQ(faces.size(), 1);
    const auto full = faces[0]->findItems(QStringLiteral("Noto Sans CJK JP"), Qt::MatchExactly);
    ASSERT_EQ(full.size(), 1);
    faces[0]->setCurrentItem(full[0]);
    dialog->accept();
  });
  keeper.answerYes = true;
  shell->openSettings();
  EXPECT_EQ(loadSettings(folders.configFile).settings.musicVolume, 20);
  open();
  EXPECT_EQ(session->campaign().settings.musicVolume, 20);
  EXPECT_EQ(session->campaign().settings.effectVolume, 3);
  EXPECT_EQ(session->campaign().settings.frameColour, 3);
  EXPECT_EQ(session->aiLevel(), 1);
  // How the story is read reaches the story page after the restart too.
  const story::StorySettings& reading = shell->story().readerSettings();
  EXPECT_EQ(reading.bytesPerTick, 4);
  EXPECT_TRUE(reading.autoAdvance);
  EXPECT_TRUE(reading.ctrlSkipsUnread);
  EXPECT_TRUE(reading.skipStory);  // as the fixture left it
  // Drawing fast halves the story's pauses and the title's steps too.
  EXPECT_TRUE(reading.fastDrawing);
  EXPECT_EQ(shell->title().stepMs(), 10);
  EXPECT_EQ(shell->story().storyFace(), QStringLiteral("Noto Sans CJK JP"));
}

TEST(SlotCaptions, TheNameTheStageAndTheDateAsLocalDateText) {
  const QDateTime when(QDate(2026, 12, 13), QTime(14, 5, 30));
  struct Case {
    QString name;
    i32 stage;
    std::optional<QDateTime> saved;
    QString caption;
  };
  const Case cases[] = {
      {QStringLiteral("[3]"), 4, when, QStringLiteral("[3]     05面  2026/12/13 14:05")},
      {QStringLiteral("[0]"), 50, when, QStringLiteral("[0]  裏01面  2026/12/13 14:05")},
      {QStringLiteral("[自動]"), 0, when, QStringLiteral("[自動]     01面  2026/12/13 14:05")},
      {QStringLiteral("[9]"), kNoSlotStage, when, QStringLiteral("[9]             2026/12/13 14:05")},
      {QStringLiteral("[7]"), 4, std::nullopt, QStringLiteral("[7] データがありません")},
  };
  for (const Case& c : cases) EXPECT_EQ(slotCaption(c.name, c.stage, c.saved), c.caption);
}

}  // namespace
}  // namespace sorvane::testing

namespace sorvane::testing {
namespace {

// The campaign's end: its last stage won from the preparation page, the credits, the title.
class CampaignEndTest : public ShellFixture {
 protected:
  void winLastStage() {
    s().storyStage = 14;
    shell->preparation().button(QStringLiteral("進む"))->click();
    ASSERT_EQ(window->page(), Page::Battle);
    session->battle().battleResult = 1;  // the stage is won with the next order
    session->run([] {});
    settle(50);
  }
  // The right button jumps to "おしまい", and from there to the end.
  void endCredits() {
    for (int i = 0; i < 2; ++i) {
      const QPointF at(400, 300);
      QMouseEvent right(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
      QApplication::sendEvent(&shell->story(), &right);
    }
    settle(50);
  }
};

TEST_F(ShellTest, TheTitlesArrowsLightOnePlateAtATimeAndEnterPicksIt) {
  window->show();
  TitlePage& title = shell->title();
  for (int i = 0; i < 500 && title.litEntry() < 0; ++i) settle(10);
  ASSERT_EQ(title.litEntry(), 0) << "はじめ is lit once the menu is up";
  QPushButton* settingsPlate = nullptr;
  for (QPushButton* b : title.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("設定")) settingsPlate = b;
  ASSERT_NE(settingsPlate, nullptr);
  // The plates have finished blending in once two looks agree.
  QImage dark = settingsPlate->grab().toImage();
  for (int i = 0; i < 200; ++i) {
    settle(10);
    const QImage again = settingsPlate->grab().toImage();
    if (again == dark) break;
    dark = again;
  }
  auto press = [&](int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&title, &e);
  };
  // はじめ and つづき along the bottom (no job has cleared the campaign), 設定 and 終了 in the corner.
  struct Step {
    int key;
    int lit;
  };
  const Step steps[] = {{Qt::Key_Up, 3},   {Qt::Key_Right, 4}, {Qt::Key_Up, 4},   {Qt::Key_Right, 3},
                        {Qt::Key_Down, 0}, {Qt::Key_Left, 1},  {Qt::Key_Left, 0}, {Qt::Key_Up, 3}};
  for (const Step& step : steps) {
    press(step.key);
    EXPECT_EQ(title.litEntry(), step.lit);
  }
  EXPECT_NE(settingsPlate->grab().toImage(), dark) << "the lit plate looks lit";
  press(Qt::Key_Right);
  EXPECT_EQ(settingsPlate->grab().toImage(), dark);
  // 終了 with nothing unsaved ends the game without a question.
  ASSERT_EQ(title.litEntry(), 4);
  keeper.texts.clear();
  press(Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(keeper.texts.empty());
}

TEST_F(CampaignEndTest, WinningTheLastStageRollsTheCreditsAndReturnsToTheTitle) {
  window->show();  // pages hidden and shown again let their pictures go and read them back
  const QPoint onBackdrop(700, 360);
  // The name fading in over it may differ by a step between the two looks.
  auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
  };
  const QRgb backdrop = window->grab().toImage().pixel(onBackdrop);
  shell->newGame(0, 0);
  winLastStage();
  EXPECT_EQ(window->page(), Page::Story);  // the credits roll until the player ends them
  endCredits();
  EXPECT_EQ(window->page(), Page::Title);
  EXPECT_TRUE(near(window->grab().toImage().pixel(onBackdrop), backdrop)) << "the title's pictures are read again";
  EXPECT_EQ(s().D->jobOpen[0], 1);
  // The progress file holds the cleared job for the next start.
  open();
  EXPECT_EQ(s().D->jobOpen[0], 1);
}

TEST_F(CampaignEndTest, UramenAfterTheCreditsKeepsWhatTheCampaignLearned) {
  shell->newGame(0, 0);
  Tdeta& d = *s().D;
  const int master = masterEntry(0, 0);
  const Tcst& creature = d.creatures[25];
  int skillRow = 0;
  while (std::size_t(skillRow) < creature.Sk.size() && (creature.Sk[skillRow] == 0 || creature.SkL.at(skillRow) != 0))
    ++skillRow;
  constexpr i32 kLearned = 1, kLearnable = 2;  // states of a master's ability
  const Tcst& own = d.creatures[master];
  int abilityRow = 0;
  while (std::size_t(abilityRow) < own.AbL.size() && own.AbL[abilityRow] != kLearnable) ++abilityRow;
  session->campaign().BP = 1000;
  prep::Preparation prep(s(), session->campaign(), session->presenter());
  ASSERT_TRUE(prep.learnSkill(25, skillRow).done());
  ASSERT_TRUE(prep.toggleAbility(master, abilityRow).done());

  winLastStage();
  ASSERT_TRUE(shell->story().playingCredits());
  endCredits();
  ASSERT_EQ(window->page(), Page::Title);
  shell->title().onExtra();  // うらめん (asks first)
  EXPECT_EQ(window->page(), Page::Preparation);
  EXPECT_EQ(s().storyStage, 50);
  EXPECT_EQ(d.creatures[25].SkL.at(skillRow), 1) << "the creature's skill learned in the campaign";
  EXPECT_EQ(d.creatures[master].AbL.at(abilityRow), kLearned) << "the master's ability learned in the campaign";
}

}  // namespace
}  // namespace sorvane::testing
