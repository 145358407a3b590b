/*
 * Plays the stronger opponent's phase: the rules' summon and ability deciders run before and after
 * the action steps, and returns run last. Each step, decide rebuilds the threats from the live
 * battle, scores standing still on the trial board, then plays and scores every plan that each
 * commanded unit proposes; the plan with the largest positive gain is performed for real.
 * proposals fills the rules' tables and leaves standValue_ for decide to read for that same unit,
 * so the two must run in that order. A unit whose order is refused is marked in done_ and skipped
 * for the rest of the phase.
 */
#include "ai/strong_opponent.h"

#include <algorithm>
#include <chrono>

#include "ai/opponent.h"

namespace sorvane {

using namespace ai;

namespace {

// Plans tried per unit and step: the rules' best skill uses, the best blows on
// an enemy master among the rest, and the best cells to move to.
constexpr std::size_t kSkillProposals = 10;
// Enemy-master blows taken from beyond the first kSkillProposals uses.
constexpr std::size_t kMasterBlowProposals = 4;
constexpr std::size_t kMoveProposals = 6;
// More steps than any phase gives a side's units (each step spends a move or a skill use).
constexpr int kMaxSteps = 64;

bool hasSkills(const Tkst& u) {
  // Any slot with a positive id counts as a skill.
  return std::any_of(u.W.begin(), u.W.end(), [](i32 id) { return id > 0; });
}

}  // namespace

StrongOpponent::StrongOpponent(Opponent& rules) : rules_(rules), b_(rules.b_), done_(kUnitCount, false) {}

bool StrongOpponent::commands(int u) const {
  const Tkst& unit = b_.d.k[u];
  // A unit is commanded when it is on the field and belongs to the phase team, with its AI set to
  // auto or the rules' everyUnit flag on.
  return unit.Team == b_.phaseTeam && unit.State == OnField && (unit.AI.Auto == 1 || rules_.everyUnit);
}

bool StrongOpponent::mayAct(int u) const { return b_.canMove(u) || b_.canUseSkills(u); }

// ---------------------------------------------------------------------------
// The phase: the rules' deciders where the rules' loop runs them, and the
// action steps between them.

void StrongOpponent::playPhase() {
  if (b_.battleResult > Running) return;
  Tsyori& s = b_.s;
  board_.refresh(b_);
  if (rules_.breathe) rules_.breathe();
  // The damage table is kept across the steps of a phase and cleared only here.
  threats_.beginPhase();
  std::fill(done_.begin(), done_.end(), false);
  Simulation trials(s);

  auto eachUnit = [&](auto&& decide) {
    for (int u = 0; u <= s.lastUnit && b_.battleResult <= Running; ++u)
      if (commands(u)) decide(u, b_.d.k[u]);
  };
  eachUnit([&](int u, const Tkst& unit) {
    // Masters summon, and units use abilities, before the action steps unless marked late
    // (SummonLate or SpecialLate 1), in which case they do so after the first round of steps.
    if (unit.Kind == KindMaster && unit.AI.SummonLate == 0) rules_.AICheck_C(u);
    if (unit.State == OnField && unit.AI.SpecialLate == 0) rules_.AICheck_T(u);
  });
  actionSteps();
  eachUnit([&](int u, const Tkst& unit) {
    if (unit.Kind == KindMaster && unit.AI.SummonLate == 1) rules_.AICheck_C(u);
    if (unit.State == OnField && unit.AI.SpecialLate == 1) rules_.AICheck_T(u);
  });
  // Units that came onto the field meanwhile, and paths the others have freed.
  actionSteps();
  eachUnit([&](int u, const Tkst& unit) {
    // Creatures decide on going back only once both rounds of steps are over.
    if (unit.Kind == KindCreature) rules_.AICheck_K(u);
    if (rules_.afterUnit) rules_.afterUnit(u);
  });
}

void StrongOpponent::actionSteps() {
  for (int step = 0; step < kMaxSteps && b_.battleResult <= Running; ++step) {
    const auto start = std::chrono::steady_clock::now();
    const Choice best = decide();
    if (rules_.recordTimes) {
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      rules_.decisionMs.push_back(took.count());
      decisionMs.push_back(took.count());
    }
    // A step with no positive gain ends the round.
    if (best.gain <= 0) return;
    const int u = best.plan.unit;
    if (u != lastActor_) rules_.announced_ = false;
    lastActor_ = u;
    // Without marking the unit done, a refused plan could win every step until kMaxSteps.
    if (!perform(best.plan)) done_[u] = true;
    if (rules_.afterUnit) rules_.afterUnit(u);
  }
}

// ---------------------------------------------------------------------------
// Choosing.

std::vector<Plan> StrongOpponent::proposals(int u) {
  std::vector<Plan> plans;
  Tsyori& s = b_.s;
  const Tkst& unit = b_.d.k[u];
  Cell own;
  if (!cellOf(b_, s.unitAt, u, own)) return plans;

  // The tables are cleared and refilled by the rules' deciders: AICheck_I leaves the cell values
  // read below, AICheck_W the skill entries.
  rules_.clearTables();
  rules_.refreshReachSkills();
  const bool moves = b_.canMove(u) && Battle::movementPoints(unit) > 0;
  const bool skills = b_.canUseSkills(u) && b_.turn >= unit.AI.WTurn && hasSkills(unit);
  if (moves) rules_.AICheck_I(u);
  if (skills) rules_.AICheck_W(u);
  // A flinched or sluggish unit either moves or acts.
  const bool either = unit.Flinch > 0 || b_.has(unit, ability::Sluggish);

  auto plan = [&](int x, int y, int slot, int tx, int ty, i32 value) {
    Plan p{u, x, y, slot, tx, ty, x != own.x || y != own.y};
    p.rulesValue = value;
    return p;
  };

  if (skills) {
    std::vector<Opponent::Entry> uses;
    for (const Opponent::Entry& e : rules_.skillEntries()) {
      const bool moved = e.x != own.x || e.y != own.y;
      // A use that needs a move is dropped when the unit cannot move, or when it must choose
      // between moving and acting.
      if (moved && (!moves || either)) continue;
      uses.push_back(e);
    }
    std::stable_sort(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    std::size_t blows = 0;
    for (std::size_t i = 0; i < uses.size(); ++i) {
      const Opponent::Entry& e = uses[i];
      const i32 at = s.unitAt[e.tx][e.ty];
      const bool onMaster = at >= 0 && b_.d.k[at].Kind == KindMaster && b_.d.k[at].Team != unit.Team;
      // The ten best uses always go in, plus up to four later ones that land on an enemy master:
      // with 15 uses, masters hit by the 12th and 14th give 12 plans.
      if (i < kSkillProposals || (onMaster && blows < kMasterBlowProposals)) {
        plans.push_back(plan(e.x, e.y, e.slot, e.tx, e.ty, e.value));
        if (i >= kSkillProposals) ++blows;
      }
    }
  }
  if (moves) {
    b_.selectUnit(u);
    b_.moveReach();
    std::vector<Plan> steps;
    for (int x = 0; x <= s.maxX; ++x)
      for (int y = 0; y <= s.maxY; ++y)
        if ((x != own.x || y != own.y) && !s.reachPath[x][y].empty())
          steps.push_back(plan(x, y, -1, 0, 0, s.posValue[x][y]));
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Plan& a, const Plan& b) { return a.rulesValue > b.rulesValue; });
    if (steps.size() > kMoveProposals) steps.resize(kMoveProposals);
    plans.insert(plans.end(), steps.begin(), steps.end());
  }
  // The rules' value of the unit's own cell, read by decide for each of this unit's plans.
  standValue_ = s.posValue[own.x][own.y];
  return plans;
}

