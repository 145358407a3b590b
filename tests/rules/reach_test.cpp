// Reach and area floods: the worked cases of movement, summoning, skill and
// usable-ability reach, and a word-for-word recursive reference that the
// fast flood must match path for path on random boards.
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "data/ability_ids.h"

namespace sorvane::testing {
namespace {

// Checks that Battle's reach and area floods fill reachPath, reachLeft, reachTurns and areaPath as
// expected, first on hand-built boards and then against Reference on random boards. Reference
// floods the same way again: each public method clears its Floods with start(), sets kind, budget
// and selfOK, and then recurses through calls() and step(), whose pruning and recording switch on
// kind. ReachTest places plain units and resets one skill entry. RandomBoards draws whole
// battlefields from a seeded generator, and its tests compare the three grids cell by cell after
// running both floods on the same selection.
constexpr i32 kScratchSkill = 1;

// ---------------------------------------------------------------------------
// The reference: the flood exactly as the rules word it, with std::string
// paths, a recursive step and every cost and zone worked out on the spot.
// Slow and plain on purpose.
struct Floods {
  // One string per cell: the digits of the steps taken, '1' to '4' as indexes into kDx/kDy, or "0"
  // for a cell marked without a walk. An empty string means the cell was not reached.
  Grid<std::string> path;
  // left holds the budget remaining after entering the cell; start() sets it to -1 everywhere so
  // unreached cells read -1. turns holds the counter that step() uses to break ties between equal
  // budgets.
  Grid<i32> left{}, turns{};
};

class Reference {
 public:
  // Keeps references to the battle and to its s and d, and only reads them; every result goes into
  // g, which each call returns by value.
  explicit Reference(Battle& battle) : b(battle), s(battle.s), d(battle.d) {}

  // With SpaceControl there is no walk at all: every empty cell with nonzero terrain gets "0", and
  // left and turns keep their start() values. The mover's own cell is occupied, so it is never
  // offered.
  Floods moveReach() {
    start();
    kind = Kind::Move;
    mover = &d.k[s.selUnit];
    if (b.has(*mover, ability::SpaceControl)) {
      for (int x = 0; x < kMapW; ++x)
        for (int y = 0; y < kMapH; ++y)
          if (s.unitAt[x][y] == -1 && s.terrain[x][y] != 0) g.path[x][y].assign(1, '0');
      return g;
    }
    // A positive reachMode replaces the unit's own total, and either is capped at 18: Mov 40 gives
    // 18, reachMode 30 gives 18, reachMode 2 gives 2. A negative total, such as Mov 0 with MovB
    // -1, makes every first step fail the r - e >= 0 test.
    i32 budget = s.reachMode >= 1 ? s.reachMode : mover->Mov + mover->MovB + mover->MovP;
    if (budget > 18) budget = 18;
    run(s.selX, s.selY, budget);
    return g;
  }

  Floods summonReach() {
    start();
    kind = Kind::Summon;
    const Tkst& m = d.k[s.selUnit];
    const i32 radius[] = {4, 2, 3, 2};
    // The radius is indexed by SH, which randomBoard keeps in 0..3. Only SH 1 on one of the four
    // corners (x 0 or 17, y 0 or 13) gains one, so 2 becomes 3.
    i32 budget = radius[m.SH];
    if (m.SH == 1 && (s.selX == 0 || s.selX == 17) && (s.selY == 0 || s.selY == 13)) budget += 1;
    run(s.selX, s.selY, budget);
    return g;
  }

  // The order of the modifiers matters because later ones test the running budget. With Range 1,
  // Effect 16 and HP 39 of 40, the first modifier adds 5 - 195/40 = 1 and gives 2. Only then does
  // SkillRangeUp see more than 1 and add 2, for 4.
  Floods skillReach() {
    start();
    const Tkst& u = d.k[s.selUnit];
    const Twst& w = d.skills[s.selSkill];
    i32 budget = w.Range;
    // Integer division: HP 20 of 40 adds 5 - 100/40 = 3, and HP 1 of 40 adds 5 - 0 = 5. HP equal
    // to HPMax adds nothing.
    if (w.Effect == 16) budget += 5 - (u.HP * 5) / u.HPMax;
    if (b.has(u, ability::SkillRangeUp) && budget > 1) budget += 2;
    if (u.Elem == 2 && s.weather == 2 && w.Elem == 2 && budget > 0) budget += 2;
    // The bonus grid is chosen by team: team 1 reads zokuseiti1 and any other team reads
    // zokuseiti2.
    const i32 field = u.Team == 1 ? s.zokuseiti1 : s.zokuseiti2;
    if (field == 19 && u.Elem == 6 && budget > 1) budget += 1;
    if (field == 20 && u.Elem == 6 && budget > 1) budget += 2;
    selfOK = w.SelfOK != 0;
    kind = w.Line == 1 ? Kind::Line : w.Line == 2 ? Kind::Sight : Kind::Spread;
    // The start cell always holds the budget so it can be read back (the range tests read it), but
    // it gets a path only when the skill may target its user.
    g.left[s.selX][s.selY] = budget;
    if (selfOK) g.path[s.selX][s.selY].assign(1, '0');
    calls(s.selX, s.selY, budget);
    return g;
  }

  // Cells are measured from the target. The target keeps the full area value in left, and
  // neighbours are flooded with one less, so Area 3 spreads two steps: 1 + 4 + 8 = 13 cells. With
  // Area 1 the next step has r - e = -1, so only the target is marked.
  Floods skillArea() {
    start();
    const Tkst& u = d.k[s.selUnit];
    const Twst& w = d.skills[s.selSkill];
    i32 a = w.Area;
    // 99 marks every cell "0" and leaves left at -1, before any modifier is applied.
    if (a == 99) {
      for (auto& column : g.path)
        for (auto& p : column) p.assign(1, '0');
      return g;
    }
    if (b.has(u, ability::SkillAreaUp) && a > 1) a += 1;
    const i32 field = u.Team == 1 ? s.zokuseiti1 : s.zokuseiti2;
    if (field == 20 && u.Elem == 6 && a > 1) a += 1;
    // A zone-based area overrides both bonuses above: ZOC 2 gives 3 whatever they added.
    if (w.ZocArea) a = u.ZOC + 1;
    g.path[s.tgtX][s.tgtY].assign(1, '0');
    g.left[s.tgtX][s.tgtY] = a;
    a -= 1;
    if (w.Line == 1) {
      kind = Kind::AreaLine;
      const int dx = s.tgtX - s.selX, dy = s.tgtY - s.selY;
      // A line area only extends when the target is next to the user, and then it runs on away
      // from the user. At any other distance, or off the map edge, the target stands alone.
      if (std::abs(dx) + std::abs(dy) == 1) {
        // Maps the offset to the kDx/kDy index: dy -1 gives 1, dx +1 gives 2, dy +1 gives 3 and dx
        // -1 gives 4.
        const int dir = dy == -1 ? 1 : dx == 1 ? 2 : dy == 1 ? 3 : 4;
        step(s.tgtX + kDx[dir], s.tgtY + kDy[dir], std::string(1, char('0' + dir)), dir, 0, a);
      }
    } else {
      kind = Kind::Area;
      calls(s.tgtX, s.tgtY, a);
    }
    return g;
  }

