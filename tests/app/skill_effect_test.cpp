// A skill lands with an effect on its target before the target's texts, and
// the effects leave the texts' sounds as they were, in number and order.
#include <algorithm>

#include "app_fixture.h"

namespace sorvane::testing {
namespace {

constexpr int kDamageSound = 31;

class SkillEffectTest : public AppFixture {
 protected:
  // The player's master, sure to hit, uses a single-target physical skill
  // of the catalogue on the enemy master standing on the next cell.
  void strikeTheEnemyMaster() {
    Battle& battle = b();
    Tkst& me = battle.d.k[kPlayerMaster];
    for (int id = 1; id < kSkillCount; ++id) {
      const Twst& w = battle.skill(id);
      if (w.Cat == 1 && w.Power > 0 && w.Special == 0 && w.Area == 1 && w.Range >= 1 && w.Cost <= 5) {
        me.W[0] = id;
        break;
      }
    }
    me.HitB = 1000;
    me.SP = me.SPMax;
    const int enemy = kSideSize;
    const auto [mx, my] = cellOf(kPlayerMaster);
    const auto [ex, ey] = cellOf(enemy);
    const int tx = mx + (mx + 1 < kMapW ? 1 : -1);
    battle.s.unitAt[ex][ey] = -1;
    battle.s.unitAt[tx][my] = enemy;
    battle.setHosei();
    flow().openUnitMenu(kPlayerMaster);
    flow().chooseSkill(0);
    flow().leftPress(tx, my);
    sounds->played.clear();
    flow().leftPress(tx, my);  // confirmed
  }
};

TEST_F(SkillEffectTest, TheTargetsEffectPlaysBeforeItsTextsAndAddsNoSound) {
  const Tsyori state = b().s;
  const Tdeta data = b().d;
  session->presenter().speed = AnimationSpeed::Normal;
  std::vector<int> timeline;  // sound channels, and -1 for the enemy's effect
  sounds->onEffect = [&] { timeline.push_back(sounds->played.back()); };
  session->presenter().onCellEffect = [&](int u) { timeline.push_back(u == kSideSize ? -1 : -2); };
  strikeTheEnemyMaster();
  const std::vector<int> withEffects = sounds->played;

  const auto effect = std::find(timeline.begin(), timeline.end(), -1);
  const auto damage = std::find(timeline.begin(), timeline.end(), kDamageSound);
  ASSERT_NE(effect, timeline.end());
  ASSERT_NE(damage, timeline.end());
  EXPECT_LT(effect - timeline.begin(), damage - timeline.begin());

  // The same order once more from the same position, with the animations off.
  sounds->onEffect = nullptr;
  b().s = state;
  b().d = data;
  session->presenter().speed = AnimationSpeed::Instant;
  bool effects = false;
  session->presenter().onCellEffect = [&](int) { effects = true; };
  strikeTheEnemyMaster();
  EXPECT_FALSE(effects) << "省略 plays no effects";
  EXPECT_EQ(sounds->played, withEffects);
}

}  // namespace
}  // namespace sorvane::testing
