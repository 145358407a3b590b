/*
 * Tests recordsView, which turns a Tdeta into the rows of the records screen. It gives 22 labelled
 * counters with positions, a marked text for each job, every creature with an element sorted by
 * element and then type, the defeated, acquired and summoned totals, and 11 character rows with
 * their unlock conditions. The English test checks that the labels follow the current language.
 */
#include "campaign/records_view.h"

#include <gtest/gtest.h>

#include "campaign_fixture.h"
#include "text/translate.h"

namespace sorvane {
namespace {

TEST(RecordsView, RowsForCountersJobsCollectionAndCharacters) {
  auto state = newGame();
  Tdeta& d = *state->D;
  d.records.recWins = 12;
  d.records.recEnemyCreatureDeaths = 40;
  d.jobOpen[4] = 1;
  d.defeated[25] = 1;
  d.summoned[25] = 1;
  d.defeated[3] = 1;
  RecordsView v = recordsView(d);

  ASSERT_EQ(v.counters.size(), 22u);
  // Row 3 is the wins counter and row 18 the enemy creature deaths, drawn at y 327.
  EXPECT_EQ(v.counters[3].label, "勝利回数：");
  EXPECT_EQ(v.counters[3].value, 12);
  EXPECT_EQ(v.counters[18].label, "ｸﾘｰﾁｬｰ：");
  EXPECT_EQ(v.counters[18].value, 40);
  EXPECT_EQ(v.counters[18].y, 327);

  EXPECT_EQ(v.jobs[0].text, "▲戦士");
  // Job 4, opened above, is marked ◎, while job 0 shows ▲.
  EXPECT_EQ(v.jobs[4].text, "◎魔術師");
  EXPECT_EQ(v.jobs[4].x, 85);
  EXPECT_EQ(v.jobs[4].y, 446);

  // Every creature once, by element then type; names only for the ones met.
  std::size_t withElement = 0;
  // Only types with Elem in 0 to 6 get a row, so the row count must match this count.
  for (int t = 1; t <= 103; ++t) withElement += d.creatures[t].Elem >= 0 && d.creatures[t].Elem < 7;
  ASSERT_EQ(v.creatures.size(), withElement);
  for (std::size_t i = 1; i < v.creatures.size(); ++i) {
    const auto& a = v.creatures[i - 1];
    const auto& b = v.creatures[i];
    EXPECT_TRUE(a.element < b.element || (a.element == b.element && a.type < b.type));
  }
  for (const CollectionRow& c : v.creatures) {
    if (c.type == 25) {
      // Alpha 255 means acquired, 70 defeated only (3), and 17 never met (4), whose name stays
      // empty.
      EXPECT_EQ(c.iconAlpha, 255);  // acquired at the start
      EXPECT_EQ(c.name, d.creatures[25].Name);
    } else if (c.type == 3) {
      EXPECT_EQ(c.iconAlpha, 70);
      EXPECT_FALSE(c.name.empty());
    } else if (c.type == 4) {
      EXPECT_EQ(c.iconAlpha, 17);
      EXPECT_TRUE(c.name.empty());
    }
  }
  // 25 and 3 are defeated, 25 and 92 are acquired by a new game, and only 25 is summoned.
  EXPECT_EQ(v.defeatedCount, 2);
  EXPECT_EQ(v.acquiredCount, 2);  // 25 and 92
  EXPECT_EQ(v.summonedCount, 1);

  ASSERT_EQ(v.characters.size(), 11u);
  EXPECT_TRUE(v.characters[0].unlocked);
  EXPECT_EQ(v.characters[0].name, d.creatures[251].Name);
  EXPECT_EQ(v.characters[0].condition, "はじめから");
  // A locked character shows no name but still shows its condition.
  EXPECT_FALSE(v.characters[10].unlocked);
  EXPECT_TRUE(v.characters[10].name.empty());
  EXPECT_EQ(v.characters[10].condition, "レベル32以下で全クリ");
}

// In English the counters and conditions come translated; the first condition
// has its own English, not the title's "New Game" for the same Japanese.
TEST(RecordsView, InEnglish) {
  ASSERT_TRUE(bindTranslations(SORVANE_GAME_DIR "locale"));
  auto state = newGame();
  // Japanese is set back before the checks run, so a failed check cannot leave English on for
  // later tests.
  setLanguage(Language::English);
  const RecordsView v = recordsView(*state->D);
  setLanguage(Language::Japanese);
  EXPECT_EQ(v.counters[0].label, "Battles: ");
  EXPECT_EQ(v.characters[0].condition, "From the start");
  EXPECT_EQ(v.characters[1].condition, "150+ summons");
  EXPECT_EQ(recordsView(*state->D).characters[0].condition, "はじめから");
}

}  // namespace
}  // namespace sorvane
