/*
 * Tests special abilities through the battle object: arrival abilities via abilitySK, death
 * abilities via abilitySI, trial deaths via abilitySI_AI, and usable abilities via useA and
 * useA_s. The fixture puts a master at index 0 on (2,2) and an enemy master at index 16 on
 * (15,11). Tests place further units with unitAt, change their fields, trigger one entry point and
 * then check the unit fields, the map grids and the strings recorded in presenter.calls. Trial
 * tests call state.copyToWork() and set state.simulating before the trigger, then compare the
 * working copy state.D->kw with the live units.
 */
#include <algorithm>
#include <vector>

#include "battle_fixture.h"
#include "data/ability_ids.h"

namespace sorvane::testing {
namespace {

// Unit type numbers passed to put; kFireCreature + n, kIceCreature + 1 and kWaterCreature + n are
// used below only to get further distinct types.
constexpr int kFireCreature = 22;  // ウコバク
constexpr int kIceCreature = 36;   // 雪ん子
constexpr int kWaterCreature = 91;
// The two types placed side by side in the WindThunder test.
constexpr int kWindGod = 14, kThunderGod = 85;

class SpecialAbilityTest : public BattleFixture {
 protected:
  // Indexes 0 and 16 act as the two masters that many tests target, for example cell (2,2) in the
  // master-healing test and die(16, 15, 11) in the chain test.
  SpecialAbilityTest() {
    put(0, masterEntry(0, Healer), 10, 2, 2);
    abilities(0, {});
    put(16, masterEntry(0, Warrior), 10, 15, 11);
    abilities(16, {});
  }

  // Returns the placed unit by reference so a test can adjust HP, SP, Elem or State before it
  // triggers an ability; the ids replace the unit's ability list, and an empty list leaves none.
  Tkst& unitAt(int i, int type, int x, int y, std::initializer_list<i32> ids = {}) {
    Tkst& u = put(i, type, 10, x, y);
    abilities(i, ids);
    return u;
  }

  // The state the death rule leaves before it asks for the death abilities.
  void die(int i, int x, int y) {
    // The order matters: death abilities run against a unit that is already Dead, has 0 HP and no
    // longer holds its cell, so a revival must put its index back into unitAt itself.
    k(i).State = Dead;
    k(i).HP = 0;
    state.unitAt[x][y] = -1;
    battle.abilitySI(i, x, y);
  }

  // Every areaPath cell is reset first so that cells marked by an earlier use in the same test do
  // not widen the area; only the listed cells get "1", and reachMode 0 selects the real, non-AI
  // path.
  void use(int user, i32 ability, std::initializer_list<std::pair<int, int>> cells) {
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y) state.areaPath[x][y].clear();
    for (auto [x, y] : cells) state.areaPath[x][y] = "1";
    state.selUnit = user;
    state.selSpecial = ability;
    state.reachMode = 0;
    battle.useA();
  }

  // Exact string match over every recorded presenter call, in any order.
  bool called(const std::string& call) const {
    return std::find(presenter.calls.begin(), presenter.calls.end(), call) != presenter.calls.end();
  }
};

// --- Arrival ------------------------------------------------------------------

struct ArrivalCase {
  // Ability id to give the arriving unit.
  i32 ability;
  // Pointer to the Tkst field that the ability changes, read and compared through u.*field.
  i32 Tkst::*field;
  // Expected signed change of that field after one arrival.
  i32 change;
};

// Ids 81 to 93 plus 336; 92 and 93 raise the same fields as 89 and 90 but by 50 instead of 25, and
// 336 is the only case that lowers a value.
const ArrivalCase kArrivalCases[] = {
    {81, &Tkst::Flight, 1}, {82, &Tkst::Spirit, 1}, {83, &Tkst::AtkB, 15},  {84, &Tkst::DefB, 15},
    {85, &Tkst::MagB, 15},  {86, &Tkst::MovB, 1},   {87, &Tkst::CritB, 25}, {88, &Tkst::HitB, 25},
    {89, &Tkst::EvaB, 25},  {90, &Tkst::ProcB, 25}, {91, &Tkst::SP, 5},     {92, &Tkst::EvaB, 50},
    {93, &Tkst::ProcB, 50}, {336, &Tkst::MovB, -3},
};

class ArrivalTest : public SpecialAbilityTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalTest, ArrivalAbilityChangesItsValue) {
  const ArrivalCase& c = GetParam();
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {c.ability});
  u.SP = u.SPMax;  // [SP上昇] may pass the maximum
  // Read after SP is set to SPMax, so the SP case (91, +5) must end at SPMax + 5.
  const i32 before = u.*c.field;
  battle.abilitySK(1);
  EXPECT_EQ(u.*c.field, before + c.change);
}

