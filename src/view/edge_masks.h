// The shapes through which a neighbour's ground is laid over a cell's edge:
// a ragged band along each side (in a few wiggles, so a long shore does not
// repeat cell after cell) and a rounded piece in each corner, with the looks
// that go with them (the ground itself, shallows, foam, the glow of lava).
#pragma once

#include <QImage>
#include <array>
#include <bitset>
#include <vector>

namespace sorvane {

enum class EdgeLook { Ground, Shallows, Foam, Glow };

class EdgeMasks {
 public:
  static constexpr int kSize = 60;  // one cell
  static constexpr int kSideVariants = 4;
  static constexpr int kShapes = 4 * kSideVariants + 4;
  // Sides: 0 top, 1 right, 2 bottom, 3 left. Corners: 0 top left, 1 top
  // right, 2 bottom left, 3 bottom right.
  static constexpr int side(int dir, int variant) { return dir * kSideVariants + variant; }
  static constexpr int corner(int c) { return 4 * kSideVariants + c; }

  using Shapes = std::bitset<kShapes>;

  EdgeMasks();

  // kSize × kSize in white: its alpha is the mask for a neighbour's chip.
  const QImage& ground(int shape) const { return ground_[static_cast<std::size_t>(shape)]; }
  // Shallows, foam or glow in their own colour, ready to draw, along the
  // outline of all `shapes` together: where two bands meet in a corner the
  // line turns with them instead of running on across the other band.
  QImage around(Shapes shapes, EdgeLook look) const;

 private:
  static constexpr int kPixels = kSize * kSize;
  std::array<QImage, kShapes> ground_;
  // Per shape and pixel: how far outside the band it lies (negative inside).
  std::vector<std::array<float, kPixels>> distance_;
  std::array<float, kPixels> grain_;  // 0..1, one value per pixel
};

}  // namespace sorvane
