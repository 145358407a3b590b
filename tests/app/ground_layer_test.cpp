// The ground of the battlefield: a cell's edge follows its neighbour's terrain
// as it changes, the middle of every cell keeps its own terrain's look, and
// the impassable ground keeps its hard edge.
#include "view/ground_layer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "data/terrain.h"
#include "view/battle_art.h"
#include "view/map_painter.h"

namespace sorvane::testing {
namespace {

class GroundLayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = std::make_unique<BattleArt>(SORVANE_GAME_DIR); }
  static void TearDownTestSuite() { art.reset(); }

  // A field of one terrain with `centre` at (5, 5) and `around` on the eight cells about it.
  static Grid<i32> field(i32 ground, i32 centre, i32 around) {
    Grid<i32> g;
    fillGrid(g, ground);
    for (int x = 4; x <= 6; ++x)
      for (int y = 4; y <= 6; ++y) g[x][y] = around;
    g[5][5] = centre;
    return g;
  }
  // A strip of cell (x, y): its right or left 12 columns, or its middle 20 × 20.
  enum Part { Right, Left, Middle };
  static QImage part(const QImage& cell, Part which) {
    switch (which) {
      case Right: return cell.copy(kCell - 12, 0, 12, kCell);
      case Left: return cell.copy(0, 0, 12, kCell);
      default: return cell.copy(20, 20, 20, 20);
    }
  }

  static std::unique_ptr<BattleArt> art;
};
std::unique_ptr<BattleArt> GroundLayerTest::art;

TEST_F(GroundLayerTest, AnEdgeFollowsItsNeighboursTerrain) {
  GroundLayer ground(*art);
  Grid<i32> g = field(terrain::Grassland, terrain::Grassland, terrain::Grassland);
  const QImage before = ground.cell(g, 5, 5);

  // Snow lies over grass: the side facing it changes, the far side and the middle do not.
  g[6][5] = terrain::Snowfield;
  const QImage snowed = ground.cell(g, 5, 5);
  EXPECT_NE(part(snowed, Right), part(before, Right));
  EXPECT_EQ(part(snowed, Left), part(before, Left));
  EXPECT_EQ(part(snowed, Middle), part(before, Middle));

  // Grass lies over sand, not under it: the cell keeps its own look.
  g[6][5] = terrain::Sand;
  EXPECT_EQ(ground.cell(g, 5, 5), before);

  // After changes here and there the kept picture is the one painted afresh.
  g[6][6] = terrain::Magma;
  g[0][0] = terrain::Sea;
  g[1][0] = terrain::Snowfield;
  ground.picture(g);
  g[6][6] = terrain::Forest;
  EXPECT_EQ(ground.picture(g), GroundLayer(*art).picture(g));
}

TEST_F(GroundLayerTest, TheMiddleOfACellKeepsItsOwnLook) {
  struct Case {
    i32 centre, around;
  };
  const Case cases[] = {
      {terrain::Sea, terrain::Sand},          // a shore with its shallows and foam
      {terrain::Scorched, terrain::Magma},    // lava glowing into burnt ground
      {terrain::Plains, terrain::Snowfield},  // soft ground over firm
      {terrain::Crag, terrain::Grassland},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.centre);
    GroundLayer ground(*art);
    const QImage cell = ground.cell(field(c.centre, c.centre, c.around), 5, 5);
    EXPECT_NE(cell, art->chip(c.centre));
    EXPECT_EQ(part(cell, Middle), part(art->chip(c.centre), Middle));
  }
}

TEST_F(GroundLayerTest, ImpassableGroundKeepsItsHardEdge) {
  // Amid lava a wall cell looks as it does amid walls, and so does a sea cell walled in.
  GroundLayer ground(*art);
  auto alone = [&](i32 t) { return ground.cell(field(t, t, t), 5, 5); };
  EXPECT_EQ(ground.cell(field(terrain::Magma, terrain::Wall, terrain::Magma), 5, 5), alone(terrain::Wall));
  EXPECT_EQ(ground.cell(field(terrain::Magma, terrain::Sea, terrain::Wall), 5, 5), alone(terrain::Sea));
}

}  // namespace
}  // namespace sorvane::testing
