// The ground of the battlefield: every cell's terrain chip with the edges of
// the terrain around it laid over its sides (terrain_edges.h), and the faint
// grid between the cells over them. It is painted whole once and afterwards
// only around cells whose terrain changed, so the battle page's frequent
// repaints copy one picture instead of blending 252 cells.
#pragma once

#include <QImage>
#include <QPainter>
#include <map>
#include <utility>

#include "data/grid.h"
#include "view/battle_art.h"
#include "view/edge_masks.h"

namespace sorvane {

class GroundLayer {
 public:
  explicit GroundLayer(const BattleArt& art) : art_(art) {}

  // The 1080 × 840 ground of `terrain`, brought up to date.
  const QImage& picture(const Grid<i32>& terrain);
  // One 60 × 60 cell of it, for the animations drawn over a cell.
  QImage cell(const Grid<i32>& terrain, int x, int y);
  // Lets the picture go while the battle is not shown; the next call paints it again.
  void release() { picture_ = QImage(); }

 private:
  void paintCell(QPainter& p, const Grid<i32>& terrain, int x, int y);
  // The chip of `terrain` cut to `shape`.
  const QImage& piece(i32 terrain, int shape);
  // Shallows, foam or glow along the outline of `shapes` (EdgeMasks::around).
  const QImage& around(EdgeMasks::Shapes shapes, EdgeLook look);

  const BattleArt& art_;
  EdgeMasks masks_;
  std::map<std::pair<i32, int>, QImage> pieces_;
  std::map<std::pair<unsigned long, EdgeLook>, QImage> outlines_;
  Grid<i32> painted_{};  // the terrain the picture shows
  QImage picture_;
};

}  // namespace sorvane
