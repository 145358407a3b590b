// A skill lands with an effect on each of its targets before the target's
// texts, picked by how it lands there, and the effects leave the texts' sounds
// as they were, in number and order.
#include <algorithm>
#include <map>

#include "app_fixture.h"
#include "data/ability_ids.h"
#include "data/tables/skill_rows.h"

namespace sorvane::testing {
namespace {

constexpr int kDamageSound = 31;
constexpr int kEnemyMaster = kSideSize;
constexpr int kEnemyCreature = kSideSize + 1;  // waits in its circle at the start

class SkillEffectTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The player's master, sure to hit, holds a single-target physical skill of the catalogue.
    Tkst& me = b().d.k[kPlayerMaster];
    for (int id = 1; id < kSkillCount; ++id) {
      const Twst& w = b().skill(id);
      if (w.Cat == 1 && w.Power > 0 && w.Special == 0 && w.Area == 1 && w.Range >= 1 && w.Cost <= 5) {
        skill = id;
        break;
      }
    }
    me.W[0] = skill;
    me.HitB = 1000;
    me.SP = me.SPMax;
    const auto [mx, my] = cellOf(kPlayerMaster);
    target = {mx + (mx + 1 < kMapW ? 1 : -1), my};
    place(kEnemyMaster, target.first, target.second);
  }

  // Unit u stands on the field at cell (x, y).
  void place(int u, int x, int y) {
    Battle& battle = b();
    if (const auto [ux, uy] = cellOf(u); ux >= 0) battle.s.unitAt[ux][uy] = -1;
    battle.d.k[u].State = OnField;
    battle.s.unitAt[x][y] = u;
  }

  // The master uses its skill on the target cell.
  void strike() {
    b().setHosei();
    flow().openUnitMenu(kPlayerMaster);
    flow().chooseSkill(0);
    flow().leftPress(target.first, target.second);
    sounds->played.clear();
    flow().leftPress(target.first, target.second);  // confirmed
  }

  // The effects a strike at normal speed plays, by the unit they land on.
  std::map<int, EffectKind> effectsOfStrike() {
    std::map<int, EffectKind> effects;
    session->presenter().speed = AnimationSpeed::Normal;
    session->presenter().onCellEffect = [&](int u, EffectKind kind) { effects.emplace(u, kind); };
    strike();
    return effects;
  }

  int skill = 0;
  std::pair<int, int> target;
};

TEST_F(SkillEffectTest, TheTargetsEffectPlaysBeforeItsTextsAndAddsNoSound) {
  const Tsyori state = b().s;
  const Tdeta data = b().d;
  session->presenter().speed = AnimationSpeed::Normal;
  std::vector<int> timeline;  // sound channels, and -1 for the enemy's effect
  sounds->onEffect = [&] { timeline.push_back(sounds->played.back()); };
  session->presenter().onCellEffect = [&](int u, EffectKind) { timeline.push_back(u == kEnemyMaster ? -1 : -2); };
  strike();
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
  session->presenter().onCellEffect = [&](int, EffectKind) { effects = true; };
  strike();
  EXPECT_FALSE(effects) << "省略 plays no effects";
  EXPECT_EQ(sounds->played, withEffects);
}

TEST_F(SkillEffectTest, ADodgedBlowPulsesAsAMissThoughTheDodgersAbilityIsNamedFirst) {
  Tkst& enemy = b().d.k[kEnemyMaster];
  enemy.TN = {ability::ShortRangeDodge};
  enemy.TNS = b().d.buildTNS(enemy.TN);
  b().d.k[kPlayerMaster].HitB = 0;  // no aim beats the dodge
  const std::map<int, EffectKind> expected{{kEnemyMaster, EffectKind::Miss}};
  EXPECT_EQ(effectsOfStrike(), expected);
}

TEST_F(SkillEffectTest, EveryTargetInTheAreaShowsItsEffectWhenAnEarlierOneFalls) {
  Twst& area = b().d.skills[skill];
  area.Area = 2;  // the target's cell and the four next to it
  area.Target = skill_rows::Enemies;
  // The creature on the target cell comes first and falls; the master below it stands.
  place(kEnemyCreature, target.first, target.second);
  ASSERT_LT(target.second + 1, kMapH);
  place(kEnemyMaster, target.first, target.second + 1);
  b().d.k[kEnemyCreature].HP = 1;
  Tkst& master = b().d.k[kEnemyMaster];
  master.HP = master.HPMax = 9999;

  const std::map<int, EffectKind> expected{{kEnemyCreature, EffectKind::Slash}, {kEnemyMaster, EffectKind::Slash}};
  EXPECT_EQ(effectsOfStrike(), expected);
  EXPECT_EQ(b().d.k[kEnemyCreature].State, Dead);
}

}  // namespace
}  // namespace sorvane::testing
