// The stronger opponent (敵の強さ つよい). It plays the same rules through the
// same checks and operations as the rules' opponent, and draws no random
// numbers: the same position gives the same decisions.
//
// A phase is played step by step. At each step every unit of the side that
// can still act proposes plans: the rules' own best skill uses and cells
// (their action values serve as move ordering), plus the blows on an enemy
// master. Each plan is played on a trial copy of the battle and the result
// valued (strong_evaluation.h): the material of both sides, the other side's
// best replies next phase, and a share of the rules' value. The unit and plan
// with the largest gain over standing still act for real; then the next step
// looks at everything afresh. So the order in which the units act is searched
// too: the one that can finish a master, or must get out of reach, goes first.
// The phase ends when no plan beats standing still.
//
// Summoning, returning and usable abilities are left to the rules' deciders,
// at the moments the rules' phase loop gives them.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/strong_evaluation.h"
#include "ai/trial_board.h"

namespace sorvane {

class Opponent;

class StrongOpponent {
 public:
  explicit StrongOpponent(Opponent& rules);

  // Plays the phase of `phaseTeam` for every unit the computer commands.
  void playPhase();

  // Orders the game refused (the planner checks every order first: stays 0).
  int refusals = 0;
  // Wall time of every step's decision in milliseconds, while the rules'
  // opponent records its times (they are added to its list too).
  std::vector<double> decisionMs;

 private:
  struct Choice {
    ai::Plan plan;
    ai::v64 gain = 0;
  };

  bool commands(int u) const;
  bool mayAct(int u) const;
  // Plans of unit u worth trying, from the rules' action values.
  std::vector<ai::Plan> proposals(int u);
  // The score of the position on the trial board, from the acting side.
  ai::v64 score(i32 team, ai::v64 rulesValue);
  // The best plan of the step over every unit; gain 0 when none beats standing still.
  Choice decide();
  void actionSteps();
  // Performs a plan on the live battle with the rules' presentation; false
  // when nothing could be done.
  bool perform(const ai::Plan& p);
  bool accepted(const Order& order);

  Opponent& rules_;
  Battle& b_;
  ai::TrialBoard board_;
  ai::Threats threats_;
  std::vector<bool> done_;  // units whose order was refused: they rest this phase
  i32 standValue_ = 0;      // the rules' value of standing still, for the unit proposing
  int lastActor_ = -1;
};

}  // namespace sorvane
