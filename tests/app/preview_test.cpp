// The forecast of the confirmation step is what the engine then deals, when
// no roll can change it.
#include "app/damage_preview.h"
#include "app_fixture.h"
#include "data/ability_ids.h"
#include "view/battlefield_view.h"

namespace sorvane::testing {
namespace {

// A single-target attack of the catalogue without criticals, added effects or extra hits.
int plainAttack(const Tdeta& d) {
  // Skill ids are scanned from 1 upward and the first that passes every test is returned, so a
  // result of 0 means the catalogue has no such skill.
  for (int id = 1; id < static_cast<int>(d.skills.size()); ++id) {
    const Twst& w = d.skills[id];
    // This is true when any ailment or change entry, or any target or self stat field, is nonzero.
    const bool effects = std::any_of(w.AilV.begin(), w.AilV.end(), [](i32 v) { return v != 0; }) ||
                         std::any_of(w.ChgC.begin(), w.ChgC.end(), [](i32 v) { return v != 0; }) || w.TgtAtkV ||
                         w.TgtDefV || w.TgtMagV || w.TgtMovV || w.SelfAtkV || w.SelfDefV || w.SelfMagV || w.SelfMovV ||
                         w.SelfHPV;
    // Category 1 with positive power, no critical, area 1, a range of at least 1 and at most one
    // hit.
    if (w.Cat == 1 && w.Power > 0 && w.Crit == 0 && w.Area == 1 && w.Range >= 1 && w.Hits <= 1 && w.Effect == 0 &&
        w.Line == 0 && !effects && w.Cost <= 5)
      return id;
  }
  return 0;
}

class PreviewTest : public AppFixture {
 protected:
  // The player's master learns a plain attack, never misses, faces the enemy
  // master on the next cell and picks it; returns the enemy's cell.
  std::pair<int, int> pickEnemyNextToMaster() {
    Battle& battle = b();
    Tdeta& d = battle.d;
    const int id = plainAttack(d);
    EXPECT_GT(id, 0);
    Tkst& me = d.k[kPlayerMaster];
    me.W[0] = id;
    // A HitB of 1000 together with the enemy's evasion set to 0 below makes the hit certain, so no
    // roll can move the result away from the forecast.
    me.HitB = 1000;
    me.SP = me.SPMax;
    const int enemy = kSideSize;
    const auto [mx, my] = cellOf(kPlayerMaster);
    const auto [ex, ey] = cellOf(enemy);
    EXPECT_GE(ex, 0);
    // The target cell is one step right of the master, or one step left on the last column: with
    // mx = kMapW - 1, tx is mx - 1.
    const int tx = mx + (mx + 1 < kMapW ? 1 : -1), ty = my;
    // The enemy's old cell is cleared before it is placed beside the master, so only one cell
    // holds it.
    battle.s.unitAt[ex][ey] = -1;
    battle.s.unitAt[tx][ty] = enemy;
    d.k[enemy].EvaB = 0;
    d.k[enemy].EvaP = 0;
    battle.setHosei();

    flow().openUnitMenu(kPlayerMaster);
    flow().chooseSkill(0);
    EXPECT_EQ(battle.pickCommand, 3);
    EXPECT_FALSE(battle.s.reachPath[tx][ty].empty());
    // This press picks the target; tests confirm the order with a second press on the same cell.
    flow().leftPress(tx, ty);
    EXPECT_EQ(battle.pickMode, 2);
    return {tx, ty};
  }
};

TEST_F(PreviewTest, ForecastEqualsTheDamageDealtWhenNoRollIsInvolved) {
  Tdeta& d = b().d;
  const int enemy = kSideSize;
  const auto [tx, ty] = pickEnemyNextToMaster();

  const std::vector<TargetPreview> forecast = previewSkill(b());
  const std::uint64_t untouched = positionHash(b(), 0);
  EXPECT_EQ(positionHash(b(), 0), untouched);
  ASSERT_EQ(forecast.size(), 1u);
  EXPECT_EQ(forecast[0].unit, enemy);
  EXPECT_LT(forecast[0].hpAfter, forecast[0].hpBefore);
  EXPECT_EQ(forecast[0].hitChance, 100);

  flow().leftPress(tx, ty);  // confirm
  // The engine's HP is clamped at 0 before the comparison, matching the forecast, which shows 5→0
  // for a kill.
  EXPECT_EQ(std::max<i32>(0, d.k[enemy].HP), forecast[0].hpAfter);
}

TEST_F(PreviewTest, ACertainDodgeIsForecastAsNoChanceToHit) {
  Tdeta& d = b().d;
  const int enemy = kSideSize;
  d.k[enemy].TN[0] = ability::ShortRangeDodge;  // dodges whatever strikes from the next cell
  // TNS is rebuilt from the edited TN list.
  d.k[enemy].TNS = d.buildTNS(d.k[enemy].TN);
  pickEnemyNextToMaster();

  const std::vector<TargetPreview> forecast = previewSkill(b());
  ASSERT_EQ(forecast.size(), 1u);
  EXPECT_EQ(forecast[0].unit, enemy);
  EXPECT_EQ(forecast[0].hitChance, 0);
  EXPECT_EQ(forecast[0].hpAfter, forecast[0].hpBefore);
}

TEST_F(PreviewTest, TheForecastBoxIsGoneWhileTheOrderPlays) {
  pickEnemyNextToMaster();
  ASSERT_FALSE(page().battlefield().preview().isEmpty());
  int heard = 0, underTheBox = 0;
  // The hook runs at each effect sound of the confirmed order and counts the ones heard while the
  // preview box still has content.
  sounds->onEffect = [&] {
    ++heard;
    if (!page().battlefield().preview().isEmpty()) ++underTheBox;
  };
  const auto [tx, ty] = cellOf(kSideSize);
  flow().leftPress(tx, ty);  // confirm
  sounds->onEffect = nullptr;
  EXPECT_GT(heard, 0);
  EXPECT_EQ(underTheBox, 0);
  EXPECT_TRUE(page().battlefield().preview().isEmpty());
}

// The change is shown once, as hpAfter minus hpBefore with its sign (22→6 gives -16, 10→20 gives
// +10). A critical chance of 0 drops the critical part, dies adds 撃破, and a gain shows no hit
// chance.
TEST(ForecastLine, ShowsOneFigureThatIsTheHpArrowsChange) {
  auto preview = [](i32 hpBefore, i32 hpAfter, int crit, bool dies) {
    TargetPreview t;
    t.hpBefore = hpBefore;
    t.hpAfter = hpAfter;
    t.spBefore = t.spAfter = 10;
    t.hitChance = 95;
    t.critChance = crit;
    t.dies = dies;
    return t;
  };
  const struct {
    TargetPreview t;
    const char* line;
  } cases[] = {
      {preview(22, 6, 10, false), "スルト  HP 22→6 (-16)  命中95%  ｸﾘﾃｨｶﾙ10%"},
      {preview(5, 0, 0, true), "スルト  HP 5→0 (-5)  撃破  命中95%"},
      {preview(10, 20, 0, false), "スルト  HP 10→20 (+10)"},
  };
  for (const auto& c : cases) EXPECT_EQ(forecastLine("スルト", c.t), c.line);
}

}  // namespace
}  // namespace sorvane::testing
