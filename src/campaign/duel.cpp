/*
 * Plays a series of mirrored duels between the rules' opponent and the stronger one on a borrowed
 * battle state, then puts that state back. playDuels first keeps a copy of the player's party and
 * the stage fields. For each battle it sets up a free battle, copies one side onto the other with
 * copySide, mirrors the terrain with mirrorMap, and runs turns until there is a result or the turn
 * limit is hit. Each battle's position hashes are folded into one run hash.
 */
#include "campaign/duel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ai/auto_battle.h"
#include "ai/opponent.h"
#include "ai/strong_opponent.h"

namespace sorvane {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr i32 kAnyFreeBattle = 100;  // a free battle sets up the field; side 1 is then replaced

// The units of side `from` copied onto side `to`, each unit's own master
// moved with it; the other side keeps only its master's cell.
void copySide(Tsyori& s, int from, int to) {
  Tdeta& d = *s.D;
  // Each side owns kSideSize consecutive unit slots. The strict `> dst` test skips slot dst, the
  // side's master, so only that unit's cell survives the clearing.
  const int src = from * kSideSize, dst = to * kSideSize;
  // The target side's team and commander setting are read before the copy and stamped onto every
  // copied unit, so the units fight for the side they land on.
  const i32 team = d.k[dst].Team;
  const byte commander = d.k[dst].AI.Auto;
  for (int x = 0; x <= s.maxX; ++x)
    for (int y = 0; y <= s.maxY; ++y)
      if (s.unitAt[x][y] > dst && s.unitAt[x][y] < dst + kSideSize) s.unitAt[x][y] = -1;
  for (int i = 0; i < kSideSize; ++i) {
    Tkst u = d.k[src + i];
    u.Team = team;
    u.AI.Auto = commander;
    // A Master index inside the source block moves by the same offset as the unit. For example, a
    // unit whose master sits at src + 0 gets dst + 0.
    if (u.Master >= src && u.Master < src + kSideSize) u.Master += dst - src;
    d.k[dst + i] = u;
  }
}

}  // namespace

void mirrorMap(Tsyori& s) {
  for (int x = 0; x <= s.maxX; ++x)
    for (int y = 0; y <= s.maxY; ++y) {
      // Cells are ordered by x * (maxY + 1) + y, and only the earlier cell of each pair copies
      // onto its mirror, so each pair is written once and a centre cell that is its own mirror is
      // left alone. With maxX = maxY = 9, cell (0,0) at 0 copies onto (9,9) at 99.
      const int mx = s.maxX - x, my = s.maxY - y;
      if (x * (s.maxY + 1) + y < mx * (s.maxY + 1) + my) s.terrain[mx][my] = s.terrain[x][y];
    }
}

DuelRun playDuels(Battle& b, const DuelOptions& o) {
  DuelRun run;
  run.hash = kFnvOffset;
  Tsyori& s = b.s;
  Tdeta& d = *s.D;
  // The party is copied once, so every battle starts from the same units whatever the previous
  // battle did to them.
  const std::array<Tkst, kLastCreatureSlot + 1> party = [&] {
    std::array<Tkst, kLastCreatureSlot + 1> p;
    std::copy_n(d.k.begin(), p.size(), p.begin());
    return p;
  }();
  const i32 storyStage = s.storyStage, stageNo = s.stageNo, mapNo = s.mapNo;
  const byte storyBattle = s.storyBattle;

  // The opponent phase is kept here and written back at the end, so the duels leave the battle's
  // opponent setting as they found it.
  OpponentPhase before = b.opponentPhase;
  std::shared_ptr<Opponent> op = installOpponent(b);
  op->everyUnit = true;
  // Runs after every unit's turn and only adds up the count; the message text is dropped.
  op->afterUnit = [&](int) {
    std::string what;
    run.violations += ruleViolations(b, what);
  };

  for (int i = 0; i < o.count; ++i) {
    std::copy(party.begin(), party.end(), d.k.begin());
    // Integer division by 4 makes four consecutive battles share a seed, so one map and party
    // serve all four side and first-move combinations below.
    s.rng.Seed(o.seed + static_cast<std::uint32_t>(i / 4));
    s.storyBattle = 0;
    s.stageNo = o.party >= 0 ? o.party : kAnyFreeBattle;
    s.mapNo = -1;
    s.StageSetup();
    if (o.party >= 0) {
      copySide(s, 1, 0);
    } else {
      // The player's party with the plain computer settings, as the export
      // writes it: the campaign's cautious master would make every duel a draw.
      for (int i = 0; i <= kLastCreatureSlot; ++i) {
        const byte commander = d.k[i].AI.Auto;
        d.k[i].AI = TAI::defaults();
        d.k[i].AI.Auto = commander;
      }
      copySide(s, 0, 1);
    }
    mirrorMap(s);

    // Over each four battles the strong team goes 1, 2, 1, 2 and the first mover 1, 1, 2, 2.
    // Within one seed the stronger opponent therefore plays each side once moving first and once
    // moving second.
    const i32 strongTeam = 1 + i % 2;
    const i32 first = 1 + (i / 2) % 2;
    // Takes a bitmask of teams: team 1 gives 2, team 2 gives 4.
    op->setStrongTeams(1 << strongTeam);
    op->recordTimes = true;
    op->decisionMs.clear();
    StrongOpponent* strong = op->strongOpponent();
    strong->decisionMs.clear();

    b.startBattle(first);
    std::uint64_t h = positionHash(b, kFnvOffset);
    while (b.battleResult == Running && b.turn < o.maxTurns) {
      b.Tchange();
      h = positionHash(b, h);
    }
    ++run.battles;
    // Won counts as team 1's win and Lost as team 2's. Any other result, including a battle cut
    // off at maxTurns, counts as a draw.
    const i32 winner = b.battleResult == Won ? 1 : b.battleResult == Lost ? 2 : 0;
    if (winner == 0) ++run.draws;
    else if (winner == strongTeam) ++run.strongWon;
    else ++run.normalWon;
    run.strongMs.insert(run.strongMs.end(), strong->decisionMs.begin(), strong->decisionMs.end());
    // One FNV-1a step per battle, so both each battle's positions and the order of battles change
    // the run hash.
    run.hash = (run.hash ^ h) * 1099511628211ULL;
  }
  // Read once after the loop, so this is the opponent's total over the whole run.
  run.refusals = op->strongRefusals();

  std::copy(party.begin(), party.end(), d.k.begin());
  s.storyStage = storyStage;
  s.stageNo = stageNo;
  s.mapNo = mapNo;
  s.storyBattle = storyBattle;
  b.opponentPhase = before;
  return run;
}

}  // namespace sorvane