  // The same spread as a skill range, but with the ability's Range taken as it is, with no
  // modifiers.
  Floods specialReach() {
    start();
    const Thst& h = d.specials[s.selSpecial];
    kind = Kind::Spread;
    selfOK = h.SelfOK != 0;
    g.left[s.selX][s.selY] = h.Range;
    if (selfOK) g.path[s.selX][s.selY].assign(1, '0');
    calls(s.selX, s.selY, h.Range);
    return g;
  }

  // Like skillArea without modifiers or line shapes: 99 marks every cell, and any other value
  // floods Area - 1 steps from spTgtX/spTgtY.
  Floods specialArea() {
    start();
    const Thst& h = d.specials[s.selSpecial];
    if (h.Area == 99) {
      for (auto& column : g.path)
        for (auto& p : column) p.assign(1, '0');
      return g;
    }
    kind = Kind::Area;
    g.path[s.spTgtX][s.spTgtY].assign(1, '0');
    g.left[s.spTgtX][s.spTgtY] = h.Area;
    calls(s.spTgtX, s.spTgtY, h.Area - 1);
    return g;
  }

  // Zones as the rules describe them: is (x, y) inside a zone of a team's unit?
  bool inZone(int team, int x, int y) const {
    // Scans every cell, so (x, y) may lie off the map; the random test probes from -5 to 22 and -5
    // to 18.
    for (int ux = 0; ux < kMapW; ++ux)
      for (int uy = 0; uy < kMapH; ++uy) {
        const i32 u = s.unitAt[ux][uy];
        if (u < 0 || d.k[u].State != 1 || d.k[u].Team != team) continue;
        // The zone is clamped to 0..5 rings of Manhattan distance: ZOC 9 still reaches only 5
        // away, and ZOC 0 covers only the unit's own cell.
        const int rings = std::min(std::max(d.k[u].ZOC, 0), 5);
        if (std::abs(ux - x) + std::abs(uy - y) <= rings) return true;
      }
    return false;
  }

  // Reads mover, so it must follow moveReach, which is the only method that sets it. It walks
  // indexes 0..lastUnit whether or not they stand on the map, and counts only units in State 1 of
  // a team other than the mover's.
  bool lostForest() const {
    for (int i = 0; i <= s.lastUnit; ++i)
      if (d.k[i].State == 1 && d.k[i].Team != mover->Team && b.has(d.k[i], ability::LostForest)) return true;
    return false;
  }

 private:
  enum class Kind { Move, Summon, Spread, Line, Sight, Area, AreaLine };
  // Index 0 is no move. 1 decreases y, 2 increases x, 3 increases y and 4 decreases x. The reverse
  // table in step() and the dir mapping in skillArea depend on this order.
  static constexpr int kDx[5] = {0, 0, 1, 0, -1};
  static constexpr int kDy[5] = {0, -1, 0, 1, 0};

  // Every public method reuses g, so without this reset, paths from an earlier flood would survive
  // as false "better" tests and stray marks.
  void start() {
    g = Floods{};
    fillGrid(g.left, i32{-1});
  }
  void run(int x, int y, i32 budget) {
    g.left[x][y] = budget;
    calls(x, y, budget);
  }
  // Each of the four first steps carries a one-digit path and counter 0. The caller decides
  // whether the origin itself is marked.
  void calls(int x, int y, i32 budget) {
    for (int n = 1; n <= 4; ++n) step(x + kDx[n], y + kDy[n], std::string(1, char('0' + n)), n, 0, budget);
  }

  bool inMap(int x, int y) const { return x >= 0 && x < kMapW && y >= 0 && y < kMapH; }
  bool flying(const Tkst& u) const { return u.Flight > 0 && u.Gravity == 0; }

  bool warpZone(int x, int y) const {
    for (int ux = 0; ux < kMapW; ++ux)
      for (int uy = 0; uy < kMapH; ++uy) {
        const i32 u = s.unitAt[ux][uy];
        if (u >= 0 && b.has(d.k[u], ability::SpaceWarp) && std::abs(ux - x) + std::abs(uy - y) <= d.k[u].ZOC)
          return true;
      }
    return false;
  }

  // Starts at 1 and becomes 2 when the terrain code is in the mover's element row of costTwo,
  // which is indexed by Elem 0..6. Each later rule overrides the ones before it, so the order
  // decides the result.
  i32 moveCost(int x, int y) const {
    static const std::vector<std::vector<i32>> costTwo = {{5, 7, 9, 13}, {7, 9, 13},    {7, 9, 13}, {5, 9, 13},
                                                          {5, 7, 13},    {5, 7, 9, 13}, {5, 7, 9}};
    const i32 code = s.terrain[x][y];
    i32 e = 1;
    for (i32 c : costTwo[mover->Elem])
      if (c == code) e = 2;
    if (mover->Elem == 5 && code == 11) e = 0;
    // Lost forest adds to the element cost: a unit whose row holds 7 pays 3 there, so Mov 3
    // reaches only one cell. Erosion, on the next line, resets this to 1.
    if (lostForest() && code == 7) e += 1;
    if (b.has(*mover, ability::Erosion)) e = 1;
    if (b.has(*mover, ability::PowerSwim) && (code == 12 || code == 13)) e = 0;
    // A warp zone counts units in any state and of either team, and uses their ZOC unclamped.
    // Flying and WarpMove below still force the cost back to 1.
    if (warpZone(x, y)) e = 0;
    if (flying(*mover)) e = 1;
    if (b.has(*mover, ability::WarpMove)) e = 1;
    return e;
  }

  // Cells within one column and one row of the user, diagonals included, are always visible.
  // Otherwise the walk goes along the longer axis, and the other coordinate is rounded half up,
  // checking only the cells strictly between the two ends. With equal distances it walks along y.
  // From (2, 5) to (6, 5) it checks (3, 5), (4, 5) and (5, 5), so a unit on (4, 5) hides (5, 5)
  // and (6, 5) but not its own cell.
  bool sightClear(int cx, int cy) const {
    const int dx = std::abs(cx - s.selX), dy = std::abs(cy - s.selY);
    if (dx <= 1 && dy <= 1) return true;
    const int sx = cx > s.selX ? 1 : -1, sy = cy > s.selY ? 1 : -1;
    auto blocked = [&](int x, int y) {
      const i32 u = s.unitAt[x][y];
      return u >= 0 && d.k[u].State == 1;
    };
    if (dy < dx) {
      for (int f = 1; f <= dx - 1; ++f)
        if (blocked(s.selX + sx * f, s.selY + sy * int(std::trunc(double(f) * dy / dx + 0.5)))) return false;
    } else {
      for (int f = 1; f <= dy - 1; ++f)
        if (blocked(s.selX + sx * int(std::trunc(double(f) * dx / dy + 0.5)), s.selY + sy * f)) return false;
    }
    return true;
  }

