#include "view/ground_layer.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "view/map_painter.h"
#include "view/terrain_edges.h"

namespace sorvane {

namespace {

struct Edge {
  i32 terrain;  // the neighbour's, laid over this cell
  int shape;    // EdgeMasks
};

// Faint lines between the cells: where ground blends across a cell's edge,
// they still show where one cell ends and the next begins.
const QColor kGridLine{0, 0, 0, 34};

constexpr int kSideStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Which wiggle a side of a cell gets: fixed by the cell, but mixed enough
// that a long straight shore does not repeat.
int wiggleOf(int x, int y, int dir) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(dir) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h >> 16) % EdgeMasks::kSideVariants);
}

}  // namespace

const QImage& GroundLayer::picture(const Grid<i32>& terrain) {
  const bool whole = picture_.isNull();
  if (!whole && terrain == painted_) return picture_;
  if (whole) picture_ = QImage(kFieldWidth, kFieldHeight, QImage::Format_ARGB32_Premultiplied);
  // A changed cell changes the edges of the eight around it too.
  Grid<bool> dirty{};
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y)
      if (whole || terrain[x][y] != painted_[x][y])
        for (int cx = std::max(0, x - 1); cx <= std::min(kMapW - 1, x + 1); ++cx)
          for (int cy = std::max(0, y - 1); cy <= std::min(kMapH - 1, y + 1); ++cy) dirty[cx][cy] = true;
  QPainter p(&picture_);
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y)
      if (dirty[x][y]) paintCell(p, terrain, x, y);
  painted_ = terrain;
  return picture_;
}

QImage GroundLayer::cell(const Grid<i32>& terrain, int x, int y) {
  return picture(terrain).copy(x * kCell, y * kCell, kCell, kCell);
}

const QImage& GroundLayer::piece(i32 terrain, int shape) {
  QImage& cut = pieces_[{terrain, shape}];
  if (cut.isNull()) {
    cut = art_.chip(terrain).copy();
    QPainter p(&cut);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, masks_.ground(shape));
  }
  return cut;
}

const QImage& GroundLayer::around(EdgeMasks::Shapes shapes, EdgeLook look) {
  QImage& outline = outlines_[{shapes.to_ulong(), look}];
  if (outline.isNull()) outline = masks_.around(shapes, look);
  return outline;
}

void GroundLayer::paintCell(QPainter& p, const Grid<i32>& terrain, int x, int y) {
  const i32 own = terrain[x][y];
  // Beyond the map edge the ground goes on as it is.
  auto at = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < kMapW && cy < kMapH ? terrain[cx][cy] : own; };
  std::vector<Edge> edges;
  for (int d = 0; d < 4; ++d) {
    const i32 n = at(x + kSideStep[d][0], y + kSideStep[d][1]);
    if (edgeOver(n, own)) edges.push_back({n, EdgeMasks::side(d, wiggleOf(x, y, d))});
  }
  for (int c = 0; c < 4; ++c) {
    const int dx = c & 1 ? 1 : -1, dy = c & 2 ? 1 : -1;
    const i32 n = at(x + dx, y + dy);
    // A diagonal neighbour rounds the corner only where the sides beside it
    // do not already carry its ground there.
    if (edgeOver(n, own) && at(x + dx, y) != n && at(x, y + dy) != n) edges.push_back({n, EdgeMasks::corner(c)});
  }
  // The higher ground is laid last, so it lies on top.
  std::stable_sort(edges.begin(), edges.end(),
                   [](const Edge& a, const Edge& b) { return edgeRank(a.terrain) < edgeRank(b.terrain); });

  // The shore runs along every band of land over water; the glow along every band of lava.
  EdgeMasks::Shapes shore, lava;
  for (const Edge& e : edges) {
    if (isWater(own) && !isWater(e.terrain)) shore.set(static_cast<std::size_t>(e.shape));
    if (glows(e.terrain)) lava.set(static_cast<std::size_t>(e.shape));
  }

  const QPoint origin(x * kCell, y * kCell);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(origin, art_.chip(own));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (shore.any()) p.drawImage(origin, around(shore, EdgeLook::Shallows));
  for (const Edge& e : edges) p.drawImage(origin, piece(e.terrain, e.shape));
  if (shore.any()) p.drawImage(origin, around(shore, EdgeLook::Foam));
  if (lava.any()) {
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(origin, around(lava, EdgeLook::Glow));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  // Each cell draws the grid line along its top and its left side.
  if (y > 0) p.fillRect(origin.x(), origin.y(), kCell, 1, kGridLine);
  if (x > 0) p.fillRect(origin.x(), origin.y(), 1, kCell, kGridLine);
}

}  // namespace sorvane
