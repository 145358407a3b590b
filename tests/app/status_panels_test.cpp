// The creature list and the unit panel: the status codes and where their
// lines break, names written whole, the records they show taken with every
// redraw of the field, the name on the portrait, and the clicks on the list.
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "app_fixture.h"
#include "sound/sound_output.h"
#include "view/battlefield_view.h"
#include "view/creature_list.h"
#include "view/status_codes.h"
#include "view/status_panel.h"

namespace sorvane::testing {
namespace {

// Status indices in the unit record's order.
// clang-format off
enum : int {
  Poison, Frostbite, Gravity, Darkness, Paralysis, Flinch, Immobile, SkillSeal, Sleep, Stone, Curse,
  SummonSeal, LockOn, Parasite, Spirit, Flight, HPHeal, SPHeal, PhysShield, SpecShield, StatusShield
};
// clang-format on

struct CodesCase {
  std::vector<std::pair<int, i32>> statuses;
  const char* panel;
  const char* list;
};

TEST(StatusCodes, BreakWhereThePanelsAndTheListsLinesRunOut) {
  // clang-format off
  const CodesCase cases[] = {
      {{}, "", "状態:"},
      {{{Curse, 1}}, "[呪3]", "状態:呪"},  // the turns a curse leaves
      // A line that ends with the last code leaves no empty line after it.
      {{{Poison, 1}, {Frostbite, 2}, {Gravity, 1}}, "[毒][凍2][重]", "状態:毒凍重"},
      {{{Poison, 1}, {Frostbite, 2}, {Gravity, 1}, {Darkness, 3}, {Paralysis, 2}, {Flinch, 1}, {Immobile, 1},
        {SkillSeal, 2}, {Sleep, 4}},
       "[毒][凍2][重][闇3][痺2][怯]\n[移1][技2][眠]", "状態:毒凍重\n闇痺怯移技\n眠"},
      // ロ takes less room than a letter, HH and SH more.
      {{{Poison, 1}, {Frostbite, 1}, {Gravity, 1}, {LockOn, 1}, {Parasite, 1}, {Spirit, 1}, {Flight, 1},
        {PhysShield, 1}, {SpecShield, 1}, {StatusShield, 1}},
       "[毒][凍1][重][ロ][寄1][霊]\n[飛][物1][特1][状1]", "状態:毒凍重\nロ寄霊飛物特\n状"},
      {{{Paralysis, 1}, {Flinch, 1}, {HPHeal, 3}, {SPHeal, 2}, {PhysShield, 1}, {StatusShield, 1}},
       "[痺1][怯][HH3][SH2][物1]\n[状1]", "状態:痺怯HH\nSH物状"},
  };
  // clang-format on
  for (const CodesCase& c : cases) {
    Tkst unit;
    for (const auto& [status, n] : c.statuses) unit.status(status) = n;
    SCOPED_TRACE(c.panel);
    EXPECT_EQ(statusCodes(unit), QString::fromUtf8(c.panel));
    EXPECT_EQ(listStatusCodes(unit), QString::fromUtf8(c.list));
  }
}

using CreatureListTest = AppFixture;

TEST_F(CreatureListTest, LongNamesAreWrittenWholeOrInHalfWidth) {
  constexpr int kOwnCreature = 1;
  ASSERT_TRUE(page().creatureList().slotVisible(kOwnCreature));
  const std::pair<const char*, const char*> cases[] = {
      {"リヴァイアサン", "リヴァイアサン"},  // 14 bytes: whole
      {"ブラッドゴーレム", "ﾌﾞﾗｯﾄﾞｺﾞｰﾚﾑ"},   // 16 bytes: half-width
  };
  for (const auto& [name, shown] : cases) {
    b().d.k[kOwnCreature].N = name;
    page().creatureList().refresh();
    EXPECT_EQ(page().creatureList().slotText(kOwnCreature).name, QString::fromUtf8(shown));
  }
}

TEST_F(CreatureListTest, TheStatusModeRunsTheCodesOnOverTheLinesBelow) {
  Tkst& master = b().d.k[kPlayerMaster];
  for (int status : {Poison, Frostbite, Gravity, Darkness, Paralysis, Flinch, Immobile, SkillSeal, Sleep})
    master.status(status) = 1;
  page().showListTab(2);
  page().creatureList().refresh();
  const CreatureList::SlotText text = page().creatureList().slotText(0);
  EXPECT_EQ(text.lines[0], QStringLiteral("状態:毒凍重"));
  EXPECT_EQ(text.lines[1], QStringLiteral("闇痺怯移技"));
  EXPECT_EQ(text.lines[2], QStringLiteral("眠"));
}

// A death shows on the field at once; the list and the panel show it with the field.
TEST_F(CreatureListTest, ListAndPanelShowTheRecordsTheFieldIsDrawnFrom) {
  CreatureList& list = page().creatureList();
  StatusPanel& panel = page().statusPanel();
  while (list.listBase() != kEnemyMaster) list.nextSide();
  panel.showUnit(kEnemyMaster);
  Tkst& enemy = b().d.k[kEnemyMaster];
  ASSERT_GT(panel.shownRecord().HP, 0);

  enemy.HP = 0;                          // as a blow leaves it
  EXPECT_GT(panel.shownRecord().HP, 0);  // nothing has been drawn since
  b().KAnime(kEnemyMaster, CellAnim::Death);
  ASSERT_EQ(enemy.State, Dead);
  EXPECT_EQ(panel.shownRecord().HP, 0);
  EXPECT_EQ(panel.shownRecord().State, Dead);
  EXPECT_EQ(list.slotText(0).lines[0], QStringLiteral("HP:0/%1").arg(enemy.HPMax));
}

TEST_F(CreatureListTest, ThePortraitCarriesTheUnitsOwnName) {
  StatusPanel& panel = page().statusPanel();
  panel.showUnit(kEnemyMaster);
  const QImage before = panel.grab(StatusPanel::pictureArea()).toImage();
  b().d.k[kEnemyMaster].N = "チコリ";  // a stage's master in another's picture
  panel.refresh();
  EXPECT_NE(panel.grab(StatusPanel::pictureArea()).toImage(), before);
}

TEST_F(CreatureListTest, AMastersPortraitWearsItsJobsClothes) {
  StatusPanel& panel = page().statusPanel();
  Tkst& master = b().d.k[kPlayerMaster];
  panel.showUnit(kPlayerMaster);
  const QImage before = panel.grab(StatusPanel::pictureArea()).toImage();
  master.Type = masterEntry(characterOf(master.Type), (jobOf(master.Type) + 1) % 7);  // the same face, G unchanged
  panel.refresh();
  EXPECT_NE(panel.grab(StatusPanel::pictureArea()).toImage(), before);
}

struct RecordingSound : SoundOutput {
  std::vector<Sound> effects;
  void effect(Sound s) override { effects.push_back(s); }
  void effect(int) override {}
  void music(Music) override {}
  bool played(Sound s) const { return std::find(effects.begin(), effects.end(), s) != effects.end(); }
};

// The fixture's battle with the sounds it plays kept.
class ListClickTest : public AppFixture {
 protected:
  void SetUp() override {
    auto recording = std::make_unique<RecordingSound>();
    sound = recording.get();
    art = std::make_unique<BattleArt>(SORVANE_GAME_DIR);
    session = std::make_unique<GameSession>(SORVANE_GAME_DIR, std::move(recording));
    settings.speed = AnimationSpeed::Instant;
    window = std::make_unique<MainWindow>(*session, *art, settings);
    session->setUpStage(0, 1);
    window->showPage(Page::Battle);
    ASSERT_TRUE(session->startBattle());
    page().refreshAll();
  }

