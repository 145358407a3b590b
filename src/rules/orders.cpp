/*
 * Turns orders into text lines and back, checks whether the battle would accept an order now, and
 * carries out the accepted ones with a one-step undo. Order::parse reads a keyword from kWords,
 * then exactly numberCount integers, and Order::text writes the same fields back in the same
 * order. The checks behind refusal select units and compute reaches inside the battle state as
 * they go. For that reason Commands::give takes a Position snapshot first and restores it if the
 * order is refused. An accepted order runs while busy is raised and is logged. Only a Move that
 * leaves the battle running keeps the snapshot for Undo.
 */
#include "rules/orders.h"

#include <charconv>
#include <sstream>

namespace sorvane {

namespace {

std::string unitName(int u) { return "unit " + std::to_string(u); }
std::string cellName(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string outOfReach(int x, int y) { return "cell " + cellName(x, y) + " is out of reach"; }
// Both bounds are inclusive. Each check calls this before indexing reachPath, so a cell off the
// grid never reaches the array.
bool onGrid(const Tsyori& s, int x, int y) { return x >= 0 && x <= s.maxX && y >= 0 && y <= s.maxY; }

// The acting unit of an order, when the player could give it one now: it
// stands on the field in its team's phase.
std::string actingUnit(Battle& b, int u) {
  // This runs first because every later check indexes b.d.k by the unit. The check functions below
  // do no index test of their own and rely on refusal calling this before them.
  if (!validUnitIndex(u)) return "no unit " + std::to_string(u);
  const Tkst& unit = b.d.k[u];
  if (unit.State != OnField) return unitName(u) + " is not on the field";
  if (unit.Team != b.phaseTeam) return unitName(u) + " is not of the team whose phase it is";
  // An empty string means accepted; every check in this file returns a refusal text or empty.
  return {};
}

std::string checkMove(Battle& b, const Order& o) {
  if (!b.canMove(o.unit)) return unitName(o.unit) + " cannot move now";
  b.selectUnit(o.unit);
  // After this call an empty reachPath entry marks a cell the unit cannot reach.
  b.moveReach();
  if (!onGrid(b.s, o.x, o.y) || b.s.reachPath[o.x][o.y].empty()) return outOfReach(o.x, o.y);
  // The destination stays in the battle state. If the order is refused, give restores the snapshot
  // and the destination is discarded.
  b.s.dstX = o.x;
  b.s.dstY = o.y;
  return {};
}

std::string checkSkill(Battle& b, const Order& o) {
  const Tkst& unit = b.d.k[o.unit];
  int slot = -1;
  // The search stops at the first matching slot. For example, W = {12, 7, 7} with skill 7 gives
  // slot 1. A skill of 0 never matches, so it is refused as "has no skill 0".
  for (std::size_t i = 0; i < unit.W.size() && slot < 0; ++i)
    if (o.skill != 0 && unit.W[i] == o.skill) slot = static_cast<int>(i);
  const std::string skillName = "skill " + std::to_string(o.skill);
  if (slot < 0) return unitName(o.unit) + " has no " + skillName;
  if (!b.canUseSkills(o.unit)) return unitName(o.unit) + " cannot use skills now";
  if (!b.canUseSkill(o.unit, slot)) return skillName + " cannot be chosen now";
  b.selectUnit(o.unit);
  b.s.selSkill = o.skill;
  b.skillReach();
  if (!onGrid(b.s, o.x, o.y) || b.s.reachPath[o.x][o.y].empty()) return outOfReach(o.x, o.y);
  b.s.tgtX = o.x;
  b.s.tgtY = o.y;
  // The area is computed only after tgtX/tgtY are set, and skillTargetAccepted judges that area.
  b.skillArea();
  if (!b.skillTargetAccepted()) return skillName + " has nothing to act on at " + cellName(o.x, o.y);
  return {};
}

std::string checkSummon(Battle& b, const Order& o) {
  const Tkst& master = b.d.k[o.unit];
  // The slot range is checked before any rule is asked about it.
  if (o.slot < kFirstCreatureSlot || o.slot > kLastCreatureSlot) return "no creature slot " + std::to_string(o.slot);
  if (master.Kind != KindMaster) return unitName(o.unit) + " is not a master";
  if (!b.canSummon(o.unit)) return unitName(o.unit) + " cannot summon now";
  if (!b.predictSummon(o.unit, o.slot).allowed)
    return "creature slot " + std::to_string(o.slot) + " cannot be summoned now";
  if (master.SH == Sacrifice) {
    // For a sacrifice summoner, any negative value means no victim. Every other summoner must pass
    // exactly -1.
    if (o.sacrifice >= 0) {
      if (!validUnitIndex(o.sacrifice)) return "no unit " + std::to_string(o.sacrifice);
      const Tkst& victim = b.d.k[o.sacrifice];
      const bool offerable = victim.State == OnField && (victim.Kind == KindCreature || victim.Kind == KindFamiliar) &&
                             victim.Team == master.Team;
      if (!offerable) return unitName(o.sacrifice) + " cannot be offered";
    }
  } else if (o.sacrifice != -1) {
    return "only a sacrifice summoner offers a sacrifice";
  }
  b.selectUnit(o.unit);
  // The creature's unit index is the master's index plus the slot number.
  b.s.sumUnit = o.unit + o.slot;
  b.s.sacrifice = o.sacrifice;
  b.summonReach();
  if (!onGrid(b.s, o.x, o.y) || b.s.reachPath[o.x][o.y].empty()) return outOfReach(o.x, o.y);
  b.s.sumX = o.x;
  b.s.sumY = o.y;
  return {};
}

std::string checkUse(Battle& b, const Order& o) {
  const Tkst& unit = b.d.k[o.unit];
  // A TU of 0 means the unit has no usable ability; otherwise TU becomes the selected special.
  if (unit.TU == 0) return unitName(o.unit) + " has no usable ability";
  if (!b.canUseSpecial(o.unit)) return unitName(o.unit) + " cannot use its ability now";
  b.selectUnit(o.unit);
  b.s.selSpecial = unit.TU;
  b.specialReach();
  if (!onGrid(b.s, o.x, o.y) || b.s.reachPath[o.x][o.y].empty()) return outOfReach(o.x, o.y);
  b.s.spTgtX = o.x;
  b.s.spTgtY = o.y;
  b.specialArea();
  if (!b.specialTargetAccepted()) return "the ability has nothing to act on at " + cellName(o.x, o.y);
  return {};
}

// parse and text share this table, so a keyword added here works in both directions.
constexpr std::pair<OrderKind, std::string_view> kWords[] = {
    {OrderKind::Move, "move"},           {OrderKind::Skill, "skill"}, {OrderKind::Summon, "summon"},
    {OrderKind::Return, "return"},       {OrderKind::Use, "use"},     {OrderKind::EndPhase, "end"},
    {OrderKind::Surrender, "surrender"}, {OrderKind::Undo, "undo"},
};

// How many numbers each kind of order carries on its line.
int numberCount(OrderKind k) {
  // These counts must match the fields text writes for each kind. EndPhase, Surrender and Undo
  // carry none.
  switch (k) {
    case OrderKind::Move: return 3;
    case OrderKind::Skill: return 4;
    case OrderKind::Summon: return 5;
    case OrderKind::Return: return 1;
    case OrderKind::Use: return 3;
    default: return 0;
  }
}

}  // namespace

std::string Order::text() const {
  std::string line;
  for (const auto& [k, word] : kWords)
    if (k == kind) line = word;
  // Each value is written after a single space. For example, a Move of unit 3 to 4,5 becomes "move
  // 3 4 5".
  auto add = [&](i32 v) { line += " " + std::to_string(v); };
  switch (kind) {
    // clang-format off
    case OrderKind::Move: add(unit); add(x); add(y); break;
    case OrderKind::Skill: add(unit); add(skill); add(x); add(y); break;
    case OrderKind::Summon: add(unit); add(slot); add(x); add(y); add(sacrifice); break;
    case OrderKind::Return: add(unit); break;
    case OrderKind::Use: add(unit); add(x); add(y); break;
    // clang-format on
    default: break;
  }
  return line;
}

std::optional<Order> Order::parse(std::string_view line, std::string& error) {
  std::istringstream words{std::string(line)};
  std::string word;
  // Runs of whitespace are skipped. An empty line leaves word empty, which matches no keyword.
  words >> word;
  Order o;
  bool known = false;
  for (const auto& [k, w] : kWords)
    if (w == word) {
      o.kind = k;
      known = true;
    }
  if (!known) {
    error = "not an order: " + std::string(line);
    return std::nullopt;
  }
  std::vector<i32> n;
  for (std::string v; words >> v;) {
    i32 value = 0;
    // The whole token must parse. "5a", "+5" and values beyond i32 all fail, while a leading '-'
    // is accepted.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size()) {
      error = "not a number: " + v;
      return std::nullopt;
    }
    n.push_back(value);
  }
  // "move 3 4" is refused here, and so is "end 1".
  if (static_cast<int>(n.size()) != numberCount(o.kind)) {
    error = "wrong number of values: " + std::string(line);
    return std::nullopt;
  }
  // The factory functions rebuild the order from the numbers. Kinds without numbers keep the kind
  // set while matching and the default fields.
  switch (o.kind) {
    case OrderKind::Move: o = move(n[0], n[1], n[2]); break;
    case OrderKind::Skill: o = useSkill(n[0], n[1], n[2], n[3]); break;
    case OrderKind::Summon: o = summon(n[0], n[1], n[2], n[3], n[4]); break;
    case OrderKind::Return: o = returnHome(n[0]); break;
    case OrderKind::Use: o = useAbility(n[0], n[1], n[2]); break;
    default: break;
  }
  return o;
}

std::string refusal(Battle& b, const Order& o) {
  // The busy test comes first, so even Undo is turned away while a rule runs.
  if (b.busy > 0) return "a rule is still running";
  if (o.kind == OrderKind::Undo) return {};  // Commands knows whether there is a move to take back
  if (b.battleResult != Running) return "the battle is over";
  switch (o.kind) {
    case OrderKind::EndPhase:
    // Ending the phase and surrendering need no acting unit.
    case OrderKind::Surrender: return {};
    case OrderKind::Move:
      if (auto e = actingUnit(b, o.unit); !e.empty()) return e;
      return checkMove(b, o);
    case OrderKind::Skill:
      if (auto e = actingUnit(b, o.unit); !e.empty()) return e;
      return checkSkill(b, o);
    case OrderKind::Summon:
      if (auto e = actingUnit(b, o.unit); !e.empty()) return e;
      return checkSummon(b, o);
    case OrderKind::Return:
      if (auto e = actingUnit(b, o.unit); !e.empty()) return e;
      if (!b.canReturn(o.unit)) return unitName(o.unit) + " cannot return";
      // Return leaves only this selection behind, since it needs no target cell.
      b.selectUnit(o.unit);
      return {};
    case OrderKind::Use:
      if (auto e = actingUnit(b, o.unit); !e.empty()) return e;
      return checkUse(b, o);
    default: return {};
  }
}

Commands::Position Commands::take() const {
  // The snapshot copies the whole state plus the turn and phase bookkeeping.
  return {b_.s, b_.phaseTeam, b_.firstTeam, b_.turn, b_.battleResult, b_.pickMode, b_.pickCommand, b_.endHandled};
}

void Commands::putBack(const Position& p) {
  b_.s = p.state;
  b_.phaseTeam = p.phaseTeam;
  b_.firstTeam = p.firstTeam;
  b_.turn = p.turn;
  b_.battleResult = p.battleResult;
  b_.pickMode = p.pickMode;
  b_.pickCommand = p.pickCommand;
  b_.endHandled = p.endHandled;
  // resolving and onLiveRecords are not part of a Position, so after a restore they are always 0.
  b_.resolving = 0;
  b_.onLiveRecords = 0;
}

void Commands::newBattle() {
  // Clearing the undo snapshot keeps Undo from restoring a position from another battle.
  log_.clear();
  undo_.reset();
}

std::string Commands::give(const Order& order) {
  if (order.kind == OrderKind::Undo) {
    if (b_.busy > 0) return "a rule is still running";
    if (!undo_) return "there is no move to take back";
    putBack(*undo_);
    // Only one step can be taken back. A second Undo finds undo_ empty and is refused.
    undo_.reset();
    log_.push_back(order);
    b_.view->SE(Sound::Cancel);
    b_.view->MapPaint();
    b_.view->miniMapPaint();
    b_.view->sidePanels();
    return {};
  }

  // The checks compute reaches and selections; a refused order must not
  // leave even those behind.
  Position before = take();
  if (std::string why = refusal(b_, order); !why.empty()) {
    putBack(before);
    return why;
  }

  try {
    run(order);
  } catch (const BattleAborted&) {
    // An aborted run restores the position before the order, drops the undo step, and does not log
    // the order.
    putBack(before);
    undo_.reset();
    throw;
  }
  log_.push_back(order);
  // Any other accepted order clears the snapshot, so Undo never reaches back across a skill,
  // summon or phase change.
  if (order.kind == OrderKind::Move && b_.battleResult == Running) undo_ = std::move(before);
  else undo_.reset();
  return {};
}

void Commands::run(const Order& order) {
  // While busy is raised, both refusal and the Undo branch of give turn away any order given
  // during the run.
  FlagScope<int> running(b_.busy, b_.busy + 1);
  // The view's controls are disabled around the rule and enabled again after it.
  auto confirmed = [&](void (Battle::*rule)()) {
    b_.view->SE(Sound::Confirm);
    b_.pickMode = 0;
    b_.pickCommand = 0;
    b_.view->EnabledCheck(false);
    (b_.*rule)();
    b_.view->EnabledCheck(true);
  };
  switch (order.kind) {
    case OrderKind::Move: confirmed(&Battle::moveA); break;
    case OrderKind::Skill: confirmed(&Battle::skillA); break;
    case OrderKind::Summon: confirmed(&Battle::summonA); break;
    case OrderKind::Return: confirmed(&Battle::kikanA); break;
    case OrderKind::Use: confirmed(&Battle::useA); break;
    case OrderKind::EndPhase:
      b_.view->SE(Sound::Confirm);
      b_.view->EnabledCheck(false);
      // The controls are not enabled again here. Tchange enables them itself once the phase
      // returns to team 1.
      b_.Tchange();
      break;
    case OrderKind::Surrender: b_.surrender(); break;
    case OrderKind::Undo: break;
  }
}

}  // namespace sorvane