v64 StrongOpponent::score(i32 team, v64 rulesGain) {
  // The rules' gain is clamped, then scaled: 5000 becomes 3000*30/100 = 900, and -200 becomes -60.
  const v64 rules = std::clamp(rulesGain, -weight::kRulesCap, weight::kRulesCap) * weight::kRules / 100;
  return materialBalance(board_, b_, team) - threats_.expectedLoss(board_, team) + rules;
}

StrongOpponent::Choice StrongOpponent::decide() {
  Choice best;
  const i32 team = b_.phaseTeam;
  b_.setHosei();
  threats_.build(board_, b_, team, rules_.breathe);
  // build leaves the trial board dirty, so it is reset before standing still is scored.
  board_.reset(b_);
  const v64 standing = score(team, 0);
  for (int u = 0; u <= b_.s.lastUnit; ++u) {
    if (!commands(u) || done_[u] || !mayAct(u)) continue;
    for (const Plan& p : proposals(u)) {
      if (rules_.breathe) rules_.breathe();
      board_.reset(b_);
      if (!board_.play(p)) continue;
      // Deaths are settled before scoring, so kills count in the material.
      board_.settleDeaths();
      // The rules' gain is measured against standing still on the same unit's cell: a plan valued
      // 120 where standing is 80 adds 40*30/100 = 12 to its material gain.
      const v64 gain = score(team, v64{p.rulesValue} - standValue_) - standing;
      // Only a gain above the best so far replaces it, so the first of equal plans stays, and none
      // is chosen unless one is positive.
      if (gain > best.gain) best = {p, gain};
    }
  }
  return best;
}

// ---------------------------------------------------------------------------
// Acting: the orders checked as the game checks a player's, then shown and
// carried out as the rules' opponent shows its own.

bool StrongOpponent::accepted(const Order& order) {
  FlagScope<int> between(b_.busy, 0);  // the phase itself is the running rule
  // An empty refusal means the game accepts the order.
  if (refusal(b_, order).empty()) return true;
  ++refusals;
  return false;
}

bool StrongOpponent::perform(const Plan& p) {
  Tsyori& s = b_.s;
  const Tkst& unit = b_.d.k[p.unit];
  RealAction real(s);
  bool acted = false;
  if (p.moves) {
    if (!accepted(Order::move(p.unit, p.dstX, p.dstY))) return false;
    rules_.announce(p.unit);
    b_.selectUnit(p.unit);
    b_.moveReach();
    s.dstX = p.dstX;
    s.dstY = p.dstY;
    rules_.showAndMove();
    acted = true;
  }
  // After a move the unit may no longer act, and a move-only plan or a slot out of range stops
  // here, still reporting the move.
  if (!rules_.stillActs(p.unit) || !p.usesSkill() || static_cast<std::size_t>(p.slot) >= unit.W.size()) return acted;
  const i32 id = unit.W[p.slot];
  // A refused skill after a move still returns true, since the move was made.
  if (!accepted(Order::useSkill(p.unit, id, p.tgtX, p.tgtY))) return acted;
  rules_.announce(p.unit);
  rules_.showAndUseSkill(p.unit, id, p.tgtX, p.tgtY);
  return true;
}

}  // namespace sorvane
