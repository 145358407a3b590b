// Effective values, the effective-stat pass and the acting unit's selection.
#include "battle_fixture.h"
#include "data/ability_ids.h"

namespace sorvane::testing {
namespace {

// --- effective() ---------------------------------------------------------------

struct EffectiveCase {
  i32 base, buff, passive, expected;
};

TEST(EffectiveValue, ClampsTheSumAtMinus75TruncatesAndKeepsAtLeastOne) {
  // clang-format off
  const EffectiveCase cases[] = {
      {100, -60, -40, 25},  // -100 % clamps to -75 %
      {1, -50, 0, 1},       // never below 1
      {1, 0, -10, 1},
      {33, 10, 0, 36},      // 33 * 10 / 100 = 3, truncated
      {33, 5, 5, 36},       // the sum first, then one division
      {7, -10, 0, 7},       // -70 / 100 truncates toward zero, to 0
      {10, -75, -10, 3},    // 10 - 7
      {40, 300, 0, 160},    // no upper limit
      {0, 50, 0, 1},
  };
  // clang-format on
  for (const EffectiveCase& c : cases)
    EXPECT_EQ(Battle::effective(c.base, c.buff, c.passive), c.expected) << c.base << " " << c.buff << " " << c.passive;
}

// --- setHosei ------------------------------------------------------------------

class HoseiTest : public BattleFixture {
 protected:
  // A unit of the given element with no abilities, on (x, y).
  Tkst& unit(int i, int x, int y, i32 elem = 0, i32 type = 25) {
    Tkst& u = put(i, type, 10, x, y);
    // Slots below 16 go to team 1 and the rest to team 2; the ally and enemy tests rely on this
    // split.
    u.Team = i < 16 ? 1 : 2;
    u.Elem = elem;
    // Abilities are cleared, so calling unit() again for the same slot starts that unit fresh. The
    // case loops below depend on this.
    abilities(i, {});
    return u;
  }
  struct Passives {
    i32 atk, def, mag, mov;
  };
  Passives passives(int i) { return {k(i).AtkP, k(i).DefP, k(i).MagP, k(i).MovP}; }
};

TEST_F(HoseiTest, FireOnMagmaDuringHeatWaveWithItsOwnFireField) {
  // The expected values are written as sums, so the terrain, weather and own-field bonuses must
  // add to one another rather than overwrite.
  unit(1, 4, 4, Fire);
  state.terrain[4][4] = 3;  // マグマ
  state.weather = HeatWave;
  state.zokuseiti1 = 3;  // 炎3
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 25 + 10 + 10);
  EXPECT_EQ(k(1).DefP, 15 + 20);
  EXPECT_EQ(k(1).MagP, 15 + 10);
}

struct TerrainCase {
  i32 elem, terrain;
  i32 atk, def, mag, proc;
};

TEST_F(HoseiTest, TerrainFavoursAndWeakensByElement) {
  // Each row gives element, terrain, then the expected AtkP, DefP, MagP and ProcP. The last two
  // rows expect all zeros, so an element with no entry for a terrain, or no element at all, gets
  // nothing.
  const TerrainCase cases[] = {
      {Fire, 2, 10, 10, 10, 0},      {Fire, 12, -5, -5, -5, 0},      {Fire, 13, -10, -10, -10, 0},
      {Ice, 5, 15, 15, 15, 20},      {Ice, 3, -10, -10, -10, 0},     {Wood, 7, 15, 15, 15, 0},
      {Wood, 4, -5, -5, -5, 0},      {Earth, 9, 15, 25, 15, 0},      {Earth, 7, -10, -10, -10, 0},
      {Thunder, 11, 10, 10, 10, 0},  {Thunder, 9, -10, -10, -10, 0}, {Water, 13, 15, 15, 25, 0},
      {Water, 11, -10, -10, -10, 0}, {None, 3, 0, 0, 0, 0},          {Fire, 1, 0, 0, 0, 0},
  };
  for (const TerrainCase& c : cases) {
    // Each case places the unit again on the same cell with new values. setHosei has to rebuild
    // the passives from zero, or the previous row's terrain bonus would leak into this one.
    unit(1, 4, 4, c.elem);
    state.terrain[4][4] = c.terrain;
    battle.setHosei();
    EXPECT_EQ(k(1).AtkP, c.atk) << c.elem << " on " << c.terrain;
    EXPECT_EQ(k(1).DefP, c.def) << c.elem << " on " << c.terrain;
    EXPECT_EQ(k(1).MagP, c.mag) << c.elem << " on " << c.terrain;
    EXPECT_EQ(k(1).ProcP, c.proc) << c.elem << " on " << c.terrain;
  }
}

TEST_F(HoseiTest, WeatherFavoursItsOwnElementOnly) {
  unit(1, 4, 4, Earth);
  // The fire unit on the neighbouring cell checks that the Clear bonus goes only to the favoured
  // element.
  unit(2, 5, 4, Fire);
  state.weather = Clear;  // 快晴 favours wood
  k(1).Elem = Wood;
  battle.setHosei();
  EXPECT_EQ(k(1).MovP, 1);
  EXPECT_EQ(k(1).AtkP, 10);
  EXPECT_EQ(k(2).AtkP, 0);

  state.weather = Thunderstorm;
  k(1).Elem = Thunder;
  battle.setHosei();
  EXPECT_EQ(k(1).HitP, 20);
  // MovP falls back to 0, which shows the Clear bonus from the earlier pass is recomputed away
  // rather than kept.
  EXPECT_EQ(k(1).MovP, 0);

  state.weather = Cloudy;  // 曇り favours nobody, not even element 0
  k(1).Elem = None;
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 0);
}