  // Tries to enter (x, y). p is the path including this step, dir is the direction just taken, t
  // is the tie counter, and r is the budget before paying this cell's cost e.
  void step(int x, int y, const std::string& p, int dir, int t, i32 r) {
    i32 e = 1;
    i32 occupant = -1;
    if (kind == Kind::Move) {
      // p already counts this step, so a move path has at most 15 steps, or 18 while reachMode is
      // positive. A mover that pays nothing still stops after 15 cells.
      if (p.size() > (s.reachMode > 0 ? 18u : 15u)) return;
      // Outside the map or on terrain 0 the move flood stops, fliers included. The other kinds
      // only stop at the map edge.
      if (!inMap(x, y) || s.terrain[x][y] == 0) return;
      occupant = s.unitAt[x][y];
      // Fliers and warpers pass anyone. Others pass empty cells, and allies that lack Obstacle.
      const bool passes = flying(*mover) || b.has(*mover, ability::WarpMove) || occupant == -1 ||
                          (d.k[occupant].Team == mover->Team && !b.has(d.k[occupant], ability::Obstacle));
      if (!passes) return;
      e = moveCost(x, y);
    } else if (!inMap(x, y)) {
      return;
    }

    if (kind == Kind::Line) {
      // A line never turns back onto itself, so it skips the better test and only needs one more
      // point.
      if (r - 1 < 0) return;
    } else {
      // Takes a cell if it is new, leaves more budget, or leaves the same budget with a smaller
      // counter. The comparisons are strict, so on a full tie the path found first stays.
      const bool better = g.path[x][y].empty() || g.left[x][y] < r - e || (g.left[x][y] == r - e && g.turns[x][y] > t);
      if (!better || r - e < 0) return;
    }

    const bool isStart = x == s.selX && y == s.selY;
    bool records = true, continues = true;
    switch (kind) {
      case Kind::Move: {
        // An occupied cell is walked through but never becomes a destination. A cell inside an
        // enemy zone is recorded but not expanded, so the mover stops on the zone's edge.
        records = occupant == -1;
        const int enemyTeam = mover->Team == 1 ? 2 : 1;
        continues = flying(*mover) || b.has(*mover, ability::IgnoreZoc) || b.has(*mover, ability::WarpMove) ||
                    !inZone(enemyTeam, x, y);
        break;
      }
      // Records only empty, passable cells, yet keeps flooding through walls and units, so summons
      // can land behind them.
      case Kind::Summon: records = s.unitAt[x][y] == -1 && s.terrain[x][y] != 0; break;
      // The origin reached again by a loop is neither marked nor used to spread further unless the
      // user may target itself.
      case Kind::Spread: records = continues = !isStart || selfOK; break;
      case Kind::Sight: records = continues = (!isStart || selfOK) && sightClear(x, y); break;
      // Line, Area and AreaLine mark and expand every cell on the map.
      default: break;
    }
    if (records) {
      g.path[x][y] = p;
      // Straight ranges keep no numbers: their cells stay at left -1 and turns 0.
      if (kind != Kind::Line) {
        g.left[x][y] = r - e;
        g.turns[x][y] = t;
      }
    }
    if (!continues) return;
    // Straight kinds carry the direction on and raise the counter on every step.
    if (kind == Kind::Line || kind == Kind::AreaLine) {
      step(x + kDx[dir], y + kDy[dir], p + char('0' + dir), dir, t + 1, r - e);
      return;
    }
    // Stepping straight back is skipped. A turn costs nothing extra; it only changes which counter
    // the later branches carry.
    const int reverse[5] = {0, 3, 4, 1, 2};
    for (int n = 1; n <= 4; ++n) {
      if (n == reverse[dir]) continue;
      // t stays raised for the directions tried after the straight one in this loop, which is why
      // "12" reaches (6, 4) with counter 1 and loses to "21".
      if (n == dir) ++t;
      step(x + kDx[n], y + kDy[n], p + char('0' + n), n, t, r - e);
    }
  }