// Names each case by its id, for example ability336.
INSTANTIATE_TEST_SUITE_P(Abilities, ArrivalTest, ::testing::ValuesIn(kArrivalCases),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) {
                           return "ability" + std::to_string(info.param.ability);
                         });

// The first arrival must set Blizzard and play the weather animation for 700; the second arrival,
// with Blizzard already set, must issue no DLAnime call.
TEST_F(SpecialAbilityTest, SnowCallBringsABlizzardAndAnnouncesIt) {
  unitAt(1, kIceCreature, 5, 5, {ability::SnowCall});
  battle.abilitySK(1);
  EXPECT_EQ(state.weather, Blizzard);
  EXPECT_TRUE(called("DLAnime 天気:吹雪 700"));

  // Cleared so that matching sees only the calls from the second arrival.
  presenter.calls.clear();
  battle.abilitySK(1);
  EXPECT_TRUE(presenter.matching("DLAnime").empty());
}

// The thunder god is placed before the wind god arrives; only unit 1's arrival runs, yet both
// units' counts change, with SkillN 2 and MoveN 1 on the arriver and MoveN 2 and SkillN 1 on the
// partner.
TEST_F(SpecialAbilityTest, WindAndThunderGodsGiveEachOtherActions) {
  Tkst& thunder = unitAt(2, kThunderGod, 6, 6, {ability::WindThunder});
  Tkst& wind = unitAt(1, kWindGod, 5, 5, {ability::WindThunder});
  battle.abilitySK(1);
  EXPECT_EQ(wind.SkillN, 2);
  EXPECT_EQ(wind.MoveN, 1);
  EXPECT_EQ(thunder.MoveN, 2);
  EXPECT_EQ(thunder.SkillN, 1);
}

// With HP 7 the master keeps 21 / 5 = 4 and the loss of 3 is announced. With HP 1 the same formula
// would give 0, but the test requires HP to stay 1.
TEST_F(SpecialAbilityTest, SummonRiskTakesTwoFifthsOfTheMastersHp) {
  k(0).HP = 7;
  unitAt(1, kFireCreature, 5, 5, {ability::SummonRisk});
  battle.abilitySK(1);
  EXPECT_EQ(k(0).HP, 4);  // 7 x 3 / 5
  EXPECT_TRUE(called(floatingLine(0, shown::Ability, "[召喚リスク]")));
  EXPECT_TRUE(called("LAnime 0 -3 HP"));

  k(0).HP = 1;
  battle.abilitySK(1);
  EXPECT_EQ(k(0).HP, 1);
}

TEST_F(SpecialAbilityTest, TimedSummonStartsItsCountAtFour) {
  // Unit 1 is replaced on each pass; all five ids must end as 354, the second TN slot, with the
  // count 4 shown after the attack entry.
  for (i32 id : {350, 351, 352, 353, 354}) {
    Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::AttackUp, id});
    battle.abilitySK(1);
    EXPECT_EQ(u.TNS, "[攻撃強化][召喚時間制限4]") << id;
    EXPECT_EQ(u.TN[1], 354) << id;
  }
}

struct WorldCase {
  i32 holderTeamSide;  // master index of the holder's side
  // Master index of the arriver's side; the arriver takes index side + 1 (1 or 17) and the holder
  // side + 2 (2 or 18).
  i32 arriverSide;
  i32 elem;
  // Expected terrain of the arrival cell (5,5); 1 is the value untouched cells hold in these
  // tests, as in the None case.
  i32 terrain;
};

// clang-format off
const WorldCase kWorldCases[] = {
    {0, 16, Fire, 13},  // an enemy fire creature lands on sea
    {0, 0, Fire, 3},    // an ally on magma
    {16, 0, Water, 11}, // a player's water creature facing an enemy holder: crystal
    {0, 0, None, 1},
    {0, 16, Thunder, 9},
};
// clang-format on

class WorldTest : public SpecialAbilityTest, public ::testing::WithParamInterface<WorldCase> {};

// The holder stands at (8,8) and the arriver at (5,5); Elem is set before abilitySK because the
// resulting terrain depends on the arriver's element and on the sides of the two units.
TEST_P(WorldTest, TheOnlyWorldHolderReshapesTheArrivalCell) {
  const WorldCase& c = GetParam();
  unitAt(c.holderTeamSide + 2, kIceCreature, 8, 8, {ability::World});
  Tkst& arriver = unitAt(c.arriverSide + 1, kFireCreature, 5, 5);
  arriver.Elem = c.elem;
  battle.abilitySK(c.arriverSide + 1);
  EXPECT_EQ(state.terrain[5][5], c.terrain);
}

INSTANTIATE_TEST_SUITE_P(Sides, WorldTest, ::testing::ValuesIn(kWorldCases));

