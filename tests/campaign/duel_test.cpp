// The duel's map is the same for both sides: every cell holds what the cell
// mirrored through the centre holds, whatever map it started from.
#include "campaign/duel.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(DuelMap, EveryCellMatchesItsMirrorAndSideZerosHalfIsKept) {
  Tsyori s;
  s.maxX = kMapW - 1;
  s.maxY = kMapH - 1;
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y) s.terrain[x][y] = (x * 7 + y * 3) % 14;
  const Grid<i32> before = s.terrain;
  mirrorMap(s);
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y) {
      EXPECT_EQ(s.terrain[x][y], s.terrain[s.maxX - x][s.maxY - y]) << x << "," << y;
      if (x < kMapW / 2) {  // side 0's master starts at (2, 2)
        EXPECT_EQ(s.terrain[x][y], before[x][y]) << x << "," << y;
      }
    }
}

}  // namespace
}  // namespace sorvane