  Battle& b;
  Tsyori& s;
  Tdeta& d;
  Kind kind = Kind::Move;
  // Set only by moveReach; moveCost, lostForest and the Move branch of step read it.
  const Tkst* mover = nullptr;
  // Not cleared by start(), but it is read only for Spread and Sight, and both skillReach and
  // specialReach set it before flooding.
  bool selfOK = false;
  Floods g;
};

// ---------------------------------------------------------------------------

class ReachTest : public BattleFixture {
 protected:
  // A plain test unit on (x, y): element, movement, no abilities, no zone.
  Tkst& unit(int i, int x, int y, i32 elem = 0, i32 mov = 3) {
    // Team follows the index: below 16 is team 1, and 16 or more is team 2.
    Tkst& u = put(i, 25, 10, x, y);
    u.Team = i < 16 ? 1 : 2;
    u.Elem = elem;
    u.Mov = mov;
    u.MovB = u.MovP = 0;
    u.ZOC = 0;
    u.Flight = u.Gravity = 0;
    abilities(i, {});
    return u;
  }
  void select(int i) { battle.selectUnit(i); }
  // A cell counts as reached or in the area exactly when its path string is non-empty.
  bool reach(int x, int y) const { return !state.reachPath[x][y].empty(); }
  bool inArea(int x, int y) const { return !state.areaPath[x][y].empty(); }
  int count(const Grid<std::string>& g) const {
    int n = 0;
    for (auto& column : g)
      for (auto& p : column) n += !p.empty();
    return n;
  }
  // Terrain 0 everywhere except row y, a corridor.
  void corridor(int y, i32 code = 1) {
    fillGrid(state.terrain, i32{0});
    for (int x = 0; x < kMapW; ++x) state.terrain[x][y] = code;
  }
  // Rewrites skill entry kScratchSkill to a one-cell spread with no modifiers and selects it. It
  // returns the entry so each test can change only the fields it checks.
  Twst& scratchSkill() {
    Twst& w = state.D->skills[kScratchSkill];
    w.Range = 1;
    w.SelfOK = 0;
    w.Area = 1;
    w.ZocArea = 0;
    w.Line = 0;
    w.Effect = 0;
    w.Elem = 0;
    w.Cat = 1;
    state.selSkill = kScratchSkill;
    return w;
  }
};

// --- moveReach ---------------------------------------------------------------

TEST_F(ReachTest, EnemyZoneStopsTheMoverOnItsEdgeUnlessItIgnoresZones) {
  // The mover starts at (2, 5) with 3 points. (3, 5) costs 1; (4, 5) lies in the enemy's ring and
  // is recorded but not left. With IgnoreZoc, "222" reaches (5, 5) with 0 left.
  corridor(5);
  state.terrain[4][4] = 1;
  unit(1, 2, 5, 0, 3);
  unit(17, 4, 4).ZOC = 1;  // its zone covers (4, 5) of the corridor
  select(1);
  battle.moveReach();
  EXPECT_TRUE(reach(3, 5));
  EXPECT_TRUE(reach(4, 5));
  EXPECT_FALSE(reach(5, 5));

  abilities(1, {ability::IgnoreZoc});
  battle.moveReach();
  EXPECT_TRUE(reach(5, 5));
  EXPECT_EQ(state.reachPath[5][5], "222");
}

TEST_F(ReachTest, ZonesMarkAtMostFiveRingsAndZeroOnlyTheCell) {
  // ZOC 9 is clamped to 5, so (13, 7) at distance 5 and (11, 9) at 3 + 2 are covered, while (14,
  // 7) is not.
  unit(1, 8, 7).ZOC = 9;
  unit(17, 2, 2).ZOC = 0;
  select(1);
  battle.moveReach();
  EXPECT_EQ(state.zoc1(8 + 5, 7), 1);
  EXPECT_EQ(state.zoc1(8 + 6, 7), 0);
  EXPECT_EQ(state.zoc1(8 + 3, 7 + 2), 1);
  EXPECT_EQ(state.zoc2(2, 2), 1);
  EXPECT_EQ(state.zoc2(3, 2), 0);
  EXPECT_EQ(state.zoc2(8, 7), 0);
}

TEST_F(ReachTest, ThunderCrossesCrystalForFree) {
  corridor(5, 11);  // クリスタル
  // Free steps keep the budget at 1, so the 15-step path limit is what stops the flood. Fire pays
  // 1 per cell and gets one step.
  unit(1, 0, 5, Thunder, 1);
  select(1);
  battle.moveReach();
  EXPECT_TRUE(reach(15, 5));  // 15 steps, nothing spent
  EXPECT_EQ(state.reachLeft[15][5], 1);
  EXPECT_FALSE(reach(16, 5));  // a 16th step is never taken

  k(1).Elem = Fire;
  battle.moveReach();
  EXPECT_TRUE(reach(1, 5));
  EXPECT_FALSE(reach(2, 5));
}

TEST_F(ReachTest, PathLimitIsFifteenStepsOrEighteenWhileSearching) {
  corridor(5, 11);
  unit(1, 0, 5, Thunder, 4);
  select(1);
  battle.moveReach();
  EXPECT_TRUE(reach(15, 5));
  EXPECT_FALSE(reach(16, 5));

  state.reachMode = 4;
  battle.moveReach();
  EXPECT_TRUE(reach(17, 5));  // 17 steps, within 18
}

TEST_F(ReachTest, MovementIsCappedAtEighteen) {
  // 40 and reachMode 30 are both capped to 18. reachMode 2 leaves (0, 3), three steps away, out of
  // reach.
  unit(1, 0, 0, 0, 40);
  select(1);
  battle.moveReach();
  EXPECT_EQ(state.reachLeft[0][0], 18);
  state.reachMode = 30;
  battle.moveReach();
  EXPECT_EQ(state.reachLeft[0][0], 18);
  state.reachMode = 2;
  battle.moveReach();
  EXPECT_EQ(state.reachLeft[0][0], 2);
  EXPECT_FALSE(reach(0, 3));
}

TEST_F(ReachTest, StrongSwimmerCrossesRiverAndSeaForFree) {
  corridor(5, 13);  // 海 costs a fire unit 2
  // With 2 points, a cost of 2 allows one cell; PowerSwim makes every cell free, so the 15-step
  // limit ends the walk with 2 left.
  unit(1, 0, 5, Fire, 2);
  select(1);
  battle.moveReach();
  EXPECT_TRUE(reach(1, 5));
  EXPECT_FALSE(reach(2, 5));

  abilities(1, {ability::PowerSwim});
  battle.moveReach();
  EXPECT_TRUE(reach(15, 5));
  EXPECT_EQ(state.reachLeft[15][5], 2);
}

TEST_F(ReachTest, ErosionPaysOneEvenInForestOfTheLostForest) {
  corridor(5, 7);  // 森
  // Cost 2 + 1 = 3 against Mov 3 allows one cell. Erosion pays 1 each, reaching (3, 5) with 0
  // left.
  unit(1, 0, 5, None, 3);
  unit(17, 10, 0);
  abilities(17, {ability::LostForest});
  state.terrain[10][0] = 1;
  select(1);
  battle.moveReach();
  EXPECT_EQ(state.lostForest, 1);
  EXPECT_TRUE(reach(1, 5));  // 2 + 1
  EXPECT_FALSE(reach(2, 5));

  abilities(1, {ability::Erosion});
  battle.moveReach();
  EXPECT_TRUE(reach(3, 5));
  EXPECT_EQ(state.reachLeft[3][5], 0);
}

TEST_F(ReachTest, LostForestOnlyCountsOnFieldUnitsOfTheOtherTeam) {
  unit(1, 0, 5);
  // Unit 2 is on the mover's team and unit 17 is not in State 1, so neither enables lost forest.
  unit(2, 5, 5);
  abilities(2, {ability::LostForest});  // an ally's does not count
  unit(17, 9, 9).State = BeingSummoned;
  abilities(17, {ability::LostForest});
  select(1);
  battle.moveReach();
  EXPECT_EQ(state.lostForest, 0);
}

TEST_F(ReachTest, AlliesArePassedButAreNoDestination) {
  corridor(5);
  // The ally on (3, 5) costs 1 and is not marked, so (4, 5) is reached by "22".
  unit(1, 2, 5, 0, 3);
  unit(2, 3, 5);
  select(1);
  battle.moveReach();
  EXPECT_FALSE(reach(3, 5));
  EXPECT_TRUE(reach(4, 5));
  EXPECT_EQ(state.reachPath[4][5], "22");

  abilities(2, {ability::Obstacle});
  battle.moveReach();
  EXPECT_FALSE(reach(4, 5));
}

TEST_F(ReachTest, EnemiesBlockExceptFliersAndWarpers) {
  corridor(5);
  unit(1, 2, 5, 0, 3);
  unit(17, 3, 5);
  select(1);
  battle.moveReach();
  EXPECT_FALSE(reach(4, 5));

  k(1).Flight = 1;
  battle.moveReach();
  EXPECT_TRUE(reach(4, 5));
  k(1).Gravity = 1;  // gravity grounds a flier
  battle.moveReach();
  EXPECT_FALSE(reach(4, 5));

  k(1).Flight = k(1).Gravity = 0;
  abilities(1, {ability::WarpMove});
  battle.moveReach();
  EXPECT_TRUE(reach(4, 5));
}

TEST_F(ReachTest, ImpassableTerrainIsNeverEntered) {
  // The flier pays 1 per cell and must go around the hole, for example "1223", which is four steps
  // of its five.
  unit(1, 2, 5, 0, 5);
  state.terrain[3][5] = 0;
  k(1).Flight = 1;
  select(1);
  battle.moveReach();
  EXPECT_FALSE(reach(3, 5));
  EXPECT_EQ(state.reachPath[4][5].size(), 4u);  // around the hole
}

TEST_F(ReachTest, SpaceDistortionMakesItsZoneFree) {
  // Terrain 9 is in the element-0 row, so it costs 2. From (0, 5) with 1 point, (1, 5) on terrain
  // 1 takes the point.
  corridor(5, 9);  // 岩山: 2 for a unit of no element
  state.terrain[1][5] = 1;
  unit(1, 0, 5, None, 1);
  unit(2, 3, 4).ZOC = 2;  // an ally: its warp zone covers (2..4, 5), its zone stops nobody of its team
  state.terrain[3][4] = 1;
  select(1);
  battle.moveReach();
  EXPECT_TRUE(reach(1, 5));
  EXPECT_FALSE(reach(2, 5));

  abilities(2, {ability::SpaceWarp});
  battle.moveReach();
  // The warp zone covers cells within distance 2 of (3, 4). From (2, 5) to (4, 5) the cells are
  // free, and (5, 5) at distance 3 costs 2 again.
  EXPECT_EQ(state.warpZone[2][5], 1);
  EXPECT_EQ(state.warpZone[1][5], 0);
  EXPECT_EQ(state.warpZone[3][6], 1);
  EXPECT_TRUE(reach(4, 5));
  EXPECT_EQ(state.reachLeft[4][5], 0);
  EXPECT_FALSE(reach(5, 5));

  k(2).State = BeingSummoned;  // any state distorts space
  battle.moveReach();
  EXPECT_TRUE(reach(4, 5));
}

TEST_F(ReachTest, SpaceControlOffersEveryEmptyPassableCell) {
  unit(1, 2, 5, 0, 0);
  unit(17, 9, 9);
  state.terrain[4][4] = 0;
  abilities(1, {ability::SpaceControl});
  select(1);
  battle.moveReach();
  // Three cells are left out: the hole at (4, 4), the enemy's cell and the mover's own cell.
  EXPECT_EQ(state.reachPath[17][13], "0");
  EXPECT_FALSE(reach(4, 4));
  EXPECT_FALSE(reach(9, 9));
  EXPECT_FALSE(reach(2, 5));
  EXPECT_EQ(count(state.reachPath), kMapW * kMapH - 3);
}

TEST_F(ReachTest, EqualBudgetsKeepTheSmallerCounter) {
  unit(1, 5, 5, 0, 2);
  select(1);
  battle.moveReach();
  // (6, 4): "12" is found first with counter 1 (up raised it before the turn
  // right), then "21" arrives with counter 0 and the same points, and wins.
  EXPECT_EQ(state.reachPath[6][4], "21");
  EXPECT_EQ(state.reachTurns[6][4], 0);
  // straight on: "22" has counter 1, the start cell holds the budget
  EXPECT_EQ(state.reachPath[7][5], "22");
  EXPECT_EQ(state.reachTurns[7][5], 1);
  EXPECT_EQ(state.reachLeft[5][5], 2);
  EXPECT_EQ(state.reachLeft[7][5], 0);
  // (8, 5) is three cells from the start, past the 2-point budget, so it keeps the -1 that start()
  // wrote.
  EXPECT_EQ(state.reachLeft[8][5], -1);
}

// --- summonReach -------------------------------------------------------------

TEST_F(ReachTest, ChantSummonsFourAwayBehindEnemiesButNeverOntoImpassableCells) {
  // Chant gives radius 4 from (8, 7). Summoning ignores the wall at x 9 and the enemy on (7, 7),
  // but marks neither blocked cell.
  Tkst& master = put(0, masterEntry(0, Mage), 10, 8, 7);
  master.SH = Chant;
  for (int y = 0; y < kMapH; ++y) state.terrain[9][y] = 0;  // a wall
  unit(17, 7, 7);
  state.terrain[12][7] = 0;
  select(0);
  battle.summonReach();
  EXPECT_TRUE(reach(11, 7));   // behind the wall
  EXPECT_TRUE(reach(5, 7));    // behind the enemy
  EXPECT_FALSE(reach(12, 7));  // impassable
  EXPECT_FALSE(reach(9, 6));
  EXPECT_FALSE(reach(7, 7));  // occupied
  EXPECT_FALSE(reach(8, 7));
  // (13, 7) is five cells away, one past the radius; (8, 3) is exactly four away.
  EXPECT_FALSE(reach(13, 7));  // 5 away
  EXPECT_TRUE(reach(8, 3));
}

struct RadiusCase {
  i32 sh;
  int x, y;
  int radius;
};

TEST_F(ReachTest, SummonRadiusFollowsTheMethodAndMagicStoneCorners) {
  const RadiusCase cases[] = {
      {Chant, 8, 7, 4},      {MagicStone, 8, 7, 2},   {MagicCircle, 8, 7, 3}, {Sacrifice, 8, 7, 2},
      {MagicStone, 0, 0, 3}, {MagicStone, 17, 13, 3}, {MagicStone, 0, 13, 3}, {MagicStone, 17, 0, 3},
      {MagicStone, 0, 5, 2}, {Chant, 0, 0, 4},
  };
  for (const RadiusCase& c : cases) {
    // Clearing the map each round keeps the previous master's cell from staying occupied.
    fillGrid(state.unitAt, i32{-1});
    put(0, masterEntry(0, Mage), 10, c.x, c.y).SH = c.sh;
    select(0);
    battle.summonReach();
    int farthest = 0;
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (reach(x, y)) farthest = std::max(farthest, std::abs(x - c.x) + std::abs(y - c.y));
    EXPECT_EQ(farthest, c.radius) << "SH " << c.sh << " at " << c.x << "," << c.y;
  }
}

// --- skillReach and skillArea -------------------------------------------------

TEST_F(ReachTest, SpreadRangeLeavesOutTheUserUnlessItMayTargetItself) {
  unit(1, 5, 5);
  Twst& w = scratchSkill();
  w.Range = 2;
  select(1);
  battle.skillReach();
  // Range 2 makes a diamond of 4 + 8 = 12 cells around the user; with SelfOK the user's own cell
  // makes 13.
  EXPECT_EQ(count(state.reachPath), 12);
  EXPECT_FALSE(reach(5, 5));
  w.SelfOK = 1;
  battle.skillReach();
  EXPECT_EQ(count(state.reachPath), 13);
  EXPECT_EQ(state.reachPath[5][5], "0");
}

TEST_F(ReachTest, StraightRangeGoesOnlyAlongTheFourLinesAndKeepsNoNumbers) {
  unit(1, 5, 5);
  unit(17, 5, 4);  // units do not stop a line
  Twst& w = scratchSkill();
  w.Range = 3;
  w.Line = 1;
  select(1);
  battle.skillReach();
  // Three cells along each of the four lines make 12. The enemy on (5, 4) does not stop the line
  // upward.
  EXPECT_EQ(count(state.reachPath), 12);
  EXPECT_EQ(state.reachPath[5][2], "111");
  EXPECT_FALSE(reach(6, 4));
  EXPECT_EQ(state.reachLeft[5][2], -1);
  EXPECT_EQ(state.reachLeft[5][5], 3);
}

struct RangeCase {
  const char* what;
  i32 range;
  i32 effect;
  int hp, hpMax;
  i32 userElem, weather, skillElem, field;
  bool rangeUp;
  int expected;
};

TEST_F(ReachTest, RangeModifiersApplyInOrder) {
  const RangeCase cases[] = {
      {"plain", 2, 0, 10, 10, 0, Sunny, 0, 0, false, 2},
      {"desperation at full HP", 1, 16, 40, 40, 0, Sunny, 0, 0, false, 1},
      {"desperation at half HP", 1, 16, 20, 40, 0, Sunny, 0, 0, false, 1 + 5 - 2},
      {"desperation at 1 HP", 1, 16, 1, 40, 0, Sunny, 0, 0, false, 1 + 5},
      {"range up needs more than 1", 1, 0, 10, 10, 0, Sunny, 0, 0, true, 1},
      {"range up", 2, 0, 10, 10, 0, Sunny, 0, 0, true, 4},
      {"range up after desperation", 1, 16, 39, 40, 0, Sunny, 0, 0, true, 1 + 1 + 2},
      {"blizzard for ice", 1, 0, 10, 10, Ice, Blizzard, Ice, 0, false, 3},
      {"blizzard needs an ice skill", 1, 0, 10, 10, Ice, Blizzard, 0, 0, false, 1},
      {"blizzard needs range", 0, 0, 10, 10, Ice, Blizzard, Ice, 0, false, 0},
      {"water 4", 2, 0, 10, 10, Water, Sunny, 0, 19, false, 3},
      {"water 5", 2, 0, 10, 10, Water, Sunny, 0, 20, false, 4},
      {"water 5 needs more than 1", 1, 0, 10, 10, Water, Sunny, 0, 20, false, 1},
      {"water field for fire", 2, 0, 10, 10, Fire, Sunny, 0, 20, false, 2},
  };
  // Each case reads the budget from reachLeft at the user's cell, which skillReach always writes.
  for (const RangeCase& c : cases) {
    fillGrid(state.unitAt, i32{-1});
    Tkst& u = unit(1, 8, 7, c.userElem);
    u.HP = c.hp;
    u.HPMax = c.hpMax;
    if (c.rangeUp) abilities(1, {ability::SkillRangeUp});
    Twst& w = scratchSkill();
    w.Range = c.range;
    w.Effect = c.effect;
    w.Elem = c.skillElem;
    state.weather = c.weather;
    state.zokuseiti1 = c.field;
    select(1);
    battle.skillReach();
    EXPECT_EQ(state.reachLeft[8][7], c.expected) << c.what;
  }
}

TEST_F(ReachTest, LineOfSightIsBlockedBehindAUnitButNotOnIt) {
  unit(1, 2, 5);
  unit(17, 4, 5);
  Twst& w = scratchSkill();
  w.Range = 5;
  w.Line = 2;
  select(1);
  battle.skillReach();
  // The blocker's own cell is the end of the walk and is never checked, so only the cells behind
  // it are hidden.
  EXPECT_TRUE(reach(4, 5));   // the blocker's own cell
  EXPECT_FALSE(reach(5, 5));  // behind it
  EXPECT_FALSE(reach(6, 5));
  EXPECT_TRUE(reach(5, 6));  // beside the line
  EXPECT_TRUE(reach(3, 6));  // within one row and column: no test

  k(17).State = BeingSummoned;  // only units on the field block
  battle.skillReach();
  EXPECT_TRUE(reach(5, 5));
}

TEST_F(ReachTest, LineOfSightRoundsHalfUp) {
  // From (0, 0) to (4, 2) the walk visits (1, 1), (2, 1), (3, 2):
  // f = 1 gives trunc(2 / 4 + 0.5) = 1, not 0.
  unit(1, 0, 0);
  unit(17, 1, 0);
  EXPECT_TRUE(battle.lineOfSightClear(0, 0, 4, 2));
  fillGrid(state.unitAt, i32{-1});
  state.unitAt[0][0] = 1;
  state.unitAt[1][1] = 17;
  EXPECT_FALSE(battle.lineOfSightClear(0, 0, 4, 2));
  EXPECT_TRUE(battle.lineOfSightClear(0, 0, 1, 1));
  // Along y when the distances are equal or y is longer.
  fillGrid(state.unitAt, i32{-1});
  state.unitAt[2][2] = 17;
  EXPECT_FALSE(battle.lineOfSightClear(0, 0, 3, 3));
  EXPECT_FALSE(battle.lineOfSightClear(3, 3, 0, 0));
  EXPECT_TRUE(battle.lineOfSightClear(0, 0, 2, 2));

  int cx = -1, cy = -1;
  // Expected to give the last cell of the walk before the target: (3, 2) on the way to (4, 2), (6,
  // 3) on the way to (6, 2), and the start when the target is adjacent.
  battle.lastCellBefore(0, 0, 4, 2, cx, cy);
  EXPECT_EQ(cx, 3);
  EXPECT_EQ(cy, 2);
  battle.lastCellBefore(6, 6, 6, 2, cx, cy);
  EXPECT_EQ(cx, 6);
  EXPECT_EQ(cy, 3);
  battle.lastCellBefore(6, 6, 7, 6, cx, cy);  // next to it: the start itself
  EXPECT_EQ(cx, 6);
  EXPECT_EQ(cy, 6);
}

TEST_F(ReachTest, AreaThreeCoversThirteenCellsAndAreaOneTheTarget) {
  unit(1, 5, 5);
  Twst& w = scratchSkill();
  w.Range = 4;
  w.Area = 3;
  select(1);
  battle.skillReach();
  state.tgtX = 8;
  state.tgtY = 5;
  battle.skillArea();
  // A target at (8, 5) with Area 3 covers every cell within two steps. Its left of 3 shows that
  // the area flood writes reachLeft while reachPath keeps the range.
  EXPECT_EQ(count(state.areaPath), 13);
  EXPECT_EQ(state.areaPath[8][5], "0");
  EXPECT_EQ(state.reachLeft[8][5], 3);
  EXPECT_TRUE(inArea(10, 5));
  EXPECT_TRUE(inArea(9, 6));
  EXPECT_FALSE(inArea(11, 5));
  EXPECT_FALSE(reach(5, 5));  // the range stays
  EXPECT_TRUE(reach(9, 5));

  w.Area = 1;
  battle.skillArea();
  EXPECT_EQ(count(state.areaPath), 1);

  w.Area = 99;
  battle.skillArea();
  EXPECT_EQ(count(state.areaPath), kMapW * kMapH);
}

TEST_F(ReachTest, LineAreaGoesOnAwayFromTheUserOnlyFromTheNextCell) {
  unit(1, 5, 5);
  Twst& w = scratchSkill();
  w.Line = 1;
  w.Range = 3;
  w.Area = 3;
  select(1);
  battle.skillReach();
  state.tgtX = 6;
  state.tgtY = 5;
  battle.skillArea();
  // The target (6, 5) lies to the right, so the line continues with 2 points: (7, 5) "2" and (8,
  // 5) "22", three cells in all.
  EXPECT_EQ(count(state.areaPath), 3);
  EXPECT_EQ(state.areaPath[7][5], "2");
  EXPECT_EQ(state.areaPath[8][5], "22");

  state.tgtX = 5;
  state.tgtY = 4;
  battle.skillArea();
  EXPECT_EQ(state.areaPath[5][2], "11");
  EXPECT_FALSE(inArea(5, 1));

  state.tgtX = 7;  // two cells away: the target alone
  state.tgtY = 5;
  battle.skillArea();
  EXPECT_EQ(count(state.areaPath), 1);

  // From (1, 5) to (0, 5) the direction is 4, and the next cell, (-1, 5), is off the map.
  state.tgtX = 0;  // at the edge the line ends with the map
  state.tgtY = 5;
  state.selX = 1;
  battle.skillArea();
  EXPECT_EQ(count(state.areaPath), 1);
}

struct AreaCase {
  const char* what;
  i32 area;
  bool areaUp;
  i32 elem, field;
  i32 zocArea, zoc;
  int expected;  // the area value the target cell holds
};

TEST_F(ReachTest, AreaModifiersApplyInOrder) {
  const AreaCase cases[] = {
      {"plain", 2, false, 0, 0, 0, 0, 2},
      {"area up", 2, true, 0, 0, 0, 0, 3},
      {"area up needs more than 1", 1, true, 0, 0, 0, 0, 1},
      {"water 5", 2, false, Water, 20, 0, 0, 3},
      {"water 4 gives no area", 2, false, Water, 19, 0, 0, 2},
      {"both", 3, true, Water, 20, 0, 0, 5},
      {"zoc area replaces", 3, true, Water, 20, 1, 2, 3},
      {"zoc area 0", 1, false, 0, 0, 1, 0, 1},
  };
  for (const AreaCase& c : cases) {
    fillGrid(state.unitAt, i32{-1});
    Tkst& u = unit(1, 8, 7, c.elem);
    u.ZOC = c.zoc;
    if (c.areaUp) abilities(1, {ability::SkillAreaUp});
    Twst& w = scratchSkill();
    w.Area = c.area;
    w.ZocArea = c.zocArea;
    state.zokuseiti1 = c.field;
    select(1);
    state.tgtX = 8;
    state.tgtY = 6;
    battle.skillArea();
    // The target holds the final area value, and the area is the diamond of radius one less: 3
    // gives 13 cells.
    EXPECT_EQ(state.reachLeft[8][6], c.expected) << c.what;
    int n = 0, a = c.expected;
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y) n += std::abs(x - 8) + std::abs(y - 6) <= a - 1;
    EXPECT_EQ(count(state.areaPath), n) << c.what;
  }
}

// --- specialReach and specialArea ----------------------------------------------

TEST_F(ReachTest, UsableAbilityRangeAndArea) {
  unit(1, 5, 5);
  select(1);
  state.selSpecial = 2;  // ■癒しの風: range 6, self, area 1
  battle.specialReach();
  EXPECT_EQ(state.reachPath[5][5], "0");
  EXPECT_TRUE(reach(11, 5));
  EXPECT_FALSE(reach(12, 5));
  state.spTgtX = 7;
  state.spTgtY = 5;
  battle.specialArea();
  EXPECT_EQ(count(state.areaPath), 1);

  state.selSpecial = 1;  // ■癒しのオーラ: range 0, self, area 3
  battle.specialReach();
  EXPECT_EQ(count(state.reachPath), 1);
  state.spTgtX = 5;
  state.spTgtY = 5;
  battle.specialArea();
  EXPECT_EQ(count(state.areaPath), 13);

  state.selSpecial = 6;  // area 99
  battle.specialArea();
  EXPECT_EQ(count(state.areaPath), kMapW * kMapH);

  state.selSpecial = 7;  // range 2, not self
  battle.specialReach();
  EXPECT_FALSE(reach(5, 5));
  EXPECT_EQ(count(state.reachPath), 12);
}

// --- The fast flood against the reference ----------------------------------------

class RandomBoards : public ReachTest {
 protected:
  // A fixed seed gives the same boards on every run, so a failing round can be rerun.
  std::mt19937 rng{20240601};
  int pick(int n) { return int(rng() % unsigned(n)); }