// With a World holder on each side, enemy unit 17's arrival must leave (5,5) at 1.
TEST_F(SpecialAbilityTest, TwoWorldHoldersCancelEachOther) {
  unitAt(2, kIceCreature, 8, 8, {ability::World});
  unitAt(18, kIceCreature, 9, 9, {ability::World});
  unitAt(17, kFireCreature, 5, 5);
  battle.abilitySK(17);
  EXPECT_EQ(state.terrain[5][5], 1);
}

// --- Death --------------------------------------------------------------------

struct RevivalCase {
  const char* name;
  int unit;  // 1 a creature, 7 a familiar, 0 the master
  std::vector<i32> abilities;
  i32 sp;
  // Expected State after abilitySI; also decides whether the cell must hold the unit again.
  i32 state;
  i32 hpOfMax;  // expected HP as HPMax / hpOfMax (0: HP 0)
  // Expected ability string afterwards: spent abilities are dropped from it, and Undying stays in
  // it in every case that holds it.
  const char* tnsAfter;
};

// The SP 0 Undying case and the master case both keep "[不死]" but stay Dead, so SP and being the
// master each block that revival.
const RevivalCase kRevivalCases[] = {
    {"revival and phoenix: full HP, both spent", 1, {ability::Revive, ability::Phoenix}, 5, OnField, 1, ""},
    {"revival alone: half", 1, {ability::Revive}, 5, OnField, 2, ""},
    {"ghost: a tenth, as a spirit", 1, {ability::Ghost}, 5, OnField, 10, ""},
    {"undying stays", 1, {ability::Undying}, 5, OnField, 1, "[不死]"},
    {"undying without SP stays dead", 1, {ability::Undying}, 0, Dead, 0, "[不死]"},
    {"a familiar revives too", 7, {ability::Revive}, 5, OnField, 2, ""},
    {"a master with undying dies for good", 0, {ability::Undying}, 5, Dead, 0, "[不死]"},
};

class RevivalTest : public SpecialAbilityTest, public ::testing::WithParamInterface<RevivalCase> {};

TEST_P(RevivalTest, RevivesByItsAbilities) {
  const RevivalCase& c = GetParam();
  // Case 0 uses the fixture's master at (2,2); case 7 places a Skeleton familiar, and any other
  // unit gets a fire creature at (5,5).
  Tkst& u = c.unit == 0 ? k(0) : unitAt(c.unit, c.unit == 7 ? familiar::Skeleton : kFireCreature, 5, 5);
  const int x = c.unit == 0 ? 2 : 5, y = c.unit == 0 ? 2 : 5;
  // TN is cleared and filled in order, then TNS is rebuilt from it with buildTNS, so the array and
  // the string agree before the death.
  u.TN = {};
  for (std::size_t i = 0; i < c.abilities.size(); ++i) u.TN[i] = c.abilities[i];
  u.TNS = state.D->buildTNS(u.TN);
  u.SP = c.sp;
  die(c.unit, x, y);
  EXPECT_EQ(u.State, c.state);
  // For example hpOfMax 2 expects HPMax / 2 in integer division, and 0 expects HP 0.
  EXPECT_EQ(u.HP, c.hpOfMax ? u.HPMax / c.hpOfMax : 0);
  EXPECT_EQ(u.TNS, c.tnsAfter);
  EXPECT_EQ(state.unitAt[x][y], c.state == OnField ? c.unit : -1);
}

INSTANTIATE_TEST_SUITE_P(Abilities, RevivalTest, ::testing::ValuesIn(kRevivalCases),
                         [](const ::testing::TestParamInfo<RevivalCase>& info) {
                           // Cases are named by index (case0 to case6) because the description
                           // strings contain spaces and punctuation, which test parameter names
                           // may not hold.
                           return "case" + std::to_string(info.index);
                         });

TEST_F(SpecialAbilityTest, EachRevivalRunsTheArrivalAbilitiesAgain) {
  // One death spends both Revive and Phoenix; AtkB must reach 30, two runs of the 15-point
  // increase, and both revival names must float.
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::Revive, ability::Phoenix, ability::AttackUp});
  u.SP = 5;
  die(1, 5, 5);
  EXPECT_EQ(u.AtkB, 30);
  EXPECT_TRUE(called(floatingLine(1, shown::Ability, "[復活]")));
  EXPECT_TRUE(called(floatingLine(1, shown::Ability, "[不死鳥]")));
}

TEST_F(SpecialAbilityTest, DeathAwakeningDoublesAndHastes) {
  // With SP 1, AtkB and MagB must reach 100 and MovB 3.
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::DeathAwakening});
  u.SP = 1;
  die(1, 5, 5);
  EXPECT_EQ(u.AtkB, 100);
  EXPECT_EQ(u.MagB, 100);
  EXPECT_EQ(u.MovB, 3);
}

