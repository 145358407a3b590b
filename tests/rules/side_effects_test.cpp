// Skill side effects: ailments with their chances and resistances, cures,
// stat and status changes, the user's own effects, the special-effect kinds,
// the abilities of damaging and finishing hits, and the skills that summon
// familiars, reshape terrain, change the weather or teleport.
#include <utility>
#include <vector>

#include "data/ability_ids.h"
#include "skill_fixture.h"

namespace sorvane::testing {
namespace {

// Builds on SkillFixture with a fixed duel between two creatures, a trial runner for the AI path
// and a presenter counter. Each test calls duel() first, and a looping test calls it once per
// pass, because it resets the grid, the presenter log and the four units.
class SideEffectTest : public SkillFixture {
 protected:
  // A special skill without damage (unless given power) that always hits one unit.
  Twst& testSkill(i32 power = 0) { return SkillFixture::testSkill(power, None, 1); }

  // Forwards to the fixture's plain with 200 HP instead of 500, so the HP figures in these tests
  // start from 200: 200 − 24, 200 × 15 / 100 and a quarter of 200 being 50.
  Tkst& plain(int i, int type, int x, int y, i32 lv = 20) { return SkillFixture::plain(i, type, x, y, lv, 200); }

  // Both masters, the user (creature 1 on (5, 5)) and the target (creature 17 on (6, 5)).
  void duel() {
    // Every cell becomes -1 (empty) before the units are placed again, so a unit moved or summoned
    // by an earlier pass of the same test cannot linger on the grid.
    fillGrid(state.unitAt, i32{-1});
    // shown() and presenter.matching() count every line recorded since the last clear, so each
    // duel starts from an empty log.
    presenter.calls.clear();
    plain(0, masterEntry(0, Warrior), 2, 2);
    plain(16, masterEntry(1, Mage), 16, 12);
    // The user stands next to the target so that hitTarget can aim at (6, 5) directly.
    plain(1, kPlainCreature, 5, 5);
    plain(17, kPlainCreature, 6, 5);
  }

  // Goes through the full use path, so it draws from state.rng, spends the user's SP and skill
  // count, and records presenter lines. It also reads whatever is currently stored in the
  // test-skill slot.
  void hitTarget() { use(1, kTestSkill, {{6, 5}}); }

  // One AI trial of `skillId` by `user`: fresh working copy, simulating set.
  void simulate(int user, int skillId, std::initializer_list<std::pair<int, int>> cells,
                void (Battle::*step)() = &Battle::skillA_s1) {
    // With simulating set and the step run after copyToWork, results land on the working records
    // (D->kw, unitAtW), which the trial tests inspect while checking that the live records stay as
    // they were.
    state.simulating = 1;
    battle.curSkill = skillId;
    battle.curUser = user;
    // Fails the test at once if `user` is not on the live grid; otherwise findCell writes its
    // position into battle.userX and battle.userY for the step.
    ASSERT_TRUE(battle.findCell(state.unitAt, user, battle.userX, battle.userY));
    aim(cells);
    // Copies the live state into the working copy after aiming and just before the step, so each
    // trial starts from the present live records.
    state.copyToWork();
    (battle.*step)();
  }