TEST_F(HoseiTest, ElementFieldsOwnAndOther) {
  // zokuseiti1 acts for team 1's side and zokuseiti2 for team 2's. Unit 1's expectations are each
  // the sum of two penalties, while the team 2 fire unit is left untouched.
  unit(1, 4, 4, Thunder);
  unit(17, 9, 9, Fire);
  state.zokuseiti1 = 17;  // 雷5
  state.zokuseiti2 = 8;   // 氷5 hurts the other team
  battle.setHosei();
  EXPECT_EQ(k(1).MovP, -1 - 1);
  EXPECT_EQ(k(1).AtkP, -10 - 15);
  EXPECT_EQ(k(17).AtkP, 0);  // team 2's own ice field does nothing for fire

  state.zokuseiti1 = 14;  // 地5: the other team is pulled down
  state.zokuseiti2 = 0;
  battle.setHosei();
  // The field on team 1's side sets Gravity on the team 2 unit only.
  EXPECT_EQ(k(17).Gravity, 1);
  EXPECT_EQ(k(1).Gravity, 0);
}

TEST_F(HoseiTest, AirFusionTakesTheWeatherUnlessItsSideHasAField) {
  struct Case {
    i32 weather, field, expected;
  };
  // The element follows the weather: Sunny and Cloudy yield 0, even on a Fire unit, and
  // Thunderstorm yields Thunder. A nonzero field on the unit's own side overrides the weather, as
  // the Rain row with field 3 ending in Fire shows.
  const Case cases[] = {{Sunny, 0, 0}, {Cloudy, 0, 0}, {Thunderstorm, 0, Thunder}, {Rain, 3, Fire}};
  for (const Case& c : cases) {
    unit(1, 4, 4, Fire);
    abilities(1, {ability::AirFusion});
    state.weather = c.weather;
    state.zokuseiti1 = c.field;
    battle.setHosei();
    EXPECT_EQ(k(1).Elem, c.expected) << "weather " << c.weather << " field " << c.field;
  }
}

TEST_F(HoseiTest, SoilFusionTakesTheGroundBeforeTheTerrainBonus) {
  unit(1, 4, 4, Fire);
  abilities(1, {ability::SoilFusion});
  state.terrain[4][4] = 9;  // 岩山
  battle.setHosei();
  EXPECT_EQ(k(1).Elem, Earth);
  // A DefP of 25 matches the Earth row for terrain 9 in the terrain table, so the element must
  // change before the terrain bonus is computed.
  EXPECT_EQ(k(1).DefP, 25);
  // The element stays after the ability stops applying.
  abilities(1, {});
  state.terrain[4][4] = 1;
  battle.setHosei();
  // Removing the ability does not restore the old element. setHosei keeps whatever Elem the last
  // fusion wrote.
  EXPECT_EQ(k(1).Elem, Earth);
}