  // A random battlefield: mostly plains, up to twelve units of both teams with
  // random elements, movement, zones, flight and movement abilities.
  std::vector<int> randomBoard() {
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y) state.terrain[x][y] = pick(10) < 6 ? 1 : pick(14);
    fillGrid(state.unitAt, i32{-1});
    for (Tkst& u : state.D->k) u = Tkst{};
    const i32 pool[] = {ability::IgnoreZoc,   ability::WarpMove,    ability::PowerSwim, ability::Obstacle,
                        ability::LostForest,  ability::Erosion,     ability::SpaceWarp, ability::SkillRangeUp,
                        ability::SkillAreaUp, ability::SpaceControl};
    std::vector<int> placed;
    // Attempts that pick a used index or an occupied cell are skipped, but the first attempt
    // always succeeds on the cleared board. placed is therefore never empty, which the tests need
    // when they pick from it.
    const int n = 1 + pick(12);
    for (int i = 0; i < n; ++i) {
      // Team 1 draws indexes 1..15 and team 2 draws 16..31, matching the team rule in unit().
      const int index = pick(2) ? 1 + pick(15) : 16 + pick(16);
      if (std::find(placed.begin(), placed.end(), index) != placed.end()) continue;
      int x = pick(kMapW), y = pick(kMapH);
      if (state.unitAt[x][y] != -1) continue;
      Tkst& u = k(index);
      u.Type = 25;
      u.Team = index < 16 ? 1 : 2;
      u.Kind = KindCreature;
      u.State = pick(8) ? OnField : BeingSummoned;
      u.Elem = pick(7);
      u.Mov = pick(10);
      // Bonus and penalty each lie in -1..1, so a total can go negative.
      u.MovB = pick(3) - 1;
      u.MovP = pick(3) - 1;
      u.ZOC = pick(7);
      u.Flight = pick(10) == 0;
      u.Gravity = pick(20) == 0;
      u.HPMax = 10 + pick(50);
      // HP lies in 1..HPMax, so the Effect 16 term never divides by zero.
      u.HP = 1 + pick(u.HPMax);
      u.SH = pick(4);
      std::vector<i32> held;
      for (i32 id : pool)
        if (pick(12) == 0 && held.size() < 4 && !(id == ability::SpaceControl && pick(3))) held.push_back(id);
      u.TN = {};
      for (std::size_t t = 0; t < held.size(); ++t) u.TN[t] = held[t];
      u.TNS = state.D->buildTNS(u.TN);
      state.unitAt[x][y] = index;
      placed.push_back(index);
    }
    state.weather = pick(8);
    const i32 fields[] = {0, 0, 19, 20, 14};
    state.zokuseiti1 = fields[pick(5)];
    state.zokuseiti2 = fields[pick(5)];
    // Three rounds in five use the unit's own movement. The rest use a reachMode of 1..20, which
    // also exercises the 18 cap and the 18-step limit.
    state.reachMode = pick(5) < 3 ? 0 : 1 + pick(20);
    return placed;
  }