  // Number of recorded presenter lines that match `line`, for tests that only care how often
  // something was shown.
  size_t shown(const std::string& line) { return presenter.matching(line).size(); }
};

// ---------------------------------------------------------------------------
// Ailments.

TEST_F(SideEffectTest, PoisonChanceAddsTheAddedEffectRate) {
  // Poison 30 % from a user with an added-effect rate of 25: drawn with 55.
  int poisoned = 0, spared = 0;
  // Sixty seeds give both outcomes, and the two counters at the end prove that the roll really
  // decides the result rather than always or never poisoning.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    duel();
    // Added to AilC 30, this gives the threshold of 55. A second draw of 54 poisons and one of 55
    // does not.
    k(1).ProcB = 25;
    Twst& sk = testSkill();
    sk.AilV[0] = 1;
    sk.AilC[0] = 30;
    state.rng.Seed(seed);
    // A second generator with the same seed replays the draws of the use in order. The first draw
    // is the hit roll, drawn even though Hit is 100, and the second is the ailment roll.
    RandomGenerator expected(seed);
    expected.Random(100);  // the hit
    const bool lands = expected.Random(100) < 55;

    hitTarget();

    // The seed is streamed into the failure message so that a mismatch can be replayed.
    EXPECT_EQ(k(17).Poison, lands ? 1 : 0) << seed;
    (lands ? poisoned : spared)++;
  }
  EXPECT_GT(poisoned, 0);
  EXPECT_GT(spared, 0);
}

// Even a 1 % chance poisons on the working copy, and the generator's state is unchanged
// afterwards, so a trial draws no random number for the ailment.
TEST_F(SideEffectTest, TrialAlwaysPoisonsWithoutDrawing) {
  duel();
  Twst& sk = testSkill();
  sk.AilV[0] = 1;
  sk.AilC[0] = 1;
  // The generator state is captured before the trial, to prove afterwards that the trial did not
  // advance it.
  const auto rng = state.rng.state();
  simulate(1, kTestSkill, {{6, 5}});
  EXPECT_EQ(state.D->kw[17].Poison, 1);
  EXPECT_EQ(k(17).Poison, 0);
  EXPECT_EQ(state.rng.state(), rng);
}

// The shield value of 2 is used up entirely by the first ailment, poison at index 0. Paralysis at
// index 4 then lands at full value.
TEST_F(SideEffectTest, StatusShieldStopsTheFirstAilmentOnly) {
  duel();
  k(17).StatusShield = 2;
  Twst& sk = testSkill();
  sk.AilV[0] = 1;  // poison
  sk.AilC[0] = 100;
  sk.AilV[4] = 3;  // paralysis
  sk.AilC[4] = 100;

  hitTarget();

  EXPECT_EQ(k(17).Poison, 0);
  EXPECT_EQ(k(17).Paralysis, 3);
  EXPECT_EQ(k(17).StatusShield, 0);
  // Exact order of the floating lines for unit 17: the shield lost, then paralysis inflicted. No
  // line is shown for the blocked poison.
  EXPECT_EQ(presenter.matching("LAnime 17"), (std::vector<std::string>{floatingLine(17, shown::Lost, "状態シールド"),
                                                                       floatingLine(17, shown::Inflicted, "麻痺")}));
}

// An existing frostbite of 4 is stronger than the skill's 3, so the value is kept and no Inflicted
// line appears.
TEST_F(SideEffectTest, AilmentOnlyRaisesAStatus) {
  duel();
  k(17).Frostbite = 4;
  Twst& sk = testSkill();
  sk.AilV[1] = 3;
  sk.AilC[1] = 100;
  hitTarget();
  EXPECT_EQ(k(17).Frostbite, 4);
  EXPECT_EQ(shown(floatingLine(17, shown::Inflicted)), 0u);
}

// With Hit 0 a damaging skill would show a miss, but a cure lands anyway.
TEST_F(SideEffectTest, CureNeedsNoHit) {
  duel();
  k(17).Poison = 1;
  Twst& sk = testSkill();
  sk.Hit = 0;
  sk.AilC[0] = 100;  // a chance without a value cures
  hitTarget();
  EXPECT_EQ(k(17).Poison, 0);
  EXPECT_EQ(shown(floatingLine(17, shown::Cured, "毒")), 1u);
  EXPECT_EQ(shown(floatingLine(17, shown::Miss)), 0u);  // nothing to miss
}

// Each pair is an ailment index and one ability that blocks it. Some ailments appear twice with
// different blockers, and 6 and 7 share one blocker.
TEST_F(SideEffectTest, EveryAilmentAndItsResistance) {
  struct Case {
    int ailment;
    int resistance;
  } cases[] = {
      {0, 301}, {1, 302}, {2, 303}, {2, 341}, {3, 304}, {3, 342},
      {4, 305}, {5, 306}, {6, 307}, {7, 307}, {8, 308}, {9, 309},
  };
  for (const Case& c : cases) {
    // The trace names both the ailment and the ability, so a failure points at the failing pair.
    SCOPED_TRACE(std::string(kStatusNames[c.ailment]) + " " + state.D->abilityName(c.resistance));
    duel();
    Twst& sk = testSkill();
    sk.AilV[c.ailment] = 2;
    sk.AilC[c.ailment] = 100;
    // duel() cleared unit 17's abilities through plain, so only this resistance is present.
    abilities(17, {c.resistance});
    hitTarget();
    EXPECT_EQ(k(17).status(c.ailment), 0);
    EXPECT_EQ(shown(floatingLine(17, shown::Ability, state.D->abilityName(c.resistance))), 1u);

    // Without the resistance it lands.
    duel();
    // duel() resets units but not the skill catalogue. This second use therefore reuses the AilV
    // and AilC values set above, now without the resistance.
    hitTarget();
    EXPECT_EQ(k(17).status(c.ailment), 2);
    EXPECT_EQ(shown(floatingLine(17, shown::Inflicted, std::string(kStatusNames[c.ailment]))), 1u);
  }
}

// Four resistances do not stop ailments 10 to 13. Afterwards the enemy master, which plain left
// without abilities, still refuses curse and shows an ability line naming it.
TEST_F(SideEffectTest, AilmentsWithoutTheirOwnResistance) {
  // Curse spares only masters; seal, lock-on and parasite have no resistance of their own.
  for (int ailment : {10, 11, 12, 13}) {
    SCOPED_TRACE(kStatusNames[ailment]);
    duel();
    Twst& sk = testSkill();
    sk.AilV[ailment] = 1;
    sk.AilC[ailment] = 100;
    abilities(17, {ability::PoisonResist, ability::FrostResist, ability::ParalysisResist, ability::StoneResist});
    hitTarget();
    EXPECT_EQ(k(17).status(ailment), 1);
  }
  duel();
  Twst& sk = testSkill();
  sk.AilV[10] = 1;
  sk.AilC[10] = 100;
  // Aims at the enemy master's cell, (16, 12), rather than at creature 17.
  use(1, kTestSkill, {{16, 12}});
  EXPECT_EQ(k(16).Curse, 0);
  EXPECT_EQ(shown(floatingLine(16, shown::Ability, "呪い無効")), 1u);
}

// Each of the two abilities, on its own, blocks both poison (index 0) and lock-on (index 12).
TEST_F(SideEffectTest, FullResistancesStopEveryAilmentWithOneName) {
  for (int ability : {310, 323}) {
    duel();
    Twst& sk = testSkill(10);
    // With two hits, the single ability line proves the blocking notice is shown on the first hit
    // only.
    sk.Hits = 2;
    sk.AilV[0] = 1;
    sk.AilC[0] = 100;
    sk.AilV[12] = 1;
    sk.AilC[12] = 100;
    abilities(17, {ability});
    hitTarget();
    EXPECT_EQ(k(17).Poison, 0);
    EXPECT_EQ(k(17).LockOn, 0);
    EXPECT_EQ(shown(floatingLine(17, shown::Ability, state.D->abilityName(ability))), 1u);  // first hit only
  }
}

// A 99 % chance is refused outright, while 100 % lands despite the ability.
TEST_F(SideEffectTest, DestinyRefusesUncertainAilments) {
  for (i32 chance : {99, 100}) {
    duel();
    Twst& sk = testSkill();
    sk.AilV[0] = 1;
    sk.AilC[0] = chance;
    abilities(17, {ability::Destiny});
    hitTarget();
    EXPECT_EQ(k(17).Poison, chance >= 100 ? 1 : 0) << chance;
  }
}

// The target keeps the darkness value of 4, and the user receives the same value.
TEST_F(SideEffectTest, AilmentCopyGivesTheUserTheSame) {
  duel();
  Twst& sk = testSkill();
  sk.AilV[3] = 4;  // darkness
  sk.AilC[3] = 100;
  abilities(17, {ability::AilmentCopy});
  hitTarget();
  EXPECT_EQ(k(17).Darkness, 4);
  EXPECT_EQ(k(1).Darkness, 4);
  EXPECT_EQ(shown(floatingLine(17, shown::Ability, "[状態異常コピー]")), 1u);
}

// ---------------------------------------------------------------------------
// Stat and status changes.

TEST_F(SideEffectTest, LoweredAndRaisedStats) {
  // LoweredAndRaisedStats: AtkB holds a rate, and the shown figure is that rate applied to Atk.
  duel();
  // With Atk 40, an AtkB of −10 is displayed as 40 × −10 / 100 = −4, which is the line checked
  // below.
  k(17).Atk = 40;
  Twst& sk = testSkill();
  sk.TgtAtkV = -10;
  sk.TgtAtkC = 100;
  sk.TgtMovV = -1;
  sk.TgtMovC = 100;
  hitTarget();
  EXPECT_EQ(k(17).AtkB, -10);
  EXPECT_EQ(k(17).MovB, -1);
  EXPECT_EQ(shown("LAnime 17 -4 攻撃力"), 1u);
  EXPECT_EQ(shown("LAnime 17 -1 移動"), 1u);

  // [ステータス耐性] stops the lowering but not the raising; raising needs no hit.
  duel();
  abilities(17, {ability::StatResist});
  // testSkill() resets the catalogue slot that sk already refers to, so this assignment copies the
  // slot onto itself.
  sk = testSkill();
  sk.TgtAtkV = -10;
  sk.TgtAtkC = 100;
  hitTarget();
  EXPECT_EQ(k(17).AtkB, 0);
  // A positive value with Hit 0 still applies, and AtkB goes from 0 to 20.
  sk.TgtAtkV = 20;
  sk.Hit = 0;
  hitTarget();
  EXPECT_EQ(k(17).AtkB, 20);
}

// A change with a value grants that status, and a chance without a value removes it. Neither
// rolls, and the second half shows that [完全耐性] blocks the grant.
TEST_F(SideEffectTest, StatusChangesAreGivenAndTakenWithoutARoll) {
  duel();
  k(17).SpecShield = 1;
  Twst& sk = testSkill();
  sk.ChgV[4] = 2;  // physical shield
  sk.ChgC[4] = 100;
  // ChgC[5] has no ChgV[5], which means the change takes the status away instead of granting one.
  sk.ChgC[5] = 100;  // removes the special shield
  hitTarget();
  EXPECT_EQ(k(17).PhysShield, 2);
  EXPECT_EQ(k(17).SpecShield, 0);
  EXPECT_EQ(shown(floatingLine(17, shown::Gained, "物理シールド")), 1u);
  EXPECT_EQ(shown(floatingLine(17, shown::Lost, "特殊シールド")), 1u);

  duel();
  abilities(17, {ability::FullResist});
  // This reuses the skill configured above, against a target that now has only [完全耐性].
  hitTarget();
  EXPECT_EQ(k(17).PhysShield, 0);
  EXPECT_EQ(shown(floatingLine(17, shown::Ability, "[完全耐性]")), 1u);
}

TEST_F(SideEffectTest, UsersOwnEffects) {
  duel();
  Twst& sk = testSkill();
  sk.SelfAtkV = 10;
  sk.SelfAtkC = 100;
  sk.SelfHPV = 50;
  sk.SelfHPC = 100;
  k(1).HP = 50;
  k(1).HealRes = 20;
  hitTarget();
  EXPECT_EQ(k(1).AtkB, 10);
  // SelfHPV 50 is 50 % of HPMax 200, which is 100. Healing resistance 20 cuts it to 80, so HP goes
  // from 50 to 130.
  EXPECT_EQ(k(1).HP, 50 + 100 * 80 / 100);
  // Each heal raises healing resistance by 10.
  EXPECT_EQ(k(1).HealRes, 30);

  // A skill that costs the user all its HP kills it after the skill.
  duel();
  sk = testSkill();
  // −100 % of the user's HP, applied after the skill resolves, leaves it dead.
  sk.SelfHPV = -100;
  sk.SelfHPC = 100;
  hitTarget();
  EXPECT_EQ(k(1).State, Dead);
}

// Case 1: SP 30, paying cost 2 plus twice ZOC 2, leaves 24 and grows ZOC to 3. Case 2: SP 6 pays
// only the cost, leaving 4, and ZOC stays at 2.
TEST_F(SideEffectTest, ZocGrowPaysTwiceTheZocInSp) {
  struct Case {
    i32 sp, zoc, spAfter, zocAfter;
  } cases[] = {{30, 2, 30 - 4 - 2, 3}, {6, 2, 6 - 2, 2}};
  for (const Case& c : cases) {
    duel();
    k(1).SP = c.sp;
    k(1).ZOC = c.zoc;
    Twst& sk = testSkill();
    sk.Cost = 2;
    sk.Effect = 21;
    // Effect 21 is used on the user's own cell, (5, 5).
    use(1, kTestSkill, {{5, 5}});
    EXPECT_EQ(k(1).SP, c.spAfter) << c.sp;
    EXPECT_EQ(k(1).ZOC, c.zocAfter) << c.sp;
  }
}

// ---------------------------------------------------------------------------
// Special-effect kinds.

TEST_F(SideEffectTest, HealingIsCutByHealingResistance) {
  duel();
  k(17).HP = 100;
  k(17).HealRes = 30;
  Twst& sk = testSkill();
  sk.Effect = 12;
  sk.Param = 15;
  hitTarget();
  // 200 × 15 / 100 = 30, × 70 / 100 = 21
  EXPECT_EQ(k(17).HP, 121);
  // The heal also adds 10 to healing resistance, raising it from 30 to 40.
  EXPECT_EQ(k(17).HealRes, 40);
  EXPECT_EQ(shown("LAnime 17 21 HP"), 1u);
}

// Effect 12 at −100 kills outright. Effect 2 at −25 on HP 80 removes 20, so it works from current
// HP: a quarter of HPMax 200 would have removed 50.
TEST_F(SideEffectTest, HpKindsCanKill) {
  duel();
  Twst& sk = testSkill();
  sk.Effect = 12;
  sk.Param = -100;
  hitTarget();
  EXPECT_EQ(k(17).State, Dead);

  duel();
  k(17).HP = 80;
  sk = testSkill();
  sk.Effect = 2;
  sk.Param = -25;
  hitTarget();
  EXPECT_EQ(k(17).HP, 60);
}

// The same SP loss leaves a master at 1 SP, still on the field, while a creature drops to 0 and
// dies.
TEST_F(SideEffectTest, SpKindLeavesAMasterOneSpAndKillsACreature) {
  duel();
  k(16).SP = 3;
  use(1, 185, {{16, 12}});  // 精神攻撃: SP −5
  EXPECT_EQ(k(16).SP, 1);
  EXPECT_EQ(k(16).State, OnField);

  duel();
  k(17).SP = 3;
  use(1, 185, {{6, 5}});
  EXPECT_EQ(k(17).SP, 0);
  EXPECT_EQ(k(17).State, Dead);
}

// Effect 9 clears buffs and healing resistance but keeps ailments. Effect 28 also cures ailments
// and removes flight; the line order is cure, then lost status, then lost buff.
TEST_F(SideEffectTest, BuffResetAndNaturalize) {
  duel();
  k(17).AtkB = 20;
  k(17).HealRes = 30;
  k(17).Poison = 1;
  testSkill().Effect = 9;
  hitTarget();
  EXPECT_EQ(k(17).AtkB, 0);
  EXPECT_EQ(k(17).HealRes, 0);
  EXPECT_EQ(k(17).Poison, 1);
  EXPECT_EQ(presenter.matching("LAnime 17"), (std::vector<std::string>{floatingLine(17, shown::Lost, "攻撃力変化"),
                                                                       floatingLine(17, shown::Lost, "回復耐性変化")}));

  duel();
  k(17).AtkB = 20;
  k(17).Poison = 1;
  k(17).Flight = 1;
  testSkill().Effect = 28;
  hitTarget();
  EXPECT_EQ(k(17).AtkB, 0);
  EXPECT_EQ(k(17).Poison, 0);
  EXPECT_EQ(k(17).Flight, 0);
  EXPECT_EQ(presenter.matching("LAnime 17"),
            (std::vector<std::string>{floatingLine(17, shown::Cured, "毒"), floatingLine(17, shown::Lost, "飛行"),
                                      floatingLine(17, shown::Lost, "攻撃力変化")}));
}

// Effect 1 picks a rate by Param (1 hit, 2 evasion, 3 added effect, 4 critical), effect 10 adds a
// summon action, and effect 20 picks a base stat by Param. Each case reads the field through a
// member pointer before and after the use.
TEST_F(SideEffectTest, RatesActionsAndEnchantments) {
  struct Case {
    i32 effect, param;
    i32 Tkst::*field;
    i32 gain;
  } cases[] = {
      {1, 1, &Tkst::HitB, 10},    {1, 2, &Tkst::EvaB, 5},  {1, 3, &Tkst::ProcB, 15}, {1, 4, &Tkst::CritB, 15},
      {10, 0, &Tkst::SummonN, 1}, {20, 1, &Tkst::Atk, 10}, {20, 3, &Tkst::Mag, 10},
  };
  for (const Case& c : cases) {
    duel();
    const i32 before = k(17).*c.field;
    Twst& sk = testSkill();
    sk.Effect = c.effect;
    sk.Param = c.param;
    hitTarget();
    EXPECT_EQ(k(17).*c.field - before, c.gain) << c.effect << "/" << c.param;
  }
}

// Param −1 takes one turn off the summon time. With SumT dropping from 3 to 2 at SumTC 1, the
// summon completes and the unit goes on the field.
TEST_F(SideEffectTest, SummonTimeCanCompleteASummon) {
  duel();
  Tkst& t = k(17);
  t.State = BeingSummoned;
  t.SumT = 3;
  t.SumTC = 1;
  Twst& sk = testSkill();
  sk.Effect = 14;
  sk.Param = -1;
  // Target rule 9 admits units that are being summoned, which rule 0 excludes.
  sk.Target = 9;
  hitTarget();
  EXPECT_EQ(k(17).SumT, 2);
  EXPECT_EQ(k(17).State, OnField);
  EXPECT_EQ(shown("KAnime 17 1"), 1u);
  // Only the enemy's summon is affected here, so the panel target stays at -1.
  EXPECT_EQ(battle.curTarget, -1);  // an enemy's summon is not shown in the panel
}

TEST_F(SideEffectTest, ElementKinds) {
  duel();
  k(1).Elem = Fire;
  testSkill().Effect = 24;
  hitTarget();
  EXPECT_EQ(k(17).Elem, Fire);
  EXPECT_EQ(shown(floatingLine(17, shown::ElementName + Fire, "炎")), 1u);
  // No duel() call precedes this, so presenter lines accumulate; the single Miss line therefore
  // comes from this second use only.
  hitTarget();  // the same element again fails
  EXPECT_EQ(shown(floatingLine(17, shown::Miss)), 1u);

  duel();
  k(17).Elem = Water;
  testSkill().Effect = 25;
  hitTarget();
  // Effect 25 works the other way round: the user takes the target's element.
  EXPECT_EQ(k(1).Elem, Water);
}

TEST_F(SideEffectTest, ZocKinds) {
  duel();
  k(17).ZOC = 3;
  testSkill().Effect = 26;
  hitTarget();
  EXPECT_EQ(k(17).ZOC, 0);
  // Effect 26 removes ZOC 3 from the target and costs the user 2 × 3 = 6 SP, leaving 24 of its 30.
  EXPECT_EQ(k(1).SP, 30 - 6);

  struct Case {
    i32 zoc, after;
    bool fails;
  } cases[] = {{2, 1, false}, {0, 0, true}};
  for (const Case& c : cases) {
    duel();
    k(17).ZOC = c.zoc;
    Twst& sk = testSkill();
    sk.Effect = 27;
    sk.Param = -1;
    hitTarget();
    EXPECT_EQ(k(17).ZOC, c.after);
    EXPECT_EQ(shown(floatingLine(17, shown::Miss)), c.fails ? 1u : 0u);
  }
}

// Effect 17 exchanges the ability lists of user and target, and TU and TUN travel with them to the
// user. The last use shows that a master target misses.
TEST_F(SideEffectTest, AbilitySwapSparesMasters) {
  duel();
  abilities(1, {ability::Flight});
  abilities(17, {ability::PoisonResist, ability::FrostResist});
  k(17).TU = 3;
  k(17).TUN = 2;
  testSkill().Effect = 17;
  hitTarget();
  EXPECT_EQ(k(1).TNS, "[毒耐性][凍傷耐性]");
  EXPECT_EQ(k(17).TNS, "[飛行]");
  EXPECT_EQ(k(1).TU, 3);
  EXPECT_EQ(k(1).TUN, 2);

  use(1, kTestSkill, {{16, 12}});
  EXPECT_EQ(shown(floatingLine(16, shown::Miss)), 1u);
}

// ---------------------------------------------------------------------------
// Abilities of damaging and finishing hits.

TEST_F(SideEffectTest, DamageReceivedAbilities) {
  duel();
  k(1).Atk = 50;
  k(17).Def = 25;
  // 50 × 60 / 100 = 30, 20 × 30 / 100 is… the fixture level is 20: 20 × 60 / 100 = 12, × 50 / 25 =
  // 24.
  testSkill(60).Special = 0;  // physical: attack 50 against defence 25, 24 damage
  abilities(17, {ability::Counter});
  hitTarget();
  EXPECT_EQ(k(17).HP, 200 - 24);
  // Counter returns a quarter of the damage taken, 24 / 4 = 6, to the attacker.
  EXPECT_EQ(k(1).HP, 200 - 6);

  duel();
  k(1).Atk = 50;
  k(17).Def = 25;
  k(17).HP = 70;
  abilities(17, {ability::Regenerate});  // at a quarter or less it heals a quarter
  hitTarget();
  // HP 70 − 24 = 46 is at or below a quarter of 200 (50), so Regenerate adds 50.
  EXPECT_EQ(k(17).HP, 70 - 24 + 50);
}

// Counter ailments hit the user's working record during a trial, and the live user stays clean.
// With [AilmentResist] on the user, the poison counter has no effect.
TEST_F(SideEffectTest, CounterAilmentsLandOnTheUserInATrial) {
  duel();
  testSkill(10);
  abilities(17, {ability::PoisonCounter, ability::SleepCounter});  // poison and sleep counters
  simulate(1, kTestSkill, {{6, 5}});
  EXPECT_EQ(state.D->kw[1].Poison, 1);
  EXPECT_EQ(state.D->kw[1].Sleep, 16);
  EXPECT_EQ(k(1).Poison, 0);

  duel();
  abilities(1, {ability::AilmentResist});
  abilities(17, {ability::PoisonCounter});
  simulate(1, kTestSkill, {{6, 5}});
  EXPECT_EQ(state.D->kw[1].Poison, 0);
}

TEST_F(SideEffectTest, DamageDealtAbilitiesGrowWithEveryHit) {
  duel();
  abilities(1, {ability::DealAttackUp});
  testSkill(10).Hits = 3;
  hitTarget();
  // Three hits give 15, so each hit adds 5 to AtkB.
  EXPECT_EQ(k(1).AtkB, 15);
}

TEST_F(SideEffectTest, FinishingBlowAbilities) {
  struct Case {
    const char* what;
    i32 userAbility, victimAbility;
    bool userIsMaster;
    i32 hp, curse, atkB;
  } cases[] = {
      {"[死亡ダメージ] halves the killer's HP", 0, 195, false, 100, 0, 0},
      {"[怨念] curses a creature", 0, 199, false, 200, 1, 0},
      {"[怨念] spares a master", 0, 199, true, 200, 0, 0},
      {"[トドメHP回復] heals a quarter", 171, 0, false, 150, 0, 0},
      {"[トドメ攻撃アップ]", 172, 0, false, 200, 0, 25},
      {"[死亡攻撃ダウン] unless [ステータス耐性]", 322, 191, false, 200, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    duel();
    // In the master case, master 0 takes over cell (5, 5) next to the target and creature 1 moves
    // aside to (4, 4), so the master is the one that strikes.
    const int user = c.userIsMaster ? 0 : 1;
    if (c.userIsMaster) {
      state.unitAt[2][2] = -1;
      state.unitAt[5][5] = 0;
      state.unitAt[4][4] = 1;
    }
    // The healing case starts at 100 so that a quarter of HPMax 200 (50) shows as 150. Every other
    // case starts full at 200.
    k(user).HP = c.hp == 150 ? 100 : 200;
    abilities(user, {c.userAbility});
    abilities(17, {c.victimAbility});
    // At 1 HP any hit of power 10 is a finishing blow.
    k(17).HP = 1;
    testSkill(10);
    use(user, kTestSkill, {{6, 5}});
    EXPECT_EQ(k(17).State, Dead);
    EXPECT_EQ(k(user).HP, c.hp);
    EXPECT_EQ(k(user).Curse, c.curse);
    EXPECT_EQ(k(user).AtkB, c.atkB);
  }
}

// ---------------------------------------------------------------------------
// Familiars, terrain, weather and teleport.

TEST_F(SideEffectTest, FamiliarSummoningFillsTheFirstFreeSlot) {
  struct Case {
    int skill;
    i32 type;
    const char* abilities;
    i32 TAI::*weight;
    i32 TAI::*second;
  } cases[] = {
      {39, 204, "", &TAI::HpW, nullptr},
      {41, 206, "[霊体][反重力]", &TAI::MagW, nullptr},
      {300, 209, "[飛行]", &TAI::AtkW, &TAI::DefW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    duel();
    // Resets slots 7 to 15 to type 0. The summon treats such a slot as free, and the first one, 7,
    // is the one expected to be filled.
    for (int i = 7; i <= 15; ++i) state.SetK(i, 0, 0);
    k(0).Lv = 17;
    use(0, c.skill, {{3, 2}});
    const Tkst& f = k(7);
    EXPECT_EQ(f.Type, c.type);
    EXPECT_EQ(f.Kind, KindFamiliar);
    EXPECT_EQ(f.Team, 1);
    EXPECT_EQ(f.Lv, 17);
    EXPECT_EQ(f.State, OnField);
    EXPECT_EQ(state.unitAt[3][2], 7);
    EXPECT_EQ(f.TNS, c.abilities);
    const Tcst& entry = state.D->creatures[c.type];
    // The familiar's first five skill ids come from its creature entry.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.W.at(i), entry.Sk.at(i)) << i;
    EXPECT_EQ(f.AI.*c.weight, 10);
    if (c.second) {
      EXPECT_EQ(f.AI.*c.second, 10);
    }
    // The AI axis is only checked to fall in [0, 3), since its exact value is not fixed by the
    // summon.
    EXPECT_GE(f.AI.Axis, 0);
    EXPECT_LT(f.AI.Axis, 3);
    EXPECT_EQ(shown("KAnime 7 4"), 1u);
    EXPECT_EQ(shown("SE 21"), 1u);
  }
}

TEST_F(SideEffectTest, DecoyWearsItsMastersPicture) {
  duel();
  for (int i = 7; i <= 15; ++i) state.SetK(i, 0, 0);
  use(0, 281, {{3, 2}});
  EXPECT_EQ(k(7).Type, 207);
  // The decoy copies its master's G value instead of keeping its own.
  EXPECT_EQ(k(7).G, k(0).G);
}

TEST_F(SideEffectTest, FamiliarsGetTheirOwnSkillLists) {
  duel();
  for (int i = 7; i <= 15; ++i) state.SetK(i, 0, 0);
  use(0, 39, {{3, 2}, {3, 3}});
  EXPECT_EQ(k(7).Type, 204);
  EXPECT_EQ(k(8).Type, 204);
  EXPECT_EQ(state.unitAt[3][3], 8);
  // Two familiars of the same type must not share skill-list storage, so changing one list cannot
  // change the other.
  EXPECT_FALSE(k(7).W.sharesWith(k(8).W));
}

// With all nine slots from 7 to 15 holding a familiar, the summon places nothing and shows a Miss
// on the master.
TEST_F(SideEffectTest, FamiliarSummoningFailsWithNineFamiliars) {
  duel();
  for (int i = 7; i <= 15; ++i) state.SetK(i, 204, 10);
  use(0, 39, {{3, 2}});
  EXPECT_EQ(state.unitAt[3][2], -1);
  EXPECT_EQ(shown(floatingLine(0, shown::Miss)), 1u);
}

TEST_F(SideEffectTest, TrialSummonPlacesOneFamiliarOnTheWorkingCopyOnly) {
  duel();
  for (int i = 7; i <= 15; ++i) state.SetK(i, 0, 0);
  const auto live = state.D->k;
  const auto rng = state.rng.state();
  // The trial runs skillA_s2. Only one familiar appears, on the working copy at (3, 2), while (3,
  // 3) stays empty and no live record, random draw or presenter call changes.
  simulate(0, 39, {{3, 2}, {3, 3}}, &Battle::skillA_s2);
  EXPECT_EQ(state.D->kw[7].Type, 204);
  EXPECT_EQ(state.D->kw[7].State, OnField);
  EXPECT_EQ(state.unitAtW[3][2], 7);
  EXPECT_EQ(state.D->kw[8].Type, 0);
  EXPECT_EQ(state.unitAtW[3][3], -1);
  for (int i = 0; i < kUnitCount; ++i) {
    EXPECT_EQ(k(i).Type, live[i].Type) << i;
    EXPECT_EQ(k(i).State, live[i].State) << i;
  }
  EXPECT_EQ(state.unitAt[3][2], -1);
  EXPECT_EQ(state.rng.state(), rng);
  EXPECT_TRUE(presenter.calls.empty());
}

// Skill 67 turns terrain 0, 1 and 9 into 2 and deepens 2 into 3, and 3 stays 3. Skill 289 turns
// both 1 and 2 into 3.
TEST_F(SideEffectTest, TerrainSkills) {
  struct Case {
    int skill;
    i32 before, after;
  } cases[] = {
      {67, 1, 2},  {67, 2, 3},  {67, 3, 3}, {67, 0, 2}, {67, 9, 2},  // 炎の渦: 焼野原, deepening into マグマ
      {289, 1, 3}, {289, 2, 3},                                      // 地形操作炎: マグマ
  };
  for (const Case& c : cases) {
    duel();
    state.terrain[8][8] = c.before;
    use(0, c.skill, {{8, 8}});
    EXPECT_EQ(state.terrain[8][8], c.after) << c.skill << " on " << c.before;
  }
}

TEST_F(SideEffectTest, WeatherSkill) {
  duel();
  use(0, 66, {{2, 2}});  // 熱波
  EXPECT_EQ(state.weather, HeatWave);
  EXPECT_EQ(shown("DLAnime 天気:熱波 700"), 1u);
  // After the clear, a second heat wave while HeatWave is already active shows no weather line.
  presenter.calls.clear();
  use(0, 66, {{2, 2}});
  EXPECT_TRUE(presenter.matching("DLAnime").empty());
}

// On an occupied cell the user and the occupant trade places, and both are shown moving. On an
// empty cell the user simply moves and its old cell becomes empty.
TEST_F(SideEffectTest, TeleportSwapsTheUserWithTheCell) {
  duel();
  use(1, 282, {{6, 5}});
  EXPECT_EQ(state.unitAt[6][5], 1);
  EXPECT_EQ(state.unitAt[5][5], 17);
  EXPECT_EQ(presenter.matching("KAnime"), (std::vector<std::string>{"KAnime 1 5", "KAnime 17 5"}));

  duel();
  use(1, 282, {{9, 9}});
  EXPECT_EQ(state.unitAt[9][9], 1);
  EXPECT_EQ(state.unitAt[5][5], -1);
}

}  // namespace
}  // namespace sorvane::testing