TEST_F(SpecialAbilityTest, TimeReversalSendsTheUnitBackWhole) {
  // With SP 0 the unit must leave the map as Waiting with full HP and full SP.
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::TimeReversal});
  u.SP = 0;
  die(1, 5, 5);
  EXPECT_EQ(u.State, Waiting);
  EXPECT_EQ(u.HP, u.HPMax);
  EXPECT_EQ(u.SP, u.SPMax);
  EXPECT_EQ(state.unitAt[5][5], -1);
}

TEST_F(SpecialAbilityTest, TimeReversalLeavesARevivedUnitOnTheField) {
  // Undying is listed first and SP is 3, so the unit revives; TimeReversal must then leave it
  // OnField on (5,5).
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::Undying, ability::TimeReversal});
  u.SP = 3;
  die(1, 5, 5);
  EXPECT_EQ(u.State, OnField);
  EXPECT_EQ(state.unitAt[5][5], 1);
}

TEST_F(SpecialAbilityTest, DeathTerrainReachesThreeCellsImpassableIncluded) {
  // (5,8) is made impassable (0) first to show that such a cell is still changed.
  state.terrain[5][8] = 0;
  unitAt(1, kFireCreature, 5, 5, {ability::DeathTerrainWater});
  die(1, 5, 5);
  // Cells within a Manhattan distance of 3 of (5,5) become 13: (5,8) is 3 away and (6,7) is 1 + 2
  // = 3. (5,9) and (7,7) are both 4 away and stay 1. The dead unit's cell must stay empty.
  EXPECT_EQ(state.terrain[5][5], 13);
  EXPECT_EQ(state.terrain[5][8], 13);
  EXPECT_EQ(state.terrain[6][7], 13);
  EXPECT_EQ(state.terrain[5][9], 1);
  EXPECT_EQ(state.terrain[7][7], 1);
  EXPECT_TRUE(called(floatingLine(1, shown::Ability, "[死亡地形変化水]")));
  EXPECT_EQ(state.unitAt[5][5], -1);
}

TEST_F(SpecialAbilityTest, RebirthLightHealsTheAlliesOnTheField) {
  // The master lacks only 1 HP, so it must end at HPMax and the announced gain is that 1. The ally
  // gains HPMax / 10 and the enemy gains nothing.
  k(0).HP = k(0).HPMax - 1;
  Tkst& ally = unitAt(2, kIceCreature, 6, 6);
  ally.HP = 1;
  Tkst& enemy = unitAt(17, kIceCreature, 9, 9);
  enemy.HP = 1;
  unitAt(1, kFireCreature, 5, 5, {ability::RebirthLight});
  die(1, 5, 5);
  EXPECT_EQ(k(0).HP, k(0).HPMax);
  EXPECT_EQ(ally.HP, 1 + ally.HPMax / 10);
  EXPECT_EQ(enemy.HP, 1);
  EXPECT_TRUE(called("LAnime 0 1 HP"));
}

TEST_F(SpecialAbilityTest, MastersBuffsFromFusionAndPrices) {
  // The master must end with AtkB 5, written as 25 - 20, and MovB -1.
  unitAt(1, kFireCreature, 5, 5, {ability::Fusion, ability::SummonPrice2});
  die(1, 5, 5);
  EXPECT_EQ(k(0).AtkB, 25 - 20);
  EXPECT_EQ(k(0).MovB, -1);

  // Once the master holds StatFixed and AtkB is reset to 0, another price death must leave AtkB at
  // 0.
  abilities(0, {ability::StatFixed});
  k(0).AtkB = 0;
  unitAt(2, kFireCreature, 6, 6, {ability::SummonPrice1});
  die(2, 6, 6);
  EXPECT_EQ(k(0).AtkB, 0);
}

TEST_F(SpecialAbilityTest, AllyDeathAttackUpGivesEveryAllyFifteen) {
  Tkst& ally = unitAt(2, kIceCreature, 6, 6);
  // Both the ally and the own master gain 15 AtkB; enemy master 16 stays at 0.
  unitAt(1, kFireCreature, 5, 5, {ability::DeathAllyAttackUp});
  die(1, 5, 5);
  EXPECT_EQ(ally.AtkB, 15);
  EXPECT_EQ(k(0).AtkB, 15);
  EXPECT_EQ(k(16).AtkB, 0);
}

TEST_F(SpecialAbilityTest, UnyieldingGrowsByTheKindOfTheFallen) {
  // The holder's DefB grows by 10 for a fallen creature and by 5 for a fallen Skeleton familiar,
  // and does not grow for a fallen Rock familiar.
  Tkst& holder = unitAt(2, kIceCreature, 6, 6, {ability::Unyielding});
  unitAt(1, kFireCreature, 5, 5);
  die(1, 5, 5);
  EXPECT_EQ(holder.DefB, 10);
  unitAt(7, familiar::Skeleton, 7, 7);
  die(7, 7, 7);
  EXPECT_EQ(holder.DefB, 15);
  unitAt(8, familiar::Rock, 8, 8);
  die(8, 8, 8);
  EXPECT_EQ(holder.DefB, 15);
}

