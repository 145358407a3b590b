/*
 * Computes one 64-bit FNV-1a hash over the whole game state, so two states can be compared by a
 * single number. stateHash feeds the hasher in a fixed order: both unit arrays, the catalogue's
 * per-creature progress, the flag lists, the 23 record counters, the open lists, every cell of
 * fourteen named grids, actValue, the scalars from describeState and the RNG state. Most values go
 * in as text with a separator after each one. Reordering any of these steps, or the field order of
 * describeUnit or describeState, changes every hash.
 */
#include "state_hash.h"

#include <string>

#include "lab_parse.h"
#include "state_fields.h"
#include "unit_fields.h"

namespace sorvane::lab {

namespace {

class Fnv1a {
 public:
  // Each byte is XORed in and then multiplied by the FNV prime. The closing separator byte marks
  // where one value ends.
  void add(std::string_view text) {
    for (unsigned char c : text) {
      hash_ ^= c;
      hash_ *= 1099511628211ULL;
    }
    hash_ ^= 0xFF;  // separator, so "ab"+"c" differs from "a"+"bc"
    hash_ *= 1099511628211ULL;
  }
  // Numbers are hashed as their decimal text, so -5 feeds the bytes '-' and '5' followed by the
  // separator.
  void add(i32 value) { add(std::to_string(value)); }
  // Four bytes, low byte first, without a separator: for long runs of numbers.
  void addRaw(i32 value) {
    // The conversion to unsigned keeps the two's complement bits, so -1 feeds four 0xFF bytes and
    // 1 feeds 1, 0, 0, 0.
    auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
      hash_ ^= (u >> shift) & 0xFF;
      hash_ *= 1099511628211ULL;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  // The 64-bit FNV offset basis. Every hash starts here.
  std::uint64_t hash_ = 14695981039346656037ULL;
};

// Only the values are hashed, not the names, in describeUnit's order. Adding or reordering a unit
// field therefore changes the hash.
void addUnits(Fnv1a& h, const std::array<Tkst, kUnitCount>& units) {
  for (const Tkst& unit : units)
    for (const auto& [name, value] : describeUnit(unit)) h.add(value);
}

}  // namespace

std::uint64_t stateHash(const Tsyori& state) {
  Fnv1a h;
  // state.D must point to valid data; it is dereferenced without a check.
  const Tdeta& d = *state.D;
  addUnits(h, d.k);
  addUnits(h, d.kw);
  // The player's progress carried by the catalogue.
  for (const Tcst& c : d.creatures) {
    h.add(c.Lv);
    h.add(c.Exp);
    h.add(joinList(c.SkL.begin(), c.SkL.end()));
    h.add(joinList(c.AbL.begin(), c.AbL.end()));
  }
  for (const auto* flags : {&d.defeated, &d.acquired, &d.reservedFlags, &d.summoned})
    h.add(joinList(flags->begin(), flags->end()));
  const RecordCounters& r = d.records;
  // The counters are listed explicitly, in the records' own order. Each one is hashed as decimal
  // text.
  for (i32 counter : {r.recBattles,
                      r.recEventBattles,
                      r.recFreeBattles,
                      r.recWins,
                      r.recLosses,
                      r.recDraws,
                      r.recMoves,
                      r.recSkills,
                      r.recSummons,
                      r.recReturns,
                      r.recSteps,
                      r.recDamageDealt,
                      r.recDamageTaken,
                      r.recHealed,
                      r.recOwnMasterDeaths,
                      r.recOwnCreatureDeaths,
                      r.recOwnFamiliarDeaths,
                      r.recEnemyMasterDeaths,
                      r.recEnemyCreatureDeaths,
                      r.recEnemyFamiliarDeaths,
                      r.recReserved,
                      r.recMaxDamage,
                      r.recMaxKills})
    h.add(counter);
  h.add(joinList(d.jobOpen.begin(), d.jobOpen.end()));
  h.add(joinList(d.charOpen.begin(), d.charOpen.end()));
  h.add(d.extraOpen);

  // Each grid is read through gridCell with x in the outer loop, giving kMapW × kMapH cells per
  // grid, each hashed as text.
  for (const char* grid : {"terrain", "unitAt", "unitAtW", "zoc1", "zoc2", "warpZone", "reachPath", "areaPath",
                           "reachLeft", "reachTurns", "posValue", "reachMark", "rangeMark", "threatMark"}) {
    std::string cell;
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y) {
        gridCell(state, grid, x, y, cell);
        h.add(cell);
      }
  }
  // actValue is a long run of numbers, so each value is hashed as four raw bytes with no
  // separator.
  for (i32 v : state.actValue.all()) h.addRaw(v);

  for (const auto& [name, value] : describeState(state)) h.add(value);
  // The RNG state goes in last, so two states that differ only in their future random draws still
  // hash differently.
  h.add(std::to_string(state.rng.state()));
  return h.value();
}

}  // namespace sorvane::lab