TEST_F(HoseiTest, NymphPairsRaiseEveryAlly) {
  unit(0, 0, 0);             // the side's master
  unit(1, 1, 0, Water, 93);  // ナイアス
  unit(2, 2, 0, Wood, 52);   // ドリュアス
  unit(3, 3, 0, Wood, 52);
  unit(4, 4, 0, Earth, 65);  // オレイアス
  unit(17, 9, 9);
  abilities(1, {ability::NymphBlessing});
  // With the blessing on the type 93 unit and the two type 52 units plus the type 65 unit on team
  // 1, every team 1 unit is raised. The master gains AtkP 70 and MovP 4, while team 2's unit 17
  // gains nothing.
  battle.setHosei();
  EXPECT_EQ(k(0).AtkP, 70);
  EXPECT_EQ(k(0).MovP, 4);
  EXPECT_EQ(k(1).MagP, 70);
  EXPECT_EQ(k(17).AtkP, 0);

  // Only a ナイアス gives it.
  abilities(1, {});
  abilities(2, {ability::NymphBlessing});
  battle.setHosei();
  // The same ability on a type 52 unit gives nobody the bonus.
  EXPECT_EQ(k(0).AtkP, 0);

  // The single nymphs raise their partners.
  abilities(2, {ability::ForestNymph});  // オレイアス and ナイアス
  battle.setHosei();
  // ForestNymph on unit 2 raises the type 65 and type 93 units by 20. The other type 52 unit (3)
  // is left out.
  EXPECT_EQ(k(4).AtkP, 20);
  EXPECT_EQ(k(1).AtkP, 20);
  EXPECT_EQ(k(3).AtkP, 0);
}

TEST_F(HoseiTest, AllyAndEnemyAbilities) {
  unit(0, 0, 0);
  unit(1, 1, 0, Fire);
  unit(7, 2, 0, 0, 204);  // スケルトン, a familiar
  unit(17, 9, 9, Fire);
  unit(18, 9, 8, 0, 205);  // ワイト
  abilities(1, {ability::FireBlessing, ability::AllyStatsUp, ability::UndeadBoost, ability::UndeadBane});
  // Ally abilities reach every on-field team 1 unit, including the holder, and the type 204 unit
  // gains an extra 50. UndeadBane lowers only the type 205 enemy; the plain fire enemy 17 is
  // untouched.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 5 + 10);
  EXPECT_EQ(k(0).AtkP, 10);
  EXPECT_EQ(k(7).AtkP, 10 + 50);
  EXPECT_EQ(k(7).MovP, 1);
  EXPECT_EQ(k(17).AtkP, 0);
  EXPECT_EQ(k(18).AtkP, -25);
  EXPECT_EQ(k(18).MovP, -1);

  k(7).State = BeingSummoned;  // only on-field allies count
  battle.setHosei();
  // A unit being summoned loses every ally bonus, down to AtkP 0.
  EXPECT_EQ(k(7).AtkP, 0);
}

TEST_F(HoseiTest, MasterAbilitiesOfCreaturesRaiseTheirMaster) {
  unit(0, 0, 0);
  unit(1, 1, 0);
  abilities(1, {ability::MasterHitUp, ability::MasterStatsUp});
  // These abilities on a creature raise the unit in slot 0 and give the holder nothing.
  battle.setHosei();
  EXPECT_EQ(k(0).HitP, 25);
  EXPECT_EQ(k(0).AtkP, 30);
  EXPECT_EQ(k(0).MovP, 1);
  EXPECT_EQ(k(1).AtkP, 0);
}

TEST_F(HoseiTest, ForcedStatusesAndBindings) {
  unit(1, 1, 1);
  abilities(1, {ability::Limiter, ability::Rooted, ability::Binding, ability::AntiGravity});
  k(1).Gravity = 3;
  // The forced statuses are written as 2. AntiGravity sets Flight and also wipes a Gravity of 3
  // that was already present.
  battle.setHosei();
  EXPECT_EQ(k(1).SkillSeal, 2);
  EXPECT_EQ(k(1).Immobile, 2);
  EXPECT_EQ(k(1).AtkP, -25);
  EXPECT_EQ(k(1).MovP, -2);
  EXPECT_EQ(k(1).Flight, 1);
  EXPECT_EQ(k(1).Gravity, 0);

  unit(2, 2, 1);
  abilities(2, {ability::AutoFollow, ability::ActionResist});  // the immunity wins in the last pass
  battle.setHosei();
  // The immunity pass runs last, so ActionResist clears the Immobile that AutoFollow would
  // otherwise leave.
  EXPECT_EQ(k(2).Immobile, 0);
}

