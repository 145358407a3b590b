// Where two terrains meet on the battlefield, which one lays a narrow band of
// its own ground over the other's edge, so that a map reads as one landscape
// and not as a chequerboard of squares.
#pragma once

#include <algorithm>
#include <array>

#include "data/terrain.h"

namespace sorvane {

// Lowest first: a terrain draws its edge over every terrain before it in this
// list. Loose and soft ground (snow, ash, sand, grass) spreads over firm or
// wet ground; lava spills over everything. 移動不能 is not in the list: the
// impassable ground keeps its hard edge, so no one mistakes it for a way through.
// clang-format off
inline constexpr std::array kEdgeOrder = {
    terrain::Sea,        // 海: every shore laps over it
    terrain::River,      // 川: runs out into the sea
    terrain::Ice,        // 氷
    terrain::Crag,       // 岩山: stones show through the ground around them
    terrain::Ore,        // 鉱床
    terrain::Crystal,    // クリスタル
    terrain::Plains,     // 平地
    terrain::Sand,       // 砂地
    terrain::Grassland,  // 草原
    terrain::Forest,     // 森: the trees overhang the grass
    terrain::Scorched,   // 焼野原
    terrain::Snowfield,  // 雪原: snow lies over everything but lava
    terrain::Magma,      // マグマ: spills over all and glows into its neighbours
};
// clang-format on

// The place of a terrain in kEdgeOrder, or -1 for ground that never blends.
constexpr int edgeRank(i32 code) {
  const auto* at = std::find(kEdgeOrder.begin(), kEdgeOrder.end(), code);
  return at == kEdgeOrder.end() ? -1 : static_cast<int>(at - kEdgeOrder.begin());
}

// `upper` lays its edge over `lower` where the two meet.
constexpr bool edgeOver(i32 upper, i32 lower) {
  return upper != lower && edgeRank(lower) >= 0 && edgeRank(upper) > edgeRank(lower);
}

// Water shows its shallows and a line of foam where land lies over its edge.
constexpr bool isWater(i32 code) { return code == terrain::River || code == terrain::Sea; }
// Lava lights the ground it spills over.
constexpr bool glows(i32 code) { return code == terrain::Magma; }

}  // namespace sorvane