  void click(Qt::MouseButton button, int slot) {
    CreatureList& list = page().creatureList();
    const QPointF at(slot * CreatureList::kSlotStep + 30, 40);
    QMouseEvent press(QEvent::MouseButtonPress, at, list.mapToGlobal(at), button, button, Qt::NoModifier);
    sound->effects.clear();
    QApplication::sendEvent(&list, &press);
  }
  BattlefieldView& field() { return page().battlefield(); }
  // Scrolls the view to a corner where cell (x, y) is out of sight.
  void lookAwayFrom(int x, int y) {
    const QPoint far = BattlefieldView::maxScroll();
    for (QPoint corner : {QPoint(0, 0), far, QPoint(far.x(), 0), QPoint(0, far.y())}) {
      field().setScrollPos(corner);
      if (!field().comfortablyVisible(x, y)) return;
    }
  }

  RecordingSound* sound = nullptr;
};

TEST_F(ListClickTest, ALeftClickShowsTheUnitAndCentresTheViewOnItOrAnswersWithASound) {
  constexpr int kInHand = 1;
  ASSERT_EQ(b().d.k[kInHand].State, Waiting);
  const auto [x, y] = cellOf(kPlayerMaster);
  lookAwayFrom(x, y);
  ASSERT_FALSE(field().comfortablyVisible(x, y));

  click(Qt::LeftButton, kPlayerMaster);
  EXPECT_EQ(page().statusPanel().shownUnit(), kPlayerMaster);
  EXPECT_EQ(field().scrollPos(), BattlefieldView::scrollTarget(x, y));
  EXPECT_FALSE(sound->played(Sound::Open));

  const QPoint still = field().scrollPos();
  click(Qt::LeftButton, kInHand);  // nothing to scroll to
  EXPECT_EQ(page().statusPanel().shownUnit(), kInHand);
  EXPECT_EQ(field().scrollPos(), still);
  EXPECT_TRUE(sound->played(Sound::Open));
}

TEST_F(ListClickTest, ARightClickBringsTheUnitIntoViewWithoutCentringItAndOpensItsMenu) {
  const auto [x, y] = cellOf(kPlayerMaster);
  const QPoint centred = BattlefieldView::scrollTarget(x, y);
  // A view that shows the master well, off its centre.
  QPoint offCentre = centred;
  for (QPoint step : {QPoint(120, 0), QPoint(-120, 0), QPoint(0, 120), QPoint(0, -120)}) {
    field().setScrollPos(centred + step);
    if (field().scrollPos() != centred && field().comfortablyVisible(x, y)) {
      offCentre = field().scrollPos();
      break;
    }
  }
  ASSERT_NE(offCentre, centred);
  click(Qt::RightButton, kPlayerMaster);
  EXPECT_EQ(field().scrollPos(), offCentre);
  EXPECT_EQ(b().pickMode, 3);
  EXPECT_EQ(b().s.selUnit, kPlayerMaster);

  flow().cancel();
  lookAwayFrom(x, y);
  ASSERT_FALSE(field().comfortablyVisible(x, y));
  click(Qt::RightButton, kPlayerMaster);
  EXPECT_EQ(field().scrollPos(), centred);
  EXPECT_EQ(b().pickMode, 3);
}

}  // namespace
}  // namespace sorvane::testing