TEST_F(HoseiTest, QuarterHpBoundary) {
  unit(0, 0, 0);
  Tkst& u = unit(1, 1, 0);
  unit(17, 9, 9);
  unit(18, 9, 8);
  abilities(1, {ability::NearDeathAttackUp, ability::NearDeathDefenseUp, ability::DesperateFervor});
  u.HPMax = 100;
  u.HP = 25;  // exactly a quarter
  // Each side has two on-field units here, slots 0 and 1 against 17 and 18, yet the last stand
  // still applies to unit 1.
  battle.setHosei();
  // No dying bonus, but the last stand (one creature against two) applies.
  EXPECT_EQ(k(1).AtkP, 60);
  EXPECT_EQ(k(1).DefP, 60);
  EXPECT_EQ(k(1).MovP, 3);
  EXPECT_EQ(k(1).HitP, 30);
  EXPECT_EQ(k(1).EvaP, 30);

  u.HP = 24;
  // At 24 of 100 HP, below a quarter, the near-death abilities add 40 each: 60 + 40 = 100.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 60 + 40);
  EXPECT_EQ(k(1).DefP, 60 + 40);

  k(18).State = Waiting;  // one against one: the last stand turns against it
  // Once slot 18 waits, only one enemy is on the field. The last stand then swaps its +60 for -20,
  // giving 40 - 20 = 20, and MovP drops to 0.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 40 - 20);
  EXPECT_EQ(k(1).DefP, 40 - 20);
  EXPECT_EQ(k(1).MovP, 0);
}

TEST_F(HoseiTest, FateRaisesCriticalHitAndEffectRates) {
  unit(1, 1, 0);
  abilities(1, {ability::Destiny});
  battle.setHosei();
  // Destiny sets crit, hit and effect rates to 100 outright.
  EXPECT_EQ(k(1).CritP, 100);
  EXPECT_EQ(k(1).HitP, 100);
  EXPECT_EQ(k(1).ProcP, 100);
}

TEST_F(HoseiTest, MasterCurseIsClearedButACreatureKeepsIt) {
  // The curse is cleared only for a unit whose Kind is KindMaster. Unit 1 keeps its default kind
  // and its curse.
  unit(0, 0, 0).Kind = KindMaster;
  k(0).Curse = 2;
  unit(1, 1, 0).Curse = 2;
  battle.setHosei();
  EXPECT_EQ(k(0).Curse, 0);
  EXPECT_EQ(k(1).Curse, 2);
}

struct ImmunityCase {
  i32 ability;
  int status;  // index in the status order
};

TEST_F(HoseiTest, ImmunitiesClearTheirStatus) {
  // Each ability id is paired with the status index it clears. 307 appears twice because it clears
  // both 6 and 7, and 341 and 342 clear the same indexes as 303 and 304.
  const ImmunityCase cases[] = {{301, 0}, {302, 1}, {303, 2}, {304, 3}, {305, 4}, {306, 5},
                                {307, 6}, {307, 7}, {308, 8}, {309, 9}, {341, 2}, {342, 3}};
  for (const ImmunityCase& c : cases) {
    unit(1, 1, 0);
    abilities(1, {c.ability});
    // Every ailment is set to 2 first, so a cleared status shows up as 0 whatever its index.
    for (int i = 0; i < kAilmentCount; ++i) k(1).status(i) = 2;
    battle.setHosei();
    EXPECT_EQ(k(1).status(c.status), 0) << "ability " << c.ability;
    EXPECT_EQ(k(1).status(10), 2) << "ability " << c.ability;  // the curse stays
  }
}

TEST_F(HoseiTest, EvilEyeClearsDarknessAndRaisesHit) {
  unit(1, 1, 0).Darkness = 3;
  abilities(1, {ability::EvilEye});
  battle.setHosei();
  EXPECT_EQ(k(1).Darkness, 0);
  // Darkness is removed before the hit rate is computed, so the full 35 remains.
  EXPECT_EQ(k(1).HitP, 35);  // and no darkness penalty
}

TEST_F(HoseiTest, AilmentImmunityClearsTheFourteenAilmentsOnly) {
  unit(1, 1, 0);
  abilities(1, {ability::AilmentResist});
  for (int i = 0; i < kStatusCount; ++i) k(1).status(i) = 1;
  battle.setHosei();
  // Only indexes below kAilmentCount are cleared. The later statuses up to kStatusCount keep their
  // 1.
  for (int i = 0; i < kAilmentCount; ++i) EXPECT_EQ(k(1).status(i), 0) << i;
  for (int i = kAilmentCount; i < kStatusCount; ++i) EXPECT_EQ(k(1).status(i), 1) << i;
}

