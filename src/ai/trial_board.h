// A trial copy of the battle for the stronger opponent: it plays a plan (a
// move and a skill use) through the rules' own checks and operations, with
// the trial mode on, so that nothing is drawn or shown and the live battle
// stays untouched. Every hit lands, without critical hits; the chance each
// hit had is kept beside the outcome, so that the evaluation can weigh it.
//
// The whole game state is copied once per phase (refresh); between trials
// only what a plan can change is put back (reset), which keeps a trial cheap.
#pragma once

#include "rules/battle.h"
#include "rules/orders.h"

namespace sorvane::ai {

// One action cycle of a unit: move to `dst` (the unit's own cell: stay),
// then use skill slot `slot` (-1: none) on `tgt`.
struct Plan {
  int unit = -1;
  int dstX = 0, dstY = 0;
  int slot = -1;
  int tgtX = 0, tgtY = 0;
  bool moves = false;
  i32 rulesValue = 0;  // the rules' own value of the plan (their position value for a move)
  bool usesSkill() const { return slot >= 0; }
};

class TrialBoard {
 public:
  TrialBoard();

  // The whole game state of `live` (catalogues included), at the start of a phase.
  void refresh(const Battle& live);
  // The live position again, before the next trial.
  void reset(const Battle& live);

  // Plays `p` on the trial copy. False when the game would refuse one of its
  // orders; the copy may then be half played and needs a reset.
  bool play(const Plan& p);

  // Units whose HP or SP fell to 0 in the trial leave the field, as the
  // death rule would take them (the trial mode leaves them standing).
  void settleDeaths();

  // The chance in percent that the last skill use reached unit i (100 when
  // the unit was not rolled for).
  i32 hitChance(int i) const;

  Battle& battle() { return battle_; }
  const Battle& battle() const { return battle_; }
  Tsyori& state() { return state_; }
  const Tsyori& s() const { return state_; }
  const Tdeta& d() const { return *state_.D; }

 private:
  Tsyori state_;
  Presenter silent_;
  Battle battle_;
};

}  // namespace sorvane::ai
