// The command menu: names padded when short, half-width when long, counted
// in bytes of the game's text encoding; which entries are listed and which
// can be chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/command_menu.h"
#include "app_fixture.h"

namespace sorvane {
namespace {

TEST(MenuName, PadsShortNamesAndNarrowsLongOnes) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {
      {"ゴブリン", "ゴブリン     "},            // 8 bytes: padded to 13
      {"スラッシュ", "スラッシュ"},              // 10 bytes: as it is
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

}  // namespace
}  // namespace sorvane