TEST_F(SpecialAbilityTest, ChainBringsTheNextEnemyOntoTheSameCell) {
  // Units 17 to 22 wait off the map with distinct types; 23 is an enemy master-kind unit on the
  // field.
  state.winCondition = 3;
  for (int i = 17; i <= 22; ++i) {
    put(i, kFireCreature + i - 17, 10, 0, 0);
    // put occupies (0,0), so the cell is cleared again to keep the waiting unit off the map.
    state.unitAt[0][0] = -1;
    k(i).State = Waiting;
  }
  put(23, 0, 50, 0, 0);
  state.unitAt[0][0] = -1;
  k(23).Kind = KindMaster;
  k(23).State = OnField;

  // Unit 16 is made a creature before it dies on its cell (15,11).
  k(16).Kind = KindCreature;
  die(16, 15, 11);
  // The first waiting enemy, 17, must take the same cell, with sound 21 and a summon floating
  // line.
  EXPECT_EQ(k(17).State, OnField);
  EXPECT_EQ(state.unitAt[15][11], 17);
  EXPECT_TRUE(called("SE 21"));
  EXPECT_TRUE(called(floatingLine(17, shown::Summoned)));

  // Unit 22 is put on the field by hand on that cell; after its death unit 23 must end Dead.
  state.unitAt[15][11] = 22;
  k(22).State = OnField;
  die(22, 15, 11);
  EXPECT_EQ(k(23).State, Dead);
}

TEST_F(SpecialAbilityTest, TheDeathRuleRunsTheDeathAbilities) {
  // KAnime on a unit with HP 0 must reach the death abilities itself: Phoenix with SP 2 brings the
  // unit back at full HP onto (5,5).
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::Phoenix});
  u.SP = 2;
  u.HP = 0;
  battle.KAnime(1, CellAnim{0});
  EXPECT_EQ(u.State, OnField);
  EXPECT_EQ(u.HP, u.HPMax);
  EXPECT_EQ(state.unitAt[5][5], 1);
}

// --- Trial deaths ---------------------------------------------------------------

TEST_F(SpecialAbilityTest, TrialDeathRevivesOnTheWorkingCopyOnly) {
  // The working copy's HP is set to -4 after copying, so only kw is dying. Revive must restore it
  // to full HP on the field and drop from kw's string only. The live string keeps both entries and
  // nothing reaches the presenter.
  Tkst& u = unitAt(1, kFireCreature, 5, 5, {ability::Revive, ability::Undying});
  u.SP = 3;
  state.copyToWork();
  state.D->kw[1].HP = -4;
  state.simulating = 1;
  battle.abilitySI_AI(1);
  const Tkst& w = state.D->kw[1];
  EXPECT_EQ(w.HP, w.HPMax);
  EXPECT_EQ(w.State, OnField);
  EXPECT_EQ(w.TNS, "[不死]");
  EXPECT_EQ(u.TNS, "[復活][不死]");
  EXPECT_TRUE(presenter.calls.empty());
}

TEST_F(SpecialAbilityTest, TrialDeathHelpsAlliesButNotTheFallen) {
  // The fallen unit's own RebirthLight and Unyielding must not touch it (HP stays -1, AtkB 0).
  // Ally 2 gains 15 AtkB in kw, and ally 3, which holds StatFixed, gains nothing.
  Tkst& dying = unitAt(1, kFireCreature, 5, 5, {ability::RebirthLight, ability::Unyielding});
  dying.HP = 10;
  unitAt(2, kIceCreature, 6, 6, {ability::Unyielding});
  unitAt(3, kIceCreature + 1, 7, 7, {ability::Unyielding, ability::StatFixed});
  state.copyToWork();
  state.D->kw[1].HP = -1;
  state.simulating = 1;
  battle.abilitySI_AI(1);
  EXPECT_EQ(state.D->kw[1].HP, -1);
  EXPECT_EQ(state.D->kw[1].AtkB, 0);
  EXPECT_EQ(state.D->kw[2].AtkB, 15);
  EXPECT_EQ(state.D->kw[3].AtkB, 0);
}

TEST_F(SpecialAbilityTest, TrialPricesApplyWithTheMasterAnywhere) {
  // The master is Waiting, not on the field, yet kw[0] must still take the -15 AtkB price while
  // the live master stays at 0.
  unitAt(1, kFireCreature, 5, 5, {ability::SummonPrice1});
  k(0).State = Waiting;
  state.copyToWork();
  state.simulating = 1;
  battle.abilitySI_AI(1);
  EXPECT_EQ(state.D->kw[0].AtkB, -15);
  EXPECT_EQ(k(0).AtkB, 0);
}

