// Why a command, or an entry of the command menu, cannot be chosen now. The
// availability queries of Battle are answered from these, so the reason the
// menu gives and the entries it disables never disagree.
#pragma once

namespace sorvane {

enum class Blocked {
  No,
  Stone,         // [石化]: nothing at all
  Asleep,        // [睡眠]: nothing at all
  Controlled,    // a creature holding [完全操作] moves and fights for its master
  Immobile,      // [移動不能]
  SkillSeal,     // [技不能]
  SummonSeal,    // [封魔]
  MovedAlready,  // this phase's moves are spent
  SkillsSpent,   // this phase's skills are spent
  SummonsSpent,  // this phase's summons are spent
  SpecialSpent,  // this phase's usable ability is spent
  NoUsesLeft,    // the usable ability has no uses left in this battle
  EmptySlot,     // no skill, or no creature, in the slot
  MasterSp,      // a master needs more SP than the cost
  Dead,          // the creature has fallen
  AlreadyOut,    // the creature is on the field or on its way
  Capacity,      // the side's summon capacity would run over
  SameType,      // a creature of the same type is already out
};

}  // namespace sorvane
