#include "view/edge_masks.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <random>

namespace sorvane {

namespace {

constexpr int kSize = EdgeMasks::kSize;
// How far the laid ground reaches into a cell on average, and the soft rim
// around it: narrow enough that the cell's own terrain fills its middle.
constexpr double kBand = 8, kSoft = 2.5;
// How far the shallows and the glow reach past the band: with the deepest
// band, everything laid over a cell stays within 19 pixels of its edge.
constexpr double kShallows = 7, kGlow = 7;

// The depth of a side band at position s along its edge: kBand at both ends,
// where it meets the bands of the cells beside and the corner pieces, and a
// few half-waves that make it wander in between.
struct Wiggle {
  std::array<double, 4> amplitude;
  double depth(double s) const {
    double d = kBand;
    for (std::size_t k = 0; k < amplitude.size(); ++k)
      d += amplitude[k] * std::sin(M_PI * static_cast<double>(k + 1) * s / kSize);
    return std::clamp(d, 3.0, 12.0);
  }
};

// Every shape and its grain come from one fixed seed, so the field always looks the same.
Wiggle wiggle(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(-1, 1);
  Wiggle w{};
  for (std::size_t k = 0; k < w.amplitude.size(); ++k) w.amplitude[k] = unit(random) * 3.5 / static_cast<double>(k + 1);
  return w;
}

// Distance of the pixel centre (px, py) outside the shape: negative inside the band.
double sideDistance(const Wiggle& w, int dir, double px, double py) {
  switch (dir) {
    case 0: return py - w.depth(px);
    case 1: return kSize - px - w.depth(py);
    case 2: return kSize - py - w.depth(px);
    default: return px - w.depth(py);
  }
}

double cornerDistance(int c, double px, double py) {
  const double cx = c & 1 ? kSize : 0, cy = c & 2 ? kSize : 0;
  return std::hypot(px - cx, py - cy) - kBand;
}

// How much of each look covers a pixel at `dist` from the band, with its grain 0..1.
double alpha(EdgeLook look, double dist, double grain) {
  switch (look) {
    case EdgeLook::Ground:  // a ragged soft rim
      return std::clamp(0.5 - dist / kSoft + (grain - 0.5) * 0.9, 0.0, 1.0);
    case EdgeLook::Shallows:  // lighter water fading out from the shore
      return 0.5 * std::clamp(1 - dist / kShallows, 0.0, 1.0);
    case EdgeLook::Foam: {  // a broken white line along the waterline
      const double line = std::clamp(1 - std::abs(dist - 1.0) / 2.0, 0.0, 1.0);
      return line * (grain < 0.2 ? 0.2 : 0.5 + 0.5 * grain);
    }
    case EdgeLook::Glow: {
      const double fade = std::clamp(1 - dist / kGlow, 0.0, 1.0);
      return 0.6 * fade * fade;
    }
  }
  return 0;
}

const QColor kLookColour[] = {Qt::white, QColor(150, 225, 228), QColor(246, 250, 255), QColor(255, 128, 36)};

}  // namespace

EdgeMasks::EdgeMasks() : distance_(kShapes) {
  std::mt19937 random(0x5ea5);
  std::uniform_real_distribution<double> unit(0, 1);
  std::array<Wiggle, 4 * kSideVariants> wiggles;
  for (Wiggle& w : wiggles) w = wiggle(random);
  for (float& g : grain_) g = static_cast<float>(unit(random));
  for (int shape = 0; shape < kShapes; ++shape) {
    auto& distance = distance_[static_cast<std::size_t>(shape)];
    QImage& ground = ground_[static_cast<std::size_t>(shape)];
    ground = QImage(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const std::size_t i = static_cast<std::size_t>(y * kSize + x);
        const double dist = shape < 4 * kSideVariants
                                ? sideDistance(wiggles[static_cast<std::size_t>(shape)], shape / kSideVariants, px, py)
                                : cornerDistance(shape - 4 * kSideVariants, px, py);
        distance[i] = static_cast<float>(dist);
        const int a = static_cast<int>(std::lround(255 * alpha(EdgeLook::Ground, dist, grain_[i])));
        ground.setPixel(x, y, qRgba(a, a, a, a));
      }
  }
}

QImage EdgeMasks::around(Shapes shapes, EdgeLook look) const {
  const QColor colour = kLookColour[static_cast<std::size_t>(look)];
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kSize + x);
      float dist = kSize;
      for (std::size_t s = 0; s < shapes.size(); ++s)
        if (shapes[s]) dist = std::min(dist, distance_[s][i]);
      QColor c = colour;
      c.setAlphaF(static_cast<float>(alpha(look, dist, grain_[i])));
      row[x] = qPremultiply(c.rgba());
    }
  }
  return image;
}

}  // namespace sorvane
