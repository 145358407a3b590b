/*
 * Lets the stronger opponent try a plan on a private copy of the game instead of the live battle.
 * The copy is a state plus a Battle built over it with a silent presenter. Call refresh once per
 * phase, then for each trial call reset, play and settleDeaths before reading the outcome and
 * hitChance. play checks each order with refusal before running the moveA or skillA operation.
 */
#include "ai/trial_board.h"

namespace sorvane::ai {

// battle_ is declared after state_ and silent_, so both exist by the time the Battle is bound to
// them.
TrialBoard::TrialBoard() : battle_(state_, silent_) {}

void TrialBoard::refresh(const Battle& live) {
  state_ = live.s;
  reset(live);
}

void TrialBoard::reset(const Battle& live) {
  const Tsyori& s = live.s;
  Tdeta& d = *state_.D;
  // Only records up to lastUnit are copied, and never past kUnitCount, which keeps a bad lastUnit
  // inside the array.
  for (int i = 0; i <= s.lastUnit && i < kUnitCount; ++i) d.k[i] = live.d.k[i];
  state_.terrain = s.terrain;
  state_.unitAt = s.unitAt;
  state_.zoc1 = s.zoc1;
  state_.zoc2 = s.zoc2;
  state_.warpZone = s.warpZone;
  state_.lastUnit = s.lastUnit;
  state_.maxX = s.maxX;
  state_.maxY = s.maxY;
  state_.lostForest = s.lostForest;
  state_.climate = s.climate;
  state_.weather = s.weather;
  state_.zokuseiti1 = s.zokuseiti1;
  state_.zokuseiti2 = s.zokuseiti2;
  state_.winCondition = s.winCondition;
  // Sets the trial mode on the copy.
  state_.simulating = 1;
  battle_.phaseTeam = live.phaseTeam;
  battle_.firstTeam = live.firstTeam;
  battle_.turn = live.turn;
  battle_.battleResult = Running;
  battle_.busy = 0;
  battle_.resolving = 0;
  battle_.onLiveRecords = 0;
  battle_.trialOdds.fill({});
}

bool TrialBoard::play(const Plan& p) {
  Battle& b = battle_;
  const Tkst& unit = b.d.k[p.unit];
  if (p.moves) {
    if (!refusal(b, Order::move(p.unit, p.dstX, p.dstY)).empty()) return false;
    b.moveA();
    // A mover that left the field or ended the battle skips its skill step, yet the plan still
    // counts as played.
    if (unit.State != OnField || b.battleResult != Running) return true;
  }
  if (p.usesSkill()) {
    if (static_cast<std::size_t>(p.slot) >= unit.W.size()) return false;
    const Order use = Order::useSkill(p.unit, unit.W[p.slot], p.tgtX, p.tgtY);
    if (!refusal(b, use).empty()) return false;
    // Clears the odds so that hitChance reports this skill use only.
    b.trialOdds.fill({});
    b.skillA();
  }
  return true;
}

void TrialBoard::settleDeaths() {
  Tdeta& d = *state_.D;
  bool masterFell = false;
  for (int i = 0; i <= state_.lastUnit && i < kUnitCount; ++i) {
    Tkst& u = d.k[i];
    // A unit falls when either HP or SP is below 1, so 5 HP with 0 SP falls too.
    if ((u.State != OnField && u.State != BeingSummoned) || (u.HP >= 1 && u.SP >= 1)) continue;
    u.State = Dead;
    masterFell |= u.Kind == KindMaster;
    int x = 0, y = 0;
    if (battle_.findCell(state_.unitAt, i, x, y)) state_.unitAt[x][y] = -1;
  }
  if (!masterFell) return;
  // A fallen master's creatures leave with it.
  for (int i = 0; i <= state_.lastUnit && i < kUnitCount; ++i) {
    Tkst& c = d.k[i];
    if (c.Kind != KindCreature || c.State == Dead || c.State == Waiting) continue;
    if (c.Master < 0 || c.Master >= kUnitCount || d.k[c.Master].State != Dead) continue;
    c.State = Waiting;
    int x = 0, y = 0;
    if (battle_.findCell(state_.unitAt, i, x, y)) state_.unitAt[x][y] = -1;
  }
}

i32 TrialBoard::hitChance(int i) const {
  const i32 hit = battle_.trialOdds[i].hit;
  // A negative hit means no roll was made, which reads as a sure hit.
  return hit < 0 ? 100 : hit;
}

}  // namespace sorvane::ai
