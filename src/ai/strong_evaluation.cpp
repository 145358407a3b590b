/*
 * Values positions for the stronger opponent in points: unitWorth prices a unit by kind and HP,
 * worthLost prices a hit, and materialBalance sums the trial board's units for one team, each
 * change weighed by the chance the last skill reached it. Threats works out the other side's
 * reply: beginPhase clears the damage table once a phase, build recomputes each striker's reach
 * zone from the live position and fills only the damage pairs still unknown, and expectedLoss then
 * hands each striker its most costly blow on a trial position. damageOf and build use and dirty
 * the trial board, so callers reset it after build.
 */
#include "ai/strong_evaluation.h"

#include <algorithm>

namespace sorvane::ai {

namespace {

// A unit being summoned already counts as in play.
bool inPlay(const Tkst& u) { return u.Type > 0 && (u.State == OnField || u.State == BeingSummoned); }

// Example: SumT 3 and SumC 4 give 150 + 30*7 = 360.
v64 creatureBase(const Tkst& u) { return weight::kCreatureBase + weight::kCreaturePerCost * (u.SumT + u.SumC); }

// The part of a unit's worth its HP carries, for its whole HP.
v64 hpPart(const Tkst& u) {
  switch (u.Kind) {
    case KindMaster: return weight::kMasterHp;
    // The creature in the example carries 360*60/100 = 216 of its worth in its HP; a familiar
    // carries none, so only its death costs anything.
    case KindCreature: return creatureBase(u) * weight::kHpShare / 100;
    default: return 0;
  }
}

// Cells are numbered column by column, matching the kMapW*kMapH bits of a Zone.
int cellIndex(int x, int y) { return x * kMapH + y; }

}  // namespace

v64 unitWorth(const Tdeta&, const Tkst& u) {
  if (!inPlay(u)) return 0;
  // HP is clamped so that HP above HPMax or below 0 cannot push the worth out of range.
  const v64 hp = std::clamp<v64>(u.HP, 0, u.HPMax);
  switch (u.Kind) {
    case KindMaster: return weight::kMasterAlive + div64(weight::kMasterHp * hp, u.HPMax);
    // The part not tied to HP is kept whole: the creature above at HP 50/100 is worth 360-216+108
    // = 252.
    case KindCreature: return creatureBase(u) - hpPart(u) + div64(hpPart(u) * hp, u.HPMax);
    case KindFamiliar: return weight::kFamiliar;
    default: return 0;
  }
}

v64 worthLost(const Tdeta& d, const Tkst& u, i32 damage) {
  if (damage <= 0 || !inPlay(u)) return 0;
  // A lethal blow costs the whole worth, kMasterAlive included for a master, so a kill far
  // outweighs the same damage short of one.
  if (damage >= u.HP) return unitWorth(d, u);
  return div64(hpPart(u) * damage, u.HPMax);
}

v64 materialBalance(const TrialBoard& after, const Battle& live, i32 team) {
  const Tdeta& d = after.d();
  v64 sum = 0;
  for (int i = 0; i <= after.s().lastUnit && i < kUnitCount; ++i) {
    const Tkst& now = d.k[i];
    const Tkst& before = live.d.k[i];
    v64 worth = unitWorth(d, now);
    if (now.HP != before.HP || now.State != before.State) {
      const v64 p = after.hitChance(i);
      // A changed unit is blended with its live worth by the hit chance p in percent: killed at p
      // 80 from a worth of 252 gives (0 + 20*252)/100 = 50.
      worth = (p * worth + (100 - p) * unitWorth(live.d, before)) / 100;
    }
    sum += now.Team == team ? worth : -worth;
  }
  return sum;
}

// ---------------------------------------------------------------------------
// Threats.

void Threats::beginPhase() {
  // -1 marks a pair as unknown, so build computes each pair at most once a phase.
  for (auto& row : damage_) row.fill(-1);
}

void Threats::build(TrialBoard& board, const Battle& live, i32 team, const std::function<void()>& breathe) {
  board.reset(live);
  Battle& b = board.battle();
  const Tsyori& s = board.s();
  const Tdeta& d = board.d();
  for (int e = 0; e < kUnitCount; ++e) {
    zone_[e].reset();
    strikes_[e] = false;
    if (e > s.lastUnit) continue;
    const Tkst& u = d.k[e];
    // Only on-field living units of the other side that are not stoned or asleep can strike.
    if (u.Type <= 0 || u.State != OnField || u.HP < 1 || u.Team == team) continue;
    if (u.Stone > 0 || u.Sleep > 0) continue;
    if (breathe) breathe();
    i32 range = -1;
    bool wholeMap = false;
    for (i32 id : u.W) {
      const Twst& w = skillOf(d, id);
      if (id <= 0 || w.Power <= 0 || w.Cat != skill_rows::CatUnits) continue;
      // A whole-map skill makes the zone every cell; otherwise the reach is the longest Range plus
      // Area over damaging unit skills.
      if (w.Area == kWholeMapArea) wholeMap = true;
      else range = std::max(range, w.Range + w.Area);
    }
    if (range < 0 && !wholeMap) continue;
    strikes_[e] = true;
    if (wholeMap) {
      zone_[e].set();
      continue;
    }
    // Where it can stand next phase, then every cell its longest blow reaches from there.
    Cell own;
    if (!cellOf(b, s.unitAt, e, own)) continue;
    b.selectUnit(e);
    b.moveReach();
    for (int x = 0; x <= s.maxX; ++x)
      for (int y = 0; y <= s.maxY; ++y) {
        // The unit's own cell always counts; other reachable cells count only when it is not
        // Immobile.
        const bool stands = (x == own.x && y == own.y) || (u.Immobile <= 0 && !s.reachPath[x][y].empty());
        if (!stands) continue;
        // Each standing cell marks a diamond of Manhattan radius range: range 2 from (5,5) covers
        // x 3..7, and at x 4 only y 4..6.
        for (int tx = std::max(0, x - range); tx <= std::min<int>(s.maxX, x + range); ++tx) {
          const int left = range - std::abs(tx - x);
          for (int ty = std::max(0, y - left); ty <= std::min<int>(s.maxY, y + left); ++ty)
            zone_[e].set(cellIndex(tx, ty));
        }
      }
  }
  for (int e = 0; e <= s.lastUnit && e < kUnitCount; ++e) {
    if (!strikes_[e]) continue;
    for (int t = 0; t <= s.lastUnit && t < kUnitCount; ++t)
      if (d.k[t].Team == team && inPlay(d.k[t]) && damage_[e][t] < 0) {
        if (breathe) breathe();
        damage_[e][t] = damageOf(board, e, t);
      }
  }
}

// The hardest blow e can deal t: each of its attacks tried on t's cell on the
// working copy, the damage weighed by the chance to hit.
i32 Threats::damageOf(TrialBoard& board, int e, int t) {
  Battle& b = board.battle();
  Tsyori& s = board.state();
  const Tdeta& d = board.d();
  Cell at;
  if (!cellOf(b, s.unitAt, t, at)) return 0;
  const Tkst& user = d.k[e];
  i32 best = 0;
  for (std::size_t slot = 0; slot < user.W.size(); ++slot) {
    const i32 id = user.W[slot];
    const Twst& w = skillOf(d, id);
    if (id <= 0 || w.Power <= 0 || w.Cat != skill_rows::CatUnits || w.Cost > user.SP) continue;
    b.selectUnit(e);
    s.selSkill = id;
    s.tgtX = at.x;
    s.tgtY = at.y;
    b.skillArea();
    // The working copy is reset from the live state before each skill, so the trials do not stack.
    s.copyToWork();
    b.curSkill = id;
    b.curUser = e;
    b.userX = s.selX;
    b.userY = s.selY;
    b.curTarget = -1;
    b.killCount = 0;
    b.trialOdds.fill({});
    {
      FlagScope<byte> onWorkingCopy(b.resolving, 1);
      b.skillA_s1();
    }
    const i32 dealt = d.k[t].HP - d.kw[t].HP;
    // The damage is weighed by the hit chance in percent: 60 HP at 75 gives 45.
    if (dealt > 0) best = std::max(best, dealt * board.hitChance(t) / 100);
  }
  return best;
}

v64 Threats::expectedLoss(const TrialBoard& after, i32 team) const {
  const Tsyori& s = after.s();
  const Tdeta& d = after.d();
  const Battle& b = after.battle();
  std::array<i32, kUnitCount> incoming{};
  std::array<int, kUnitCount> cell{};
  for (int t = 0; t <= s.lastUnit && t < kUnitCount; ++t) {
    cell[t] = -1;
    Cell c;
    if (d.k[t].Team == team && inPlay(d.k[t]) && cellOf(b, s.unitAt, t, c)) cell[t] = cellIndex(c.x, c.y);
  }
  // Each unit of the other side still standing strikes where it takes most.
  for (int e = 0; e <= s.lastUnit && e < kUnitCount; ++e) {
    // A striker killed or moved off the field on the trial position no longer strikes.
    if (!strikes_[e] || d.k[e].State != OnField || d.k[e].HP < 1) continue;
    int target = -1;
    v64 bestGain = 0;
    i32 bestDamage = 0;
    for (int t = 0; t <= s.lastUnit && t < kUnitCount; ++t) {
      if (cell[t] < 0 || !zone_[e].test(cell[t]) || damage_[e][t] <= 0) continue;
      const Tkst& u = d.k[t];
      const i32 left = std::max<i32>(0, u.HP - incoming[t]);
      if (left <= 0) continue;
      const i32 dealt = std::min(damage_[e][t], left);
      // Each striker takes the target whose loss grows most, counting damage already assigned this
      // pass, so blows gather to finish a kill: a creature of 100 HP, worth 360 with a 216 HP
      // part, already facing 70 gains 360 - 151 = 209 from a 30-point finish.
      const v64 gain = worthLost(d, u, incoming[t] + dealt) - worthLost(d, u, incoming[t]);
      if (gain > bestGain) {
        bestGain = gain;
        target = t;
        bestDamage = dealt;
      }
    }
    if (target >= 0) incoming[target] += bestDamage;
  }
  v64 loss = 0;
  for (int t = 0; t <= s.lastUnit && t < kUnitCount; ++t)
    if (incoming[t] > 0) loss += worthLost(d, d.k[t], incoming[t]);
  // Only kThreat percent of the summed loss counts, 70 in 100.
  return loss * weight::kThreat / 100;
}

}  // namespace sorvane::ai