  // The numbers are always read from reachLeft and reachTurns, because area floods write those
  // grids too. Each assertion ends the comparison at the first differing cell and labels it.
  void expectSame(const Floods& want, const Grid<std::string>& path, const std::string& what) {
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y) {
        ASSERT_EQ(path[x][y], want.path[x][y]) << what << " path at " << x << "," << y;
        ASSERT_EQ(state.reachLeft[x][y], want.left[x][y]) << what << " left at " << x << "," << y;
        ASSERT_EQ(state.reachTurns[x][y], want.turns[x][y]) << what << " turns at " << x << "," << y;
      }
  }
};

TEST_F(RandomBoards, MoveReachMatchesTheReference) {
  Reference ref(battle);
  for (int round = 0; round < 300; ++round) {
    std::vector<int> placed = randomBoard();
    battle.selectUnit(placed[pick(int(placed.size()))]);
    Floods want = ref.moveReach();
    battle.moveReach();
    expectSame(want, state.reachPath, "moveReach round " + std::to_string(round));
    // The SpaceControl branch floods nothing, so zones and lostForest are compared only after a
    // normal flood.
    if (battle.has(k(state.selUnit), ability::SpaceControl)) continue;
    EXPECT_EQ(state.lostForest, ref.lostForest() ? 1 : 0);
    for (int x = -5; x <= 22; ++x)
      for (int y = -5; y <= 18; ++y) {
        ASSERT_EQ(state.zoc1(x, y), ref.inZone(1, x, y) ? 1 : 0) << x << "," << y;
        ASSERT_EQ(state.zoc2(x, y), ref.inZone(2, x, y) ? 1 : 0) << x << "," << y;
      }
  }
}