TEST_F(HoseiTest, FixedStatsLoseModifiersButKeepStatusPenalties) {
  unit(1, 4, 4, Fire);
  state.terrain[4][4] = 3;
  abilities(1, {ability::StatFixed, ability::PoisonAttackUp});
  k(1).AtkB = 30;
  k(1).Frostbite = 2;
  k(1).Poison = 1;
  // StatFixed clears AtkB and the terrain bonus, which on its own would be the fire-on-3 values.
  // The poison bonus of 30 is added after that clearing, and frostbite's MovP -1 and the Frostbite
  // counter also remain.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkB, 0);
  EXPECT_EQ(k(1).AtkP, 30);  // only the poisoned bonus after the clearing
  EXPECT_EQ(k(1).DefP, 0);
  EXPECT_EQ(k(1).MovP, -1);  // frostbite
  EXPECT_EQ(k(1).Frostbite, 2);

  abilities(1, {ability::FullResist, ability::PoisonAttackUp, ability::AilmentStatsUp});
  k(1).AtkB = 30;
  k(1).Darkness = 1;
  k(1).PhysShield = 1;
  // FullResist additionally clears the ailments and PhysShield. With poison and frostbite gone,
  // PoisonAttackUp, AilmentStatsUp and the frostbite penalty all fall to 0.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkB, 0);
  EXPECT_EQ(k(1).AtkP, 0);
  EXPECT_EQ(k(1).MovP, 0);
  EXPECT_EQ(k(1).HitP, 0);
  EXPECT_EQ(k(1).Frostbite, 0);
  EXPECT_EQ(k(1).PhysShield, 0);
}

TEST_F(HoseiTest, StatusBonusesAndPenalties) {
  unit(1, 1, 0);
  abilities(1, {ability::AilmentStatsUp});
  k(1).Parasite = 1;
  k(1).LockOn = 2;
  k(1).Darkness = 1;
  // With one parasite, a lock-on and darkness together, AilmentStatsUp raises attack and magic by
  // 20, while the statuses lower evasion and hit.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 20);
  EXPECT_EQ(k(1).MagP, 20);
  EXPECT_EQ(k(1).EvaP, -25);
  EXPECT_EQ(k(1).HitP, -35);
}

TEST_F(HoseiTest, UnitsOffTheFieldOnlyHaveTheirPassivesReset) {
  Tkst& u = unit(1, 4, 4, Fire);
  state.terrain[4][4] = 3;
  abilities(1, {ability::AllyStatsUp, ability::Limiter});
  u.State = Waiting;
  u.AtkP = 99;
  u.HitP = 5;
  // A waiting unit only has its passives zeroed, including the preset 99 and 5. No terrain,
  // ability or forced status is applied, so SkillSeal stays 0.
  battle.setHosei();
  EXPECT_EQ(k(1).AtkP, 0);
  EXPECT_EQ(k(1).HitP, 0);
  EXPECT_EQ(k(1).SkillSeal, 0);
}

TEST_F(HoseiTest, RunningTwiceGivesTheSameResult) {
  unit(0, 0, 0);
  unit(1, 4, 4, Ice);
  unit(7, 5, 4, 0, 204);
  unit(17, 9, 9, Water);
  state.terrain[4][4] = 5;
  state.weather = Blizzard;
  state.zokuseiti1 = 7;
  state.zokuseiti2 = 19;
  abilities(1, {ability::AllyStatsUp, ability::UndeadBoost});
  abilities(17, {ability::UndeadBane, ability::GravityResist, ability::PoisonResist});
  // Eight passive rates are snapshotted for all 32 slots after one pass. A second pass must
  // reproduce them exactly, which catches any bonus added on top of the previous run's values.
  battle.setHosei();
  std::vector<std::array<i32, 8>> first;
  for (int i = 0; i < 32; ++i)
    first.push_back({k(i).AtkP, k(i).DefP, k(i).MagP, k(i).MovP, k(i).CritP, k(i).HitP, k(i).EvaP, k(i).ProcP});
  battle.setHosei();
  for (int i = 0; i < 32; ++i) {
    const std::array<i32, 8> again = {k(i).AtkP,  k(i).DefP, k(i).MagP, k(i).MovP,
                                      k(i).CritP, k(i).HitP, k(i).EvaP, k(i).ProcP};
    EXPECT_EQ(again, first[i]) << i;
  }
}

// --- selectUnit ----------------------------------------------------------------

TEST_F(HoseiTest, SelectUnitTakesTheLastCellAndKeepsTheOldOneWhenAbsent) {
  unit(1, 2, 3);
  // Index 1 now sits on two cells. selectUnit scans in column order and keeps the last match, so
  // (7, 1) wins over (2, 3).
  state.unitAt[7][1] = 1;  // a second cell, later in column order
  battle.selectUnit(1);
  EXPECT_EQ(state.selUnit, 1);
  EXPECT_EQ(state.selX, 7);
  EXPECT_EQ(state.selY, 1);

  // Unit 5 is on no cell. selUnit still becomes 5, but selX and selY keep the previous unit's
  // cell.
  battle.selectUnit(5);
  EXPECT_EQ(state.selUnit, 5);
  EXPECT_EQ(state.selX, 7);
  EXPECT_EQ(state.selY, 1);
}

}  // namespace
}  // namespace sorvane::testing
