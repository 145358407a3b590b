// How the stronger opponent values a position, all in one place: what each
// side keeps on the field (its masters above all), and what the other side
// can take from it in its next phase (every unit of the other side that can
// reach one of ours strikes the one it hurts most). The weights below are
// the whole of its taste; they are named so that they can be tuned.
#pragma once

#include <array>
#include <bitset>
#include <functional>

#include "ai/ai_common.h"
#include "ai/trial_board.h"

namespace sorvane::ai {

namespace weight {
// A master standing on the field: losing the last one loses the battle, so it
// outweighs everything a phase can gain elsewhere.
constexpr v64 kMasterAlive = 20000;
constexpr v64 kMasterHp = 4000;       // a master's whole HP
constexpr v64 kCreatureBase = 150;    // a creature standing, before its cost
constexpr v64 kCreaturePerCost = 30;  // per point of summon time plus summon cost
constexpr v64 kFamiliar = 80;
constexpr v64 kHpShare = 60;  // percent of a creature's worth carried by its HP
// Percent of what the other side can take next phase that counts as lost
// now: the rules' opponent does not always find the best blow.
constexpr v64 kThreat = 70;
// Percent of the rules' own action value added: what the rules know of
// position, statuses and buffs. At 10 it only broke ties, and the stronger
// opponent won no more than half its duels against mid-game parties; at 30
// most of them go its way. Higher still wins more duels but leads the
// campaign's master into danger (see the README).
constexpr v64 kRules = 30;
// The rules' value is held within this much either way: it orders plans,
// it must not outvote the material.
constexpr v64 kRulesCap = 3000;
}  // namespace weight

// What the units of the other side can do next phase, worked out from the
// live position: where each can strike, and how hard against each of ours.
class Threats {
 public:
  // Forget the damage table (a new phase: positions and buffs have changed).
  void beginPhase();
  // Zones of the other side's units from the live position, and the damage
  // of every pair not yet known. Uses (and leaves dirty) the trial board;
  // `breathe` runs between pairs, so that a window keeps handling its events.
  void build(TrialBoard& board, const Battle& live, i32 team, const std::function<void()>& breathe);
  // The worth the other side can take from `team` on the position of `after`.
  v64 expectedLoss(const TrialBoard& after, i32 team) const;

 private:
  using Zone = std::bitset<kMapW * kMapH>;
  std::array<Zone, kUnitCount> zone_{};
  std::array<bool, kUnitCount> strikes_{};
  std::array<std::array<i32, kUnitCount>, kUnitCount> damage_{};  // -1 unknown
  i32 damageOf(TrialBoard& board, int e, int t);
};

// Worth of unit i on a board: 0 when it is not in play.
v64 unitWorth(const Tdeta& d, const Tkst& u);
// What a unit of `hp` HP of `u` loses of its worth when it takes `damage`.
v64 worthLost(const Tdeta& d, const Tkst& u, i32 damage);

// Material of `team` less that of the other team on the trial board, each
// unit's change weighed by the chance that the last skill use reached it.
v64 materialBalance(const TrialBoard& after, const Battle& live, i32 team);

}  // namespace sorvane::ai