// --- Usable abilities -------------------------------------------------------------

TEST_F(SpecialAbilityTest, PrayerHealsFifteenPercentCutByHealingResistance) {
  // Besides the heal, each heal adds 10 to HealRes (30 to 40), and one use takes one from the
  // user's TUN and from its SpecialN.
  Tkst& target = unitAt(1, kFireCreature, 3, 2);
  target.HPMax = 80;
  target.HP = 50;
  target.HealRes = 30;
  k(0).TU = 3;
  k(0).TUN = 2;
  k(0).SpecialN = 1;
  use(0, 3, {{3, 2}});
  EXPECT_EQ(target.HP, 58);  // 80 x 15 / 100 = 12, x 70 / 100 = 8
  EXPECT_EQ(target.HealRes, 40);
  EXPECT_TRUE(called(floatingLine(0, shown::Usable, "■祈り")));
  EXPECT_TRUE(called("LAnime 1 8 HP"));
  EXPECT_EQ(k(0).TUN, 1);
  EXPECT_EQ(k(0).SpecialN, 0);
}

TEST_F(SpecialAbilityTest, HealingTruncatesThePercentBeforeTheResistance) {
  // Same ability 3 with HealRes 10; each of the two percentages is truncated before the next is
  // applied.
  Tkst& target = unitAt(1, kFireCreature, 3, 2);
  target.HPMax = 99;
  target.HP = 10;
  target.HealRes = 10;
  use(0, 3, {{3, 2}});
  EXPECT_EQ(target.HP, 22);  // 99 x 15 / 100 = 14, x 90 / 100 = 12 (not 13)
}

TEST_F(SpecialAbilityTest, HealingStopsAtTheMaximumAndResistanceAtSixty) {
  // HealRes 55 plus 10 would be 65; the test expects 60. The animation shows the 2 HP that fit,
  // not the 4 computed.
  Tkst& target = unitAt(1, kFireCreature, 3, 2);
  target.HPMax = 100;
  target.HP = 98;
  target.HealRes = 55;
  use(0, 1, {{3, 2}});  // 10 x 45 / 100 = 4, only 2 fit
  EXPECT_EQ(target.HP, 100);
  EXPECT_EQ(target.HealRes, 60);
  EXPECT_TRUE(called("LAnime 1 2 HP"));
}

TEST_F(SpecialAbilityTest, MasterHealingCuresEveryAilment) {
  // Ability 4 is used by creature 1 on the master's cell. HP grows by HPMax * 20 / 100, Poison and
  // Stone are cleared with one Cured line each, and Spirit is kept.
  k(0).HP = 1;
  k(0).Poison = 1;
  k(0).Stone = 2;
  k(0).Spirit = 1;
  unitAt(1, kFireCreature, 3, 2);
  use(1, 4, {{2, 2}});
  EXPECT_EQ(k(0).HP, 1 + k(0).HPMax * 20 / 100);
  EXPECT_EQ(k(0).Poison, 0);
  EXPECT_EQ(k(0).Stone, 0);
  EXPECT_EQ(k(0).Spirit, 1);  // a change, not an ailment
  EXPECT_TRUE(called(floatingLine(0, shown::Cured, "毒")));
  EXPECT_TRUE(called(floatingLine(0, shown::Cured, "石化")));
}

TEST_F(SpecialAbilityTest, MiasmaPoisonsEveryoneOnTheFieldButTheResistant) {
  unitAt(1, kFireCreature, 3, 2);
  Tkst& resistant = unitAt(2, kFireCreature + 1, 4, 2, {ability::PoisonResist});
  // Every occupied cell: master 0 (2,2), unit 1 (3,2), unit 2 (4,2) and enemy master 16 (15,11).
  std::initializer_list<std::pair<int, int>> everywhere = {{2, 2}, {3, 2}, {4, 2}, {15, 11}};
  use(1, 6, everywhere);
  EXPECT_EQ(k(0).Poison, 1);
  EXPECT_EQ(k(1).Poison, 1);
  EXPECT_EQ(k(16).Poison, 1);
  EXPECT_EQ(resistant.Poison, 0);
}