TEST_F(RandomBoards, SummonReachMatchesTheReference) {
  Reference ref(battle);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> placed = randomBoard();
    battle.selectUnit(placed[pick(int(placed.size()))]);
    if (pick(4) == 0) {  // corners matter to magic stones
      // Moves the selected unit to a random corner so that the SH 1 corner bonus comes up often.
      state.unitAt[state.selX][state.selY] = -1;
      state.selX = pick(2) ? 0 : 17;
      state.selY = pick(2) ? 0 : 13;
      state.unitAt[state.selX][state.selY] = state.selUnit;
    }
    Floods want = ref.summonReach();
    battle.summonReach();
    expectSame(want, state.reachPath, "summonReach round " + std::to_string(round));
  }
}

TEST_F(RandomBoards, SkillReachAndAreaMatchTheReference) {
  Reference ref(battle);
  for (int round = 0; round < 400; ++round) {
    std::vector<int> placed = randomBoard();
    battle.selectUnit(placed[pick(int(placed.size()))]);
    Twst& w = scratchSkill();
    w.Range = pick(7);
    w.SelfOK = pick(2);
    w.Area = pick(8) == 0 ? 99 : pick(6);
    w.ZocArea = pick(6) == 0;
    w.Line = pick(3);
    w.Effect = pick(4) == 0 ? 16 : 0;
    w.Elem = pick(7);
    // Now and then a zone so wide that the area's paths outgrow a packed word.
    if (w.ZocArea && pick(3) == 0) k(state.selUnit).ZOC = 30 + pick(20);
    Floods want = ref.skillReach();
    battle.skillReach();
    expectSame(want, state.reachPath, "skillReach round " + std::to_string(round));

    // An area around a targetable cell, or anywhere.
    std::vector<std::pair<int, int>> targets;
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (!state.reachPath[x][y].empty()) targets.emplace_back(x, y);
    // One round in five, or whenever nothing is targetable, the target is any cell, even one
    // outside the range.
    if (targets.empty() || pick(5) == 0) targets.emplace_back(pick(kMapW), pick(kMapH));
    const auto [tx, ty] = targets[pick(int(targets.size()))];
    state.tgtX = tx;
    state.tgtY = ty;
    // skillArea must leave the range paths unchanged, since the range is still shown while the
    // area is chosen.
    const Grid<std::string> rangeBefore = state.reachPath;
    Floods wantArea = ref.skillArea();
    battle.skillArea();
    expectSame(wantArea, state.areaPath, "skillArea round " + std::to_string(round));
    ASSERT_EQ(state.reachPath, rangeBefore);
  }
}

