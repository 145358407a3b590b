/*
 * Tests summoning and returning creatures on a BattleFixture with two masters: the player's Mage
 * in slot 0 with 30 SP, and the opposing Warrior in slot 16, whose side the tests fill from slot
 * 17. Helpers put a creature in its master's hand or on the field. They then stage the master, the
 * creature, the cell and any offering in state fields that battle.summonA reads. Table-driven
 * suites check three things: the time that predictSummon shows against the SumTC that summonA
 * sets, the cost against the SP paid, and the menu's allowed flag. Animation order is checked by
 * finding recorded presenter call strings.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "battle_fixture.h"
#include "data/ability_ids.h"

namespace sorvane::testing {
namespace {

// Creature type numbers handed to put; kFireCreature is the one summoned in nearly every test, so
// a second unit of that type is what triggers the same-type rule below.
constexpr int kFireCreature = 22;   // ウコバク
constexpr int kOtherCreature = 36;  // 雪ん子
constexpr int kWindGod = 14;

class SummonTest : public BattleFixture {
 public:
  using BattleFixture::k;
  using BattleFixture::put;
  using BattleFixture::state;

  // The master's SP and SPMax both start at 30, so every cost check reads the amount paid as 30
  // minus SP. Clearing abilities means only what a test adds can change a time or cost.
  SummonTest() {
    put(0, masterEntry(0, Mage), 10, 2, 2);
    abilities(0, {});
    k(0).SP = k(0).SPMax = 30;
    put(16, masterEntry(0, Warrior), 10, 15, 11);
    abilities(16, {});
  }

  // A creature of unit i's side waiting in its master's hand.
  Tkst& waiting(int i, int type, i32 sumT, i32 sumC = 0, i32 sumK = 1) {
    Tkst& c = put(i, type, 10, 0, 0);
    // put also places the unit on the map at (0,0); clearing that cell keeps a creature in hand
    // from holding one.
    state.unitAt[0][0] = -1;
    c.State = Waiting;
    abilities(i, {});
    // SumT is the base summon time, SumC the cost and SumK the share of the side's capacity, as
    // the tables below use them.
    c.SumT = sumT;
    c.SumC = sumC;
    c.SumK = sumK;
    return c;
  }

  // A creature of unit i's side on the field, without abilities.
  Tkst& fielded(int i, int type, int x, int y, i32 sumK = 1) {
    Tkst& c = put(i, type, 10, x, y);
    abilities(i, {});
    c.SumK = sumK;
    return c;
  }

  // summonA takes everything from state: master slot 0, the creature's slot, the target cell (3,2
  // by default, the cell whose terrain the time cases set) and the offering, where -1 means none.
  void summon(int creature, int x = 3, int y = 2, int sacrifice = -1) {
    state.selUnit = 0;
    state.sumUnit = creature;
    state.sumX = x;
    state.sumY = y;
    state.sacrifice = sacrifice;
    battle.summonA();
  }

  // Returns the position of the first exact match in the recorded calls, or -1, so two results can
  // be compared to check which call came first.
  int indexOf(const std::string& call) const {
    auto it = std::find(presenter.calls.begin(), presenter.calls.end(), call);
    return it == presenter.calls.end() ? -1 : int(it - presenter.calls.begin());
  }
};

// --- Summon time ------------------------------------------------------------

struct TimeCase {
  const char* name;
  i32 method;
  i32 sumT;
  i32 elem;
  i32 weather;
  i32 destination;  // terrain of the destination cell
  bool fireAlly;    // an own fire creature on the field
  bool fireEnemy;   // an enemy fire creature on the field
  std::vector<i32> masterAbilities;
  std::vector<i32> helperAbilities;  // held by an own creature on the field
  i32 predicted;                     // the menu's time (no destination term), clamped
  // Values after summonA; 0 means the creature arrived at once.
  i32 counter;                       // SumTC after summonA
};

// The numbers pin the rules without the formula. MagicCircle turns 5 into 3, 4 into 2 and 1 into
// 1. MagicStone turns 2 into 0 and 3 into 1. In the first case the menu shows 2, and the scorched
// destination, which the menu leaves out, takes the counter down to 1.
const TimeCase kTimeCases[] = {
    {"chant fire in a heat wave on scorched land next to a fire ally",
     Chant,
     4,
     Fire,
     HeatWave,
     2,
     true,
     false,
     {},
     {},
     2,
     1},
    {"the same with a rabbit hole arrives at once",
     Chant,
     4,
     Fire,
     HeatWave,
     2,
     true,
     false,
     {ability::RabbitHole},
     {},
     1,
     0},
    {"an enemy's fire creature does not help", Chant, 4, Fire, Sunny, 1, false, true, {}, {}, 4, 4},
    {"a creature without element gains nothing from grey weather",
     Chant,
     4,
     None,
     Cloudy,
     1,
     false,
     false,
     {},
     {},
     4,
     4},
    {"magic circle halves rounding up: 5", MagicCircle, 5, Fire, Sunny, 1, false, false, {}, {}, 3, 3},
    {"magic circle: 4", MagicCircle, 4, Fire, Sunny, 1, false, false, {}, {}, 2, 2},
    {"magic circle: 1", MagicCircle, 1, Fire, Sunny, 1, false, false, {}, {}, 1, 1},
    {"magic circle ignores the element terms", MagicCircle, 4, Fire, HeatWave, 2, true, false, {}, {}, 2, 2},
    {"magic circle halves after the abilities",
     MagicCircle,
     4,
     Fire,
     Sunny,
     1,
     false,
     false,
     {ability::QuickSummon},
     {},
     2,
     2},
    {"magic stone: 2 arrives at once", MagicStone, 2, Fire, Sunny, 1, false, false, {}, {}, 0, 0},
    {"magic stone: 3", MagicStone, 3, Fire, Sunny, 1, false, false, {}, {}, 1, 1},
    {"sacrifice without an offering keeps the time", Sacrifice, 5, Fire, Sunny, 1, false, false, {}, {}, 5, 5},
    {"a spirit caller on the field", Chant, 5, None, Sunny, 1, false, false, {}, {ability::SpiritCall}, 4, 4},
    {"quick summon and rabbit hole",
     Chant,
     5,
     None,
     Sunny,
     1,
     false,
     false,
     {ability::QuickSummon, ability::RabbitHole},
     {},
     3,
     3},
    {"mother of beasts: at once", Chant, 9, None, Sunny, 1, false, false, {}, {ability::BeastMother}, 0, 0},
};

class SummonTimeTest : public SummonTest, public ::testing::WithParamInterface<TimeCase> {};

// One summon per case: predictSummon is read before summonA, while the creature is still waiting.
TEST_P(SummonTimeTest, PredictsAndStartsWithTheTimeOfItsMethod) {
  const TimeCase& c = GetParam();
  k(0).SH = c.method;
  std::vector<i32> masterAbilities = c.masterAbilities;
  Tkst& m = k(0);
  // Master abilities go into the TN slots, and TNS is rebuilt from them with buildTNS, as for the
  // helper below.
  m.TN = {};
  for (std::size_t i = 0; i < masterAbilities.size(); ++i) m.TN[i] = masterAbilities[i];
  m.TNS = state.D->buildTNS(m.TN);
  state.weather = c.weather;
  state.terrain[3][2] = c.destination;
  Tkst& creature = waiting(1, kFireCreature, c.sumT);
  creature.Elem = c.elem;
  // The ally sits in slot 2 on the player's side and the enemy in slot 17 on the opposing side,
  // both off the target cell.
  if (c.fireAlly) fielded(2, kFireCreature, 6, 6).Elem = Fire;
  if (c.fireEnemy) fielded(17, kFireCreature, 10, 10).Elem = Fire;
  if (!c.helperAbilities.empty()) {
    fielded(3, kOtherCreature, 7, 7);
    Tkst& helper = k(3);
    helper.TN = {};
    for (std::size_t i = 0; i < c.helperAbilities.size(); ++i) helper.TN[i] = c.helperAbilities[i];
    helper.TNS = state.D->buildTNS(helper.TN);
  }

  EXPECT_EQ(battle.predictSummon(0, 1).time, c.predicted);

  // After summonA, the creature holds the target cell in either outcome. "KAnime 1 3" is recorded
  // in every case, but "KAnime 1 1" only when the counter is 0.
  summon(1);
  EXPECT_EQ(creature.SumTC, c.counter);
  EXPECT_EQ(state.unitAt[3][2], 1);
  EXPECT_EQ(creature.State, c.counter == 0 ? OnField : BeingSummoned);
  EXPECT_GE(indexOf("KAnime 1 3"), 0);
  EXPECT_EQ(indexOf("KAnime 1 1") >= 0, c.counter == 0);
}

// gtest test names allow only letters, digits and underscores, so the descriptive case names
// cannot be used and each case is named by its index.
INSTANTIATE_TEST_SUITE_P(Methods, SummonTimeTest, ::testing::ValuesIn(kTimeCases),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// WindCall drops the time to 0 for kWindGod only; a fire creature next to it keeps its 7.
TEST_F(SummonTest, WindCallerBringsTheWindGodAtOnceAndNoOtherCreature) {
  fielded(3, kOtherCreature, 7, 7);
  abilities(3, {ability::WindCall});
  waiting(1, kWindGod, 7);
  waiting(2, kFireCreature, 7);
  EXPECT_EQ(battle.predictSummon(0, 1).time, 0);
  EXPECT_EQ(battle.predictSummon(0, 2).time, 7);
}

// --- Cost -------------------------------------------------------------------

struct CostCase {
  const char* name;
  i32 sumC;
  int welcomers;  // own units on the field with [精霊迎え]
  int mothers;    // own units on the field with [幻獣の母]
  // summonCost may go below zero; predictSummon's cost is clamped at 0.
  i32 cost;       // what summonCost gives
  i32 paid;       // what the master pays
};

// The costs trace as follows: two welcomers take 1 each (5 to 3), and a mother divides by 3 (9 to
// 3). Welcome is applied before the third, so 10 gives (10 - 1) / 3 = 3. Two mothers give 9 / 3 /
// 3 = 1. A cost of 0 with a welcomer gives -1, and nothing is paid.
const CostCase kCostCases[] = {
    {"two welcomers: 5 costs 3", 5, 2, 0, 3, 3},
    {"a mother of beasts: 9 costs 3", 9, 0, 1, 3, 3},
    {"welcome first, then the third: (10 - 1) / 3", 10, 1, 1, 3, 3},
    {"two mothers: 9 / 3 / 3", 9, 0, 2, 1, 1},
    {"a cost below zero is not paid", 0, 1, 0, -1, 0},
};

class SummonCostTest : public SummonTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(SummonCostTest, HelpersLowerTheCostAndOnlyAPositiveCostIsPaid) {
  const CostCase& c = GetParam();
  waiting(1, kFireCreature, 9, c.sumC);
  // Each helper gets its own slot, type (kOtherCreature + slot) and cell (slot + 4, 8), so no two
  // helpers share a type or a cell.
  int slot = 2;
  for (int i = 0; i < c.welcomers; ++i, ++slot) {
    fielded(slot, kOtherCreature + slot, slot + 4, 8);
    abilities(slot, {ability::SpiritWelcome});
  }
  for (int i = 0; i < c.mothers; ++i, ++slot) {
    fielded(slot, kOtherCreature + slot, slot + 4, 8);
    abilities(slot, {ability::BeastMother});
  }
  EXPECT_EQ(battle.summonCost(0, 1), c.cost);
  EXPECT_EQ(battle.predictSummon(0, 1).cost, std::max(c.cost, 0));
  summon(1);
  EXPECT_EQ(k(0).SP, 30 - c.paid);
}

INSTANTIATE_TEST_SUITE_P(Helpers, SummonCostTest, ::testing::ValuesIn(kCostCases),
                         [](const ::testing::TestParamInfo<CostCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// The welcomer stands in slot 17, on the opposing master's side.
TEST_F(SummonTest, HelpersOfAnotherMasterDoNotLowerTheCost) {
  waiting(1, kFireCreature, 3, 5);
  fielded(17, kOtherCreature, 10, 10);
  abilities(17, {ability::SpiritWelcome});
  EXPECT_EQ(battle.summonCost(0, 1), 5);
}

// --- The menu's rules ---------------------------------------------------------

struct MenuCase {
  const char* name;
  std::function<void(SummonTest&)> arrange;
  bool allowed;
};

// Every case starts from a creature costing 5 against 30 SP. SP 5 refuses it while SP 6 allows it,
// so the cost must stay below the SP. With SumK 3 on the field and 1 being summoned, 4 + 1 still
// fits but 4 + 2 does not.
const MenuCase kMenuCases[] = {
    {"a waiting creature the master can pay for", [](SummonTest&) {}, true},
    {"cost equal to the master's SP", [](SummonTest& t) { t.k(0).SP = 5; }, false},
    {"cost one below the master's SP", [](SummonTest& t) { t.k(0).SP = 6; }, true},
    {"an empty slot", [](SummonTest& t) { t.k(1).Type = 0; }, false},
    {"a creature already being summoned", [](SummonTest& t) { t.k(1).State = BeingSummoned; }, false},
    {"a dead creature", [](SummonTest& t) { t.k(1).State = Dead; }, false},
    {"capacity 4 in use and SumK 2",
     [](SummonTest& t) {
       t.fielded(2, kOtherCreature, 6, 6, 3);
       t.fielded(3, kOtherCreature + 1, 7, 6, 1).State = BeingSummoned;
       t.k(1).SumK = 2;
     },
     false},
    {"capacity 4 in use and SumK 1",
     [](SummonTest& t) {
       t.fielded(2, kOtherCreature, 6, 6, 3);
       t.fielded(3, kOtherCreature + 1, 7, 6, 1).State = BeingSummoned;
     },
     true},
    {"the allied master's creatures share the capacity",
     [](SummonTest& t) {
       // Raising lastUnit brings slots 32 and 33 into play: an allied Knight master, and a
       // creature of SumK 5 that alone fills the shared capacity.
       t.state.lastUnit = 63;
       t.put(32, masterEntry(0, Knight), 10, 2, 5);
       t.fielded(33, kOtherCreature, 6, 6, 5);
     },
     false},
    {"the enemy's creatures do not use the capacity", [](SummonTest& t) { t.fielded(17, kOtherCreature, 10, 10, 5); },
     true},
    {"the same type on the field", [](SummonTest& t) { t.fielded(2, kFireCreature, 6, 6); }, false},
    {"the same type being summoned", [](SummonTest& t) { t.fielded(2, kFireCreature, 6, 6).State = BeingSummoned; },
     false},
    {"the same type in the enemy's team", [](SummonTest& t) { t.fielded(17, kFireCreature, 10, 10); }, true},
    {"no summon left this phase", [](SummonTest& t) { t.k(0).SummonN = 0; }, false},
    {"a sealed master", [](SummonTest& t) { t.k(0).SummonSeal = 2; }, false},
    {"a sleeping master", [](SummonTest& t) { t.k(0).Sleep = 4; }, false},
    {"a petrified master", [](SummonTest& t) { t.k(0).Stone = 1; }, false},
};

class SummonMenuTest : public SummonTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SummonMenuTest, FollowsTheSummonRules) {
  const MenuCase& c = GetParam();
  waiting(1, kFireCreature, 3, 5);
  c.arrange(*this);
  EXPECT_EQ(battle.predictSummon(0, 1).allowed, c.allowed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, SummonMenuTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

// MagicStone on a time of 1, and a welcomer on a cost of 0, both go below zero. The prediction
// shows 0 for each and still allows the summon. Slot 0 is the master itself and slot 7 holds
// nothing here.
TEST_F(SummonTest, PredictionClampsTimeAndCostAtZeroAndRejectsBadSlots) {
  k(0).SH = MagicStone;
  waiting(1, kFireCreature, 1, 0);
  fielded(2, kOtherCreature, 6, 6);
  abilities(2, {ability::SpiritWelcome});
  SummonPrediction p = battle.predictSummon(0, 1);
  EXPECT_EQ(p.time, 0);
  EXPECT_EQ(p.cost, 0);
  EXPECT_TRUE(p.allowed);
  EXPECT_FALSE(battle.predictSummon(0, 0).allowed);
  EXPECT_FALSE(battle.predictSummon(0, 7).allowed);
}

// --- summonA --------------------------------------------------------------------

TEST_F(SummonTest, SummonCountsForThePlayerAndUsesUpTheMastersSummon) {
  // Cost 4 takes SP from 30 to 26, and the master's single summon for the phase is spent.
  waiting(1, kFireCreature, 3, 4);
  summon(1);
  EXPECT_EQ(state.D->records.recSummons, 1);
  EXPECT_EQ(k(0).SummonN, 0);
  EXPECT_EQ(k(0).SP, 26);
  EXPECT_EQ(k(1).State, BeingSummoned);
}

TEST_F(SummonTest, EnemySummonsAreNotCounted) {
  waiting(17, kFireCreature, 3, 4);
  // summon() always selects master 0, so the opposing master's summon is staged by hand.
  state.selUnit = 16;
  state.sumUnit = 17;
  state.sumX = 14;
  state.sumY = 11;
  battle.summonA();
  EXPECT_EQ(state.D->records.recSummons, 0);
  EXPECT_EQ(k(17).State, BeingSummoned);
}

TEST_F(SummonTest, ImmediateArrivalMarksTheCreatureSummoned) {
  k(0).SH = MagicStone;
  waiting(1, kFireCreature, 2, 3);
  summon(1);
  EXPECT_EQ(k(1).State, OnField);
  EXPECT_EQ(k(1).SumTC, 0);
  // The immediate arrival is also marked in D->summoned under the creature's type.
  EXPECT_EQ(state.D->summoned[kFireCreature], 1);
  EXPECT_LT(indexOf("KAnime 1 3"), indexOf("KAnime 1 1"));
}

TEST_F(SummonTest, AnOccupiedCellOrABusyCreatureStartsNothing) {
  waiting(1, kFireCreature, 3, 4);
  // The creature in slot 2 stands on the target cell (3,2), so summonA leaves the creature
  // waiting, the SP untouched and the record unchanged.
  fielded(2, kOtherCreature, 3, 2);
  summon(1);
  EXPECT_EQ(k(1).State, Waiting);
  EXPECT_EQ(k(0).SP, 30);
  EXPECT_EQ(state.D->records.recSummons, 0);
}

// The victim's "KAnime 2 0" must come before the summoned creature's "KAnime 1 3". The time
// becomes 8 - 3 * 2 = 2, and state.sacrifice is reset to -1 afterwards.
TEST_F(SummonTest, SacrificeDiesFirstAndShortensTheSummonByThreeTimesItsTime) {
  k(0).SH = Sacrifice;
  fielded(2, kOtherCreature, 6, 6).SumT = 2;
  waiting(1, kFireCreature, 8, 4);
  summon(1, 3, 2, 2);
  EXPECT_EQ(k(2).State, Dead);
  EXPECT_EQ(state.unitAt[6][6], -1);
  EXPECT_EQ(k(1).SumTC, 2);  // 8 - 3 x 2
  EXPECT_LT(indexOf("KAnime 2 0"), indexOf("KAnime 1 3"));
  EXPECT_EQ(state.sacrifice, -1);
}

TEST_F(SummonTest, ASacrificedFamiliarCountsWithItsOwnTime) {
  k(0).SH = Sacrifice;
  put(7, familiar::Skeleton, 10, 6, 6);
  const i32 familiarTime = k(7).SumT;
  // put gives the familiar its own SumT; requiring it above 0 makes the shortened time a real
  // check.
  ASSERT_GT(familiarTime, 0);
  waiting(1, kFireCreature, 8, 4);
  summon(1, 3, 2, 7);
  EXPECT_EQ(k(7).Type, 0);  // the familiar's slot is free again
  EXPECT_EQ(k(1).SumTC, 8 - 3 * familiarTime);
}

// The cost of 10 is paid first (30 to 20), then the victim's 24 SP hands 24 / 5 + 1 = 5 back,
// leaving 25.
TEST_F(SummonTest, TheCostIsPaidBeforeTheSacrificeHandsItsSpBack) {
  k(0).SH = Sacrifice;
  Tkst& victim = fielded(2, kOtherCreature, 6, 6);
  victim.SumT = 1;
  victim.SP = 24;  // hands 24 / 5 + 1 = 5 back
  waiting(1, kFireCreature, 8, 10);
  summon(1, 3, 2, 2);
  EXPECT_EQ(k(0).SP, 30 - 10 + 5);
}

TEST_F(SummonTest, OnlyAnOwnUnitOnTheFieldCanBeSacrificed) {
  k(0).SH = Sacrifice;
  // An offering from slot 17 is on the opposing side: it stays on the field and the time stays at
  // 8.
  fielded(17, kOtherCreature, 10, 10).SumT = 2;
  waiting(1, kFireCreature, 8, 4);
  summon(1, 3, 2, 17);
  EXPECT_EQ(k(17).State, OnField);
  EXPECT_EQ(k(1).SumTC, 8);
}

TEST_F(SummonTest, OtherMethodsIgnoreAnOffering) {
  fielded(2, kOtherCreature, 6, 6).SumT = 2;
  waiting(1, kFireCreature, 8, 4);
  summon(1, 3, 2, 2);
  EXPECT_EQ(k(2).State, OnField);
  EXPECT_EQ(k(1).SumTC, 8);
}

// --- kikanA ---------------------------------------------------------------------

TEST_F(SummonTest, AReturnedCreatureKeepsItsDamageAndRegainsFourSpPerOwnPhase) {
  // kikanA sends the creature back to its hand and frees its cell. It clears Poison, AtkB and
  // HealRes but keeps the HP lost. Each later Tchange adds 4 SP: 5 to 9, then 13, then 15, where
  // SPMax stops it.
  Tkst& c = fielded(1, kFireCreature, 5, 5);
  c.HP = c.HPMax - 7;
  c.SPMax = 15;
  c.SP = 5;
  c.Poison = 1;
  c.AtkB = 20;
  c.HealRes = 30;
  state.selUnit = 1;
  battle.kikanA();

  EXPECT_EQ(c.State, Waiting);
  EXPECT_EQ(state.unitAt[5][5], -1);
  EXPECT_EQ(c.Poison, 0);
  EXPECT_EQ(c.AtkB, 0);
  EXPECT_EQ(c.HealRes, 0);
  EXPECT_EQ(c.HP, c.HPMax - 7);
  EXPECT_EQ(state.D->records.recReturns, 1);
  EXPECT_EQ(presenter.matching(floatingLine(1, shown::Vanished)).size(), 1u);

  // Each call ends the player's phase and plays the opponent's before the next.
  battle.Tchange();
  EXPECT_EQ(c.SP, 9);
  battle.Tchange();
  EXPECT_EQ(c.SP, 13);
  battle.Tchange();
  EXPECT_EQ(c.SP, 15);
  EXPECT_EQ(c.HP, c.HPMax - 7);
}

// Unlike a creature, a returned familiar does not wait in the hand: its slot's Type becomes 0.
TEST_F(SummonTest, AReturnedFamiliarFreesItsSlot) {
  put(7, familiar::Skeleton, 10, 6, 6);
  state.selUnit = 7;
  battle.kikanA();
  EXPECT_EQ(k(7).Type, 0);
  EXPECT_EQ(state.unitAt[6][6], -1);
}

}  // namespace
}  // namespace sorvane::testing
