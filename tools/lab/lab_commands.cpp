// The lab's commands.
#include <cstdio>
#include <ostream>

#include "campaign/new_game.h"
#include "catalogue_fields.h"
#include "data/terrain.h"
#include "lab.h"
#include "lab_parse.h"
#include "state_fields.h"
#include "state_hash.h"
#include "unit_fields.h"

namespace sorvane::lab {

namespace {

// An empty result means the count matches exactly; otherwise the usage text becomes the command's
// error.
std::string needArgs(const std::vector<std::string>& a, std::size_t n, const char* usage) {
  return a.size() == n ? std::string() : std::string("usage: ") + usage;
}

// The limit is exclusive, so a limit of kUnitCount accepts 0 through kUnitCount - 1.
bool parseIndex(const std::string& text, int limit, i32& value) {
  return parseInt(text, value) && value >= 0 && value < limit;
}

// x must be below kMapW and y below kMapH; if either fails, the cell is refused.
bool parseCell(const std::string& xs, const std::string& ys, i32& x, i32& y) {
  return parseIndex(xs, kMapW, x) && parseIndex(ys, kMapH, y);
}

}  // namespace

std::string Lab::cmdSeed(const Args& a) {
  if (auto e = needArgs(a, 1, "seed N"); !e.empty()) return e;
  i32 seed = 0;
  if (!parseInt(a[0], seed)) return "not a number: " + a[0];
  // A negative seed is cast to unsigned, so -1 seeds the same way as 4294967295.
  state_->rng.Seed(static_cast<std::uint32_t>(seed));
  return {};
}

// A fresh game state as a new game has it; the generator carries over so that
// "seed N" before "newgame" holds.
std::string Lab::cmdNewGame(const Args& a) {
  if (auto e = needArgs(a, 0, "newgame"); !e.empty()) return e;
  auto fresh = std::make_unique<Tsyori>();
  // The generator is copied before SetUpNewGame, so any random draws during setup come from the
  // seed set by an earlier "seed N".
  fresh->rng = state_->rng;
  fresh->gameDir = gameDir_;
  SetUpNewGame(*fresh);
  state_ = std::move(fresh);
  // The next battle() call rebuilds both the battle and the command interface over the new state.
  battle_.reset();  // it worked on the old state
  commands_.reset();
  // A replay starts from here: a new game with the generator where it is now.
  char rng[17];
  // The generator state is written as 16 hex digits; the 17th byte holds the terminator.
  std::snprintf(rng, sizeof rng, "%016llx", static_cast<unsigned long long>(state_->rng.state()));
  // The journal is replaced rather than appended to, so orders given before this new game are not
  // replayed.
  journal_.assign({"newgame", std::string("rngstate ") + rng});
  return {};
}

std::string Lab::cmdMap(const Args& a) {
  if (auto e = needArgs(a, 1, "map N"); !e.empty()) return e;
  i32 m = 0;
  if (!parseInt(a[0], m)) return "not a number: " + a[0];
  // The map number is not range-checked here; LoadMap receives it as parsed.
  state_->LoadMap(m);
  return {};
}

std::string Lab::cmdMapLine(const Args&) {
  // The arguments are ignored; the raw rest of the line is passed through as it is.
  state_->LoadMapLine(restOfLine_);
  return {};
}

std::string Lab::cmdTerrain(const Args& a) {
  if (auto e = needArgs(a, 3, "terrain X Y CODE"); !e.empty()) return e;
  i32 x = 0, y = 0, code = 0;
  if (!parseCell(a[0], a[1], x, y)) return "no cell " + a[0] + "," + a[1];
  if (!parseIndex(a[2], kTerrainCount, code)) return "terrain codes are 0..13";
  // The code must be below kTerrainCount.
  state_->terrain[x][y] = code;
  return {};
}

std::string Lab::cmdSet(const Args& a) {
  if (a.size() < 2) return "usage: set I FIELD VALUE";
  i32 i = 0;
  if (!parseIndex(a[0], kUnitCount, i)) return "unit index 0..63: " + a[0];
  // The value is everything after the field name, so names may hold spaces.
  std::string value;
  // The value is everything from the first occurrence of a[2] after the field name. For example,
  // "set 3 name Red Fox" gives "Red Fox". With only two arguments, the value is empty.
  if (a.size() > 2) value = restOfLine_.substr(restOfLine_.find(a[2], restOfLine_.find(a[1]) + a[1].size()));
  return setUnitField(state_->D->k[i], a[1], value, *state_->D);
}

std::string Lab::cmdPlace(const Args& a) {
  if (auto e = needArgs(a, 3, "place I X Y"); !e.empty()) return e;
  i32 i = 0, x = 0, y = 0;
  if (!parseIndex(a[0], kUnitCount, i)) return "unit index 0..63: " + a[0];
  if (!parseCell(a[1], a[2], x, y)) return "no cell " + a[1] + "," + a[2];
  // Every cell holding unit i is cleared first, so the unit occupies a single cell afterwards; any
  // unit already at (x, y) is overwritten in the grid.
  for (auto& column : state_->unitAt)
    for (i32& cell : column)
      if (cell == i) cell = -1;
  state_->unitAt[x][y] = i;
  return {};
}

std::string Lab::cmdGlobal(const Args& a) {
  if (auto e = needArgs(a, 2, "global NAME VALUE"); !e.empty()) return e;
  std::string error;
  // Battle fields are tried first; this call may create the battle. If setBattleField handles the
  // name, its error is returned, and it is empty on success. Otherwise the name is treated as a
  // state field.
  if (setBattleField(battle(), campaign_, a[0], a[1], error)) return error;
  return setStateField(*state_, a[0], a[1]);
}

std::string Lab::cmdPrint(const Args& a) {
  if (a.empty()) return "usage: print unit I | print grid NAME | print state";
  if (a[0] == "unit") return printUnit(a);
  if (a[0] == "grid") return printGrid(a);
  if (a[0] == "state") return a.size() == 1 ? printState() : "usage: print state";
  if (a[0] == "units") return printUnits(a);
  if (a[0] == "battle") return printBattle(a);
  if (a[0] == "progress") return printProgress(a);
  if (a[0] == "records") return printRecords(a);
  if (a[0] == "party") return printParty(a);
  // All four catalogue kinds share printCatalogue, which picks the table from a[0].
  if (a[0] == "skill" || a[0] == "ability" || a[0] == "special" || a[0] == "creature") return printCatalogue(a);
  return "nothing to print called " + a[0];
}

std::string Lab::printUnit(const Args& a) {
  if (auto e = needArgs(a, 2, "print unit I"); !e.empty()) return e;
  i32 i = 0;
  if (!parseIndex(a[1], kUnitCount, i)) return "unit index 0..63: " + a[1];
  for (const auto& [name, value] : describeUnit(state_->D->k[i])) out_ << name << "=" << value << "\n";
  return {};
}

std::string Lab::printGrid(const Args& a) {
  if (auto e = needArgs(a, 2, "print grid NAME"); !e.empty()) return e;
  std::string cell, rows;
  for (int y = 0; y < kMapH; ++y) {
    for (int x = 0; x < kMapW; ++x) {
      // The grid name is checked at every cell, and rows are printed only at the end. An unknown
      // name is therefore reported at the first cell with nothing printed.
      if (!gridCell(*state_, a[1], x, y, cell)) return "no grid called " + a[1];
      rows += cell;
      // Cells on a row are separated by spaces, and each row ends with a newline.
      rows += x + 1 < kMapW ? ' ' : '\n';
    }
  }
  out_ << rows;
  return {};
}

std::string Lab::printState() {
  for (const auto& [name, value] : describeState(*state_)) out_ << name << "=" << value << "\n";
  // The battle part is printed even when no battle exists yet, because battle() builds one.
  for (const auto& [name, value] : describeBattle(battle())) out_ << name << "=" << value << "\n";
  return {};
}

std::string Lab::printCatalogue(const Args& a) {
  if (a.size() != 2) return "usage: print " + a[0] + " ID";
  const Tdeta& d = *state_->D;
  i32 id = 0;
  Fields fields;
  // Each kind checks the ID against its own count. A non-number, an out-of-range ID or a mismatch
  // falls through to "no KIND ID".
  if (a[0] == "skill" && parseIndex(a[1], kSkillCount, id)) fields = describeSkill(d.skills[id]);
  else if (a[0] == "ability" && parseIndex(a[1], kAbilityCount, id)) fields = describeAbility(d.abilities[id]);
  else if (a[0] == "special" && parseIndex(a[1], kSpecialCount, id)) fields = describeSpecial(d.specials[id]);
  else if (a[0] == "creature" && parseIndex(a[1], kCreatureCount, id)) fields = describeCreature(d.creatures[id]);
  else return "no " + a[0] + " " + a[1];
  for (const auto& [name, value] : fields) out_ << name << "=" << value << "\n";
  return {};
}

std::string Lab::cmdHash(const Args& a) {
  if (auto e = needArgs(a, 0, "hash"); !e.empty()) return e;
  char text[17];
  // The state hash is printed as 16 hex digits, in the same form newgame uses for the generator
  // state.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(stateHash(*state_)));
  out_ << text << "\n";
  return {};
}

}  // namespace sorvane::lab
