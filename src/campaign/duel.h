// Mirrored duels: the measure of the stronger opponent. Both sides field the
// same party on a map made the same for both (each cell the mirror image of
// the cell across the centre, as the two masters' start cells are), the
// rules' opponent on one side and the stronger one on the other. Battle by
// battle the stronger opponent changes sides and the side that moves first
// changes too, so that neither the map nor the first move favours it.
#pragma once

#include <cstdint>
#include <vector>

#include "campaign/campaign.h"

namespace sorvane {

struct DuelRun {
  int battles = 0, strongWon = 0, normalWon = 0, draws = 0;  // draws: undecided after the turn limit too
  std::vector<double> strongMs;                              // every decision of the stronger opponent
  int refusals = 0;                                          // its orders the game refused
  int violations = 0;                                        // rule violations seen after every unit's turn
  std::uint64_t hash = 0;                                    // the course of every battle
};

struct DuelOptions {
  std::uint32_t seed = 1;
  int count = 0;
  // A free battle's party (GROUP * 100 + PARTY) on both sides; -1: the
  // player's party as the catalogue holds it.
  i32 party = -1;
  i32 maxTurns = 60;
};

// Plays the duels on the game state of `b` (its battle ends are not run, and
// the player's party is put back afterwards). Battle i uses the map and
// party of seed + i / 4.
DuelRun playDuels(Battle& b, const DuelOptions& options);

// The battle's map made the same for both sides: the half around side 0's
// master is mirrored through the centre onto the other half.
void mirrorMap(Tsyori& s);

}  // namespace sorvane