TEST_F(SpecialAbilityTest, TherapyTradesTheUsersHpForTheTargetsSp) {
  // Ability 5 costs the user 10 HP (30 to 20) and gives the master 3 SP (10 to 13), each
  // announced. A second use with 10 HP must leave the user Dead at 0 HP.
  Tkst& user = unitAt(1, kFireCreature, 3, 2);
  user.HPMax = 50;
  user.HP = 30;
  k(0).SP = 10;
  k(0).SPMax = 30;
  use(1, 5, {{2, 2}});
  EXPECT_EQ(user.HP, 20);
  EXPECT_EQ(k(0).SP, 13);
  EXPECT_TRUE(called("LAnime 1 -10 HP"));
  EXPECT_TRUE(called("LAnime 0 3 SP"));

  user.HP = 10;
  use(1, 5, {{2, 2}});
  EXPECT_EQ(user.State, Dead);
  EXPECT_EQ(user.HP, 0);
}

TEST_F(SpecialAbilityTest, SealErasesEveryAbility) {
  // Sealing enemy 17 must clear the ability string, all four TN slots, TU and TUN.
  Tkst& target = unitAt(17, kFireCreature, 3, 2, {ability::AttackUp, ability::Revive});
  target.TU = 2;
  target.TUN = 3;
  use(0, 7, {{3, 2}});
  EXPECT_EQ(target.TNS, "");
  EXPECT_EQ(target.TN, (std::array<i32, 4>{0, 0, 0, 0}));
  EXPECT_EQ(target.TU, 0);
  EXPECT_EQ(target.TUN, 0);
}

TEST_F(SpecialAbilityTest, RepeatedMoveTradesASkillForAMove) {
  // The first use turns the target's one SkillN into a MoveN. The second use, with SkillN 0,
  // changes nothing but still costs TUN, so 10 becomes 8.
  Tkst& target = unitAt(1, kFireCreature, 3, 2);
  target.SkillN = 1;
  target.MoveN = 0;
  k(0).TUN = 10;
  use(0, 8, {{3, 2}});
  EXPECT_EQ(target.SkillN, 0);
  EXPECT_EQ(target.MoveN, 1);
  use(0, 8, {{3, 2}});
  EXPECT_EQ(target.MoveN, 1);
  EXPECT_EQ(k(0).TUN, 8);  // the failed use is spent too
}

TEST_F(SpecialAbilityTest, PuppeteerGivesTheGolemItsMovesAndSkillsButNoSummoning) {
  Tkst& user = unitAt(1, kFireCreature, 3, 2);
  user.Mov = 6;
  i32 familiarSkill = 0;
  // Finds the first skill id whose Cat is 2, so the user's list holds one such entry in slot 1.
  for (int id = 1; id < kSkillCount && familiarSkill == 0; ++id)
    if (state.D->skills[id].Cat == 2) familiarSkill = id;
  ASSERT_GT(familiarSkill, 0);
  user.W = SharedArray<i32>({50, familiarSkill, 53, 0, 0});
  Tkst& golem = unitAt(7, familiar::BloodGolem, 4, 2);
  golem.W = SharedArray<i32>({7, 8, 9, 10, 11});
  const SharedArray<i32> golemBefore = golem.W;

  use(1, 9, {{4, 2}});
  EXPECT_EQ(golem.Mov, 6);
  // The golem must take the user's Mov and list, except that slot 1, the Cat 2 skill, keeps the
  // golem's own entry 8.
  EXPECT_EQ(golem.W.toVector(), (std::vector<i32>{50, 8, 53, 0, 0}));
  // golemBefore was copied before the use; its old values show the golem's W was replaced, not
  // written into the array golemBefore holds.
  EXPECT_EQ(golemBefore.toVector(), (std::vector<i32>{7, 8, 9, 10, 11}));
}

TEST_F(SpecialAbilityTest, PuppeteerTrialLeavesTheLiveSkillListAlone) {
  Tkst& user = unitAt(1, kFireCreature, 3, 2);
  // On the AI path via useA_s with reachMode 3, kw[7] must take this list as it stands, while the
  // live golem keeps its own.
  user.W = SharedArray<i32>({50, 51, 53, 0, 0});
  Tkst& golem = unitAt(7, familiar::BloodGolem, 4, 2);
  golem.W = SharedArray<i32>({7, 8, 9, 10, 11});
  state.areaPath[4][2] = "1";
  state.selSpecial = 9;
  state.reachMode = 3;
  battle.curUser = 1;
  state.copyToWork();
  state.simulating = 1;
  battle.useA_s();
  EXPECT_EQ(state.D->kw[7].W.toVector(), (std::vector<i32>{50, 51, 53, 0, 0}));
  EXPECT_EQ(golem.W.toVector(), (std::vector<i32>{7, 8, 9, 10, 11}));
}

TEST_F(SpecialAbilityTest, PuppeteerOnlyReachesGolems) {
  // A target that is not a golem must keep its Mov.
  unitAt(1, kFireCreature, 3, 2).Mov = 6;
  Tkst& other = unitAt(2, kIceCreature, 4, 2);
  const i32 mov = other.Mov;
  use(1, 9, {{4, 2}});
  EXPECT_EQ(other.Mov, mov);
}