TEST_F(RandomBoards, SpecialReachAndAreaMatchTheReference) {
  Reference ref(battle);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> placed = randomBoard();
    battle.selectUnit(placed[pick(int(placed.size()))]);
    state.selSpecial = pick(kSpecialCount);
    Floods want = ref.specialReach();
    battle.specialReach();
    expectSame(want, state.reachPath, "specialReach round " + std::to_string(round));
    state.spTgtX = pick(kMapW);
    state.spTgtY = pick(kMapH);
    Floods wantArea = ref.specialArea();
    battle.specialArea();
    expectSame(wantArea, state.areaPath, "specialArea round " + std::to_string(round));
  }
}

// Rerunning moveReach after other floods must give the same three grids, so every flood has to
// rewrite everything it reads.
TEST_F(RandomBoards, FloodsAreDeterministicAndLeaveNothingBehind) {
  for (int round = 0; round < 50; ++round) {
    std::vector<int> placed = randomBoard();
    const int mover = placed[pick(int(placed.size()))];
    battle.selectUnit(mover);
    battle.moveReach();
    const Grid<std::string> path = state.reachPath;
    const Grid<i32> left = state.reachLeft, turns = state.reachTurns;
    // Other floods in between must not leak into the next one.
    battle.selectUnit(placed[pick(int(placed.size()))]);
    battle.summonReach();
    scratchSkill().Range = 6;
    battle.skillReach();
    battle.selectUnit(mover);
    battle.moveReach();
    ASSERT_EQ(state.reachPath, path);
    ASSERT_EQ(state.reachLeft, left);
    ASSERT_EQ(state.reachTurns, turns);
  }
}

}  // namespace
}  // namespace sorvane::testing
