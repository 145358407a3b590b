// The command menu: names padded when short, half-width when long, counted
// in bytes of the game's text encoding; which entries are listed and which
// can be chosen, and why not.
#include "app/command_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <functional>

#include "app_fixture.h"

namespace sorvane {
namespace {

TEST(MenuName, PadsShortNamesAndNarrowsLongOnes) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {
      {"ゴブリン", "ゴブリン     "},            // 8 bytes: padded to 13
      {"スラッシュ", "スラッシュ"},             // 10 bytes: as it is
      {"ハードスラッシュ", "ﾊｰﾄﾞｽﾗｯｼｭ    "},    // 16 bytes: half-width (9 bytes), padded
      {"アイウエオカキクケ", "ｱｲｳｴｵｶｷｸｹ    "},  // 18 bytes: half-width, 9 bytes, padded
      {"", "             "},
  };
  for (const Case& c : cases) EXPECT_EQ(menuName(c.name), c.shown) << c.name;
}

using CommandMenuTest = testing::AppFixture;

QMenu* submenu(QMenu* menu, const QString& title) {
  for (QAction* a : menu->actions())
    if (a->text() == title) return a->menu();
  return nullptr;
}

TEST_F(CommandMenuTest, EmptySkillSlotsAreListedButNeverEnabled) {
  Tkst& master = b().d.k[kPlayerMaster];
  master.W[6] = 0;
  master.W[7] = 0;
  const CommandMenu menu = buildCommandMenu(b(), kPlayerMaster);
  ASSERT_EQ(menu.skills.size(), 8u);
  for (int slot : {6, 7}) {
    const MenuEntry& e = menu.skills[std::size_t(slot)];
    EXPECT_EQ(e.caption.rfind("無し", 0), 0u) << e.caption;
    EXPECT_FALSE(e.enabled);
    EXPECT_EQ(e.icon, -1);
  }

  flow().openUnitMenu(kPlayerMaster);
  QMenu* skills = submenu(page().openMenu(), QStringLiteral("技"));
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(skills->actions().size(), 8);
  EXPECT_FALSE(skills->actions()[7]->isEnabled());
}

TEST_F(CommandMenuTest, SpecialOpensWhileTheUnitMayUseItsAbilityAndOnlyItsEntryCountsTheUses) {
  const struct {
    i32 specialN, uses;
    bool menuOpen, entryEnabled;
  } cases[] = {
      {1, 0, true, false},  // no uses left: 特殊 opens, its entry is grey
      {1, 2, true, true},
      {0, 2, false, true},  // used this phase: 特殊 itself is grey
  };
  Tkst& master = b().d.k[kPlayerMaster];
  master.TU = 1;
  for (const auto& c : cases) {
    master.SpecialN = c.specialN;
    master.TUN = c.uses;
    const CommandMenu menu = buildCommandMenu(b(), kPlayerMaster);
    EXPECT_TRUE(menu.showSpecial);
    EXPECT_EQ(menu.specialEnabled, c.menuOpen) << c.specialN << " " << c.uses;
    EXPECT_EQ(menu.special.enabled, c.entryEnabled) << c.specialN << " " << c.uses;
  }
}

TEST_F(CommandMenuTest, GreyEntriesSayWhyInTheirHints) {
  const struct {
    const char* what;
    std::function<void(Tkst&)> set;
    std::string CommandMenu::*hint;  // the grey command whose hint says why
    const char* says;
  } cases[] = {
      {"petrified", [](Tkst& m) { m.Stone = 2; }, &CommandMenu::moveWhy, "[石化]"},
      {"asleep", [](Tkst& m) { m.Sleep = 1; }, &CommandMenu::summonWhy, "[睡眠]"},
      {"skills sealed", [](Tkst& m) { m.SkillSeal = 1; }, &CommandMenu::skillsWhy, "[技不能]"},
      {"summons sealed", [](Tkst& m) { m.SummonSeal = 1; }, &CommandMenu::summonWhy, "[封魔]"},
      {"moved", [](Tkst& m) { m.MoveN = 0; }, &CommandMenu::moveWhy, "移動は済んでいる"},
      {"summoned", [](Tkst& m) { m.SummonN = 0; }, &CommandMenu::summonWhy, "召喚は済んでいる"},
  };
  for (const auto& c : cases) {
    const Tkst saved = b().d.k[kPlayerMaster];
    c.set(b().d.k[kPlayerMaster]);
    const CommandMenu menu = buildCommandMenu(b(), kPlayerMaster);
    EXPECT_NE((menu.*c.hint).find(c.says), std::string::npos) << c.what << ": " << menu.*c.hint;
    b().d.k[kPlayerMaster] = saved;
  }

  // A skill costing exactly the master's SP: a master must keep one.
  Tkst& master = b().d.k[kPlayerMaster];
  master.SP = b().skill(master.W[0]).Cost;
  CommandMenu menu = buildCommandMenu(b(), kPlayerMaster);
  EXPECT_FALSE(menu.skills[0].enabled);
  EXPECT_NE(menu.skills[0].why.find("マスターはコストより多くのSP"), std::string::npos) << menu.skills[0].why;
  EXPECT_TRUE(menu.moveWhy.empty()) << "an available command gives no reason";

  // A creature already out says so in its entry.
  b().d.k[kPlayerMaster + 1].State = OnField;
  menu = buildCommandMenu(b(), kPlayerMaster);
  EXPECT_FALSE(menu.creatures[0].enabled);
  EXPECT_EQ(menu.creatures[0].why, blockedHint(Blocked::AlreadyOut));
}

TEST_F(CommandMenuTest, TheOpenMenuShowsTheReasonAsTheGreyEntrysHint) {
  b().d.k[kPlayerMaster].MoveN = 0;
  flow().openUnitMenu(kPlayerMaster);
  QMenu* menu = page().openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->toolTipsVisible());
  QAction* move = menu->actions().front();
  EXPECT_FALSE(move->isEnabled());
  EXPECT_EQ(move->toolTip(), QString::fromStdString(blockedHint(Blocked::MovedAlready)));
}

}  // namespace
}  // namespace sorvane