TEST_F(SpecialAbilityTest, NecromancyRaisesOneUndeadOnAnEmptyCell) {
  // Ability 10 with two free cells must raise exactly one familiar, on (4,2), in slot 7 to 15. It
  // has type 204 to 206, the user's Lv and Team 1, and is announced with KAnime. The use costs one
  // TUN.
  Tkst& user = unitAt(1, kFireCreature, 3, 2);
  user.TUN = 4;
  use(1, 10, {{4, 2}, {5, 2}});
  const int familiar = state.unitAt[4][2];
  ASSERT_GE(familiar, 7);
  EXPECT_LE(familiar, 15);
  const Tkst& f = k(familiar);
  EXPECT_GE(f.Type, 204);
  EXPECT_LE(f.Type, 206);
  EXPECT_EQ(f.State, OnField);
  EXPECT_EQ(f.Lv, user.Lv);
  EXPECT_EQ(f.Team, 1);
  EXPECT_EQ(state.unitAt[5][2], -1);  // one per use
  EXPECT_TRUE(called("KAnime " + std::to_string(familiar) + " 4"));
  EXPECT_EQ(user.TUN, 3);
}

TEST_F(SpecialAbilityTest, NecromancyWithoutAFreeSlotFailsAndIsSpent) {
  Tkst& user = unitAt(1, kFireCreature, 3, 2);
  user.TUN = 4;
  // Every familiar slot 7 to 15 is filled, so the use must fail with a Miss line and still cost
  // one TUN.
  for (int i = 7; i <= 15; ++i) {
    put(i, familiar::Skeleton, 10, i, 10);
  }
  use(1, 10, {{4, 2}});
  EXPECT_EQ(state.unitAt[4][2], -1);
  EXPECT_TRUE(called(floatingLine(1, shown::Miss)));
  EXPECT_EQ(user.TUN, 3);
}

TEST_F(SpecialAbilityTest, EventWallMakesTheCellImpassableOnlyForReal) {
  unitAt(1, kFireCreature, 3, 2);
  // A trial use via useA_s must leave (6,6) at 1. simulating is reset before the real use, which
  // must set it to 0.
  state.areaPath[6][6] = "1";
  state.selSpecial = 11;
  state.reachMode = 3;
  battle.curUser = 1;
  state.copyToWork();
  state.simulating = 1;
  battle.useA_s();
  EXPECT_EQ(state.terrain[6][6], 1);
  state.simulating = 0;

  use(1, 11, {{6, 6}});
  EXPECT_EQ(state.terrain[6][6], 0);
}

TEST_F(SpecialAbilityTest, LostIdeaFlattensTheTerrainKindAndTheElement) {
  // Ability 12 turns every terrain-12 cell into 1, here the target's cell and (10,10), and leaves
  // 13 alone. It clears the element of the target and of a BeingSummoned unit, but not of a
  // Waiting unit or of the user.
  Tkst& user = unitAt(1, kFireCreature, 3, 2);
  Tkst& target = unitAt(17, kWaterCreature, 4, 2);
  target.Elem = Water;
  state.terrain[4][2] = 12;  // 川
  state.terrain[10][10] = 12;
  state.terrain[11][10] = 13;
  Tkst& comingWater = unitAt(18, kWaterCreature + 1, 9, 9);
  comingWater.Elem = Water;
  comingWater.State = BeingSummoned;
  Tkst& waitingWater = unitAt(2, kWaterCreature + 2, 0, 0);
  waitingWater.Elem = Water;
  waitingWater.State = Waiting;
  // Keeps the Waiting unit off the map after put placed it.
  state.unitAt[0][0] = -1;
  user.Elem = Fire;

  use(1, 12, {{4, 2}});
  EXPECT_EQ(state.terrain[4][2], 1);
  EXPECT_EQ(state.terrain[10][10], 1);
  EXPECT_EQ(state.terrain[11][10], 13);
  EXPECT_EQ(target.Elem, None);
  EXPECT_EQ(comingWater.Elem, None);
  EXPECT_EQ(waitingWater.Elem, Water);
  EXPECT_EQ(user.Elem, Fire);
}

TEST_F(SpecialAbilityTest, TheAiAnnouncesTheNameItself) {
  // useA is called directly with reachMode 3 and no prior areaPath reset; with that mode the
  // master's use must produce no Usable floating line.
  unitAt(1, kFireCreature, 3, 2);
  state.areaPath[3][2] = "1";
  state.selUnit = 0;
  state.selSpecial = 3;
  state.reachMode = 3;
  battle.useA();
  EXPECT_TRUE(presenter.matching(floatingLine(0, shown::Usable)).empty());
}

}  // namespace
}  // namespace sorvane::testing
