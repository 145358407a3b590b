// Which commands the menu offers a unit, and whether a chosen skill or usable
// ability target holds something to act on. The window builds the menu from
// these answers; the rules here are the whole of what may be chosen.
#include "data/ability_ids.h"
#include "data/tables/skill_rows.h"
#include "rules/battle.h"

namespace sorvane {

namespace {

// Skill categories.

// Usable-ability target kinds: what some cell of the area must hold.
constexpr i32 kAnyCell = 0, kEmptyCell = 1, kUnitCell = 2, kOwnMasterCell = 3, kGolemCell = 4;

bool validUnit(int u) { return u >= 0 && u < kUnitCount; }

// An on-field unit holding [完全操作] whose master is u takes u's moves and skills.
bool underFullControl(const Battle& b, int u) {
  const int last = b.s.lastUnit < kUnitCount ? b.s.lastUnit : kUnitCount - 1;
  for (int j = 0; j <= last; ++j) {
    const Tkst& servant = b.d.k[j];
    if (Battle::onField(servant) && servant.Master == u && b.has(servant, ability::FullControl)) return true;
  }
  return false;
}

// A petrified or sleeping unit does nothing, and one whose servant holds
// [完全操作] leaves its moves and skills to it.
Blocked stateBlocks(const Battle& b, int u, bool control) {
  const Tkst& unit = b.d.k[u];
  if (unit.Stone > 0) return Blocked::Stone;
  if (unit.Sleep > 0) return Blocked::Asleep;
  if (control && underFullControl(b, u)) return Blocked::Controlled;
  return Blocked::No;
}

}  // namespace

Blocked Battle::moveBlocked(int u) const {
  if (!validUnit(u)) return Blocked::EmptySlot;
  const Tkst& unit = d.k[u];
  if (const Blocked why = stateBlocks(*this, u, true); why != Blocked::No) return why;
  if (unit.Immobile > 0) return Blocked::Immobile;
  return unit.MoveN >= 1 ? Blocked::No : Blocked::MovedAlready;
}

Blocked Battle::skillsBlocked(int u) const {
  if (!validUnit(u)) return Blocked::EmptySlot;
  const Tkst& unit = d.k[u];
  if (const Blocked why = stateBlocks(*this, u, true); why != Blocked::No) return why;
  if (unit.SkillSeal > 0) return Blocked::SkillSeal;
  return unit.SkillN >= 1 ? Blocked::No : Blocked::SkillsSpent;
}

Blocked Battle::skillBlocked(int u, int slot) const {
  if (!validUnit(u)) return Blocked::EmptySlot;
  const Tkst& unit = d.k[u];
  if (slot < 0 || static_cast<std::size_t>(slot) >= unit.W.size()) return Blocked::EmptySlot;
  const i32 id = unit.W[slot];
  if (id <= 0 || id >= kSkillCount) return Blocked::EmptySlot;
  // A master cannot spend its last SP; any other unit may, and dies paying.
  if (unit.Kind == KindMaster && skill(id).Cost >= unit.SP) return Blocked::MasterSp;
  return Blocked::No;
}

Blocked Battle::summonBlocked(int master) const {
  if (!validUnit(master) || d.k[master].Kind != KindMaster) return Blocked::EmptySlot;
  const Tkst& unit = d.k[master];
  if (const Blocked why = stateBlocks(*this, master, false); why != Blocked::No) return why;
  if (unit.SummonSeal > 0) return Blocked::SummonSeal;
  return unit.SummonN >= 1 ? Blocked::No : Blocked::SummonsSpent;
}

bool Battle::canReturn(int u) const { return validUnit(u) && d.k[u].Kind != KindMaster; }

Blocked Battle::specialBlocked(int u) const {
  if (!validUnit(u) || d.k[u].TU == 0) return Blocked::EmptySlot;
  const Tkst& unit = d.k[u];
  if (const Blocked why = stateBlocks(*this, u, false); why != Blocked::No) return why;
  if (unit.SpecialN < 1) return Blocked::SpecialSpent;
  return unit.TUN >= 1 ? Blocked::No : Blocked::NoUsesLeft;
}

bool Battle::skillTargetAccepted() const {
  if (s.selSkill < 0 || s.selSkill >= kSkillCount) return false;
  const Twst& w = skill(s.selSkill);
  const Grid<i32>& cells = resolving ? s.unitAtW : s.unitAt;
  switch (w.Cat) {
    case skill_rows::CatUnits:
      for (int x = 0; x <= s.maxX; ++x)
        for (int y = 0; y <= s.maxY; ++y)
          if (!s.areaPath[x][y].empty() && validUnit(cells[x][y]) && targetRulePasses(w.Target, cells[x][y]))
            return true;
      return false;
    case skill_rows::CatFamiliar:
      for (int x = 0; x <= s.maxX; ++x)
        for (int y = 0; y <= s.maxY; ++y)
          if (!s.areaPath[x][y].empty() && cells[x][y] == -1) return true;
      return false;
    case skill_rows::CatTerrain:
    case skill_rows::CatWeather:
    case skill_rows::CatSwap: return true;
    default: return false;  // no category: nothing to resolve
  }
}

bool Battle::specialTargetAccepted() const {
  if (s.selSpecial < 0 || s.selSpecial >= kSpecialCount) return false;
  const i32 kind = d.specials[s.selSpecial].TargetKind;
  if (kind == kAnyCell) return true;
  const Tkst* user = validUnit(s.selUnit) ? &d.k[s.selUnit] : nullptr;
  for (int x = 0; x <= s.maxX; ++x)
    for (int y = 0; y <= s.maxY; ++y) {
      if (s.areaPath[x][y].empty()) continue;
      const i32 u = s.unitAt[x][y];
      const bool unitHere = validUnit(u) && onField(d.k[u]);
      switch (kind) {
        case kEmptyCell:
          if (u == -1) return true;
          break;
        case kUnitCell:
          if (unitHere) return true;
          break;
        case kOwnMasterCell:
          if (unitHere && user && u == user->Master) return true;
          break;
        case kGolemCell:
          if (unitHere && user && d.k[u].Team == user->Team && isGolem(d.k[u].Type)) return true;
          break;
        default: return false;
      }
    }
  return false;
}

}  // namespace sorvane
