#include "story_room.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "style.h"

namespace sorvane::artgen {
namespace {

// A soft round glow of `colour` that fades out at `radius`.
void drawGlow(QPainter& p, QPointF at, double radius, QColor colour) {
  QRadialGradient glow(at, radius);
  glow.setColorAt(0, colour);
  colour.setAlpha(0);
  glow.setColorAt(1, colour);
  p.setBrush(glow);
  p.drawEllipse(at, radius, radius);
}

// Where the pieces of the room stand. The portraits cover the middle and the
// message window the bottom, so what matters is seen above y = 380.
constexpr QRectF kWindow(312, 46, 176, 236);
constexpr double kDeskTop = 318, kDeskLeft = 236, kDeskRight = 564;
constexpr QPointF kLamp(514, kDeskTop);
constexpr double kShelfTop = 28, kShelfWidth = 232, kShelfMargin = 14;

// Wood panelling for the walls and boards for the floor, mottled like the
// outdoor washes so the room shares their brushed look.
void paintWallsAndFloor(QImage& image, const StoryBackdropArt& art, const TileNoise& noise) {
  const int w = image.width(), h = image.height();
  const int floorY = h * art.horizon / 100;
  const QColor wall = toColor(art.ground), floor = darker(toColor(art.ground), 0.35);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
      QColor base;
      double seam = 0;
      if (y < floorY) {
        base = mixColor(lighter(wall, 0.06), darker(wall, 0.2), v);
        seam = (x % 44 < 2) ? 0.25 : 0;  // the panels' joints
      } else {
        base = mixColor(floor, darker(floor, 0.4), (y - floorY) / double(h - floorY + 1));
        seam = ((y - floorY) % 26 < 2) ? 0.3 : 0;  // the boards
      }
      const double n = noise.fractal(u, v * 0.8, 4, 4) - 0.5;
      const double grain = noise.fractal(u * 6, v * 0.4, 8, 2) - 0.5;
      const double k = (1 + 0.18 * n + 0.12 * grain) * (1 - seam);
      row[x] = qRgb(std::clamp(static_cast<int>(base.red() * k), 0, 255),
                    std::clamp(static_cast<int>(base.green() * k), 0, 255),
                    std::clamp(static_cast<int>(base.blue() * k), 0, 255));
    }
  }
}

// The window's glass: straight sides under a round arch.
QPainterPath windowPane() {
  QPainterPath pane;
  pane.moveTo(kWindow.left(), kWindow.bottom());
  pane.lineTo(kWindow.left(), kWindow.top() + kWindow.width() / 2);
  pane.arcTo(QRectF(kWindow.left(), kWindow.top(), kWindow.width(), kWindow.width()), 180, -180);
  pane.lineTo(kWindow.right(), kWindow.bottom());
  pane.closeSubpath();
  return pane;
}

// The night outside: the sky's wash, its stars and moon, framed and crossed
// by the window's bars, with the moonlight falling onto the floor.
void paintWindow(QPainter& p, const StoryBackdropArt& art, const TileNoise& noise, int floorY) {
  const QPainterPath pane = windowPane();
  QLinearGradient sky(kWindow.topLeft(), kWindow.bottomLeft());
  sky.setColorAt(0, toColor(art.sky));
  sky.setColorAt(1, toColor(art.glow));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawPath(pane);
  p.save();
  p.setClipPath(pane);
  const auto has = [&](StoryLight flag) { return (art.light & static_cast<int>(flag)) != 0; };
  if (has(StoryLight::Stars)) {
    for (int i = 0; i < 40; ++i) {
      const QPointF at(kWindow.left() + noise.hash(i, 41) * kWindow.width(),
                       kWindow.top() + noise.hash(i, 42) * kWindow.height() * 0.8);
      const double r = 0.6 + 1.3 * noise.hash(i, 43);
      p.setBrush(QColor(255, 250, 230, static_cast<int>(120 + 135 * noise.hash(i, 44))));
      p.drawEllipse(at, r, r);
    }
  }
  if (has(StoryLight::Moon)) {
    const QPointF at(kWindow.left() + kWindow.width() * 0.68, kWindow.top() + 70);
    drawGlow(p, at, 80, QColor(250, 246, 226, 120));
    p.setBrush(QColor(250, 246, 226));
    p.drawEllipse(at, 24, 24);
    p.setBrush(QColor(200, 196, 180, 90));  // the moon's seas
    p.drawEllipse(at + QPointF(-7, -5), 7, 5);
    p.drawEllipse(at + QPointF(8, 7), 5, 4);
  }
  p.restore();

  const QColor frame = darker(toColor(art.ground), 0.55);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(frame, 6));
  p.drawLine(QPointF(kWindow.center().x(), kWindow.top()), QPointF(kWindow.center().x(), kWindow.bottom()));
  p.drawLine(QPointF(kWindow.left(), kWindow.top() + 150), QPointF(kWindow.right(), kWindow.top() + 150));
  p.setPen(QPen(frame, 14));
  p.drawPath(pane);
  p.setPen(Qt::NoPen);
  p.setBrush(lighter(frame, 0.15));
  p.drawRect(QRectF(kWindow.left() - 18, kWindow.bottom(), kWindow.width() + 36, 12));  // the sill

  // Moonlight through the panes, a pale shape stretched across the floor.
  QPainterPath shaft;
  shaft.moveTo(kWindow.left(), kWindow.bottom() + 12);
  shaft.lineTo(kWindow.right(), kWindow.bottom() + 12);
  shaft.lineTo(kWindow.right() + 150, floorY + 120);
  shaft.lineTo(kWindow.left() + 30, floorY + 120);
  shaft.closeSubpath();
  QLinearGradient fall(QPointF(0, kWindow.bottom()), QPointF(0, floorY + 120));
  fall.setColorAt(0, QColor(200, 210, 255, 40));
  fall.setColorAt(1, QColor(200, 210, 255, 0));
  p.setBrush(fall);
  p.drawPath(shaft);
}

// One case of shelves full of books of many sizes and muted colours.
void paintShelves(QPainter& p, const StoryBackdropArt& art, const TileNoise& noise, double left, int floorY, int seed) {
  static constexpr std::array<QRgb, 7> kCovers = {0x7A2E2A, 0x2F5A3A, 0x2E3E6E, 0x9A7A3A, 0x5A3A28, 0x5A3060, 0x3E5A5E};
  const QColor wood = darker(toColor(art.ground), 0.3), back = darker(toColor(art.ground), 0.62);
  const QRectF outer(left, kShelfTop, kShelfWidth, floorY + 12 - kShelfTop);
  p.setPen(Qt::NoPen);
  p.setBrush(wood);
  p.drawRect(outer);
  const QRectF inner = outer.adjusted(12, 14, -12, -20);
  p.setBrush(back);
  p.drawRect(inner);
  constexpr int kRows = 5;
  const double rowHeight = inner.height() / kRows;
  for (int r = 0; r < kRows; ++r) {
    const double base = inner.top() + rowHeight * (r + 1) - 8;
    for (double x = inner.left() + 4; x < inner.right() - 6;) {
      const int i = seed * 1000 + r * 100 + static_cast<int>(x);
      const double width = 9 + 12 * noise.hash(i, 51);
      if (x + width > inner.right() - 4) break;
      if (noise.hash(i, 52) < 0.07) {  // a gap where a book is out
        x += width + 6;
        continue;
      }
      const double height = rowHeight * (0.55 + 0.32 * noise.hash(i, 53));
      const QColor cover =
          mixColor(QColor::fromRgb(kCovers[static_cast<std::size_t>(noise.hash(i, 54) * kCovers.size())]),
                   toColor(art.ground), 0.25);
      const QRectF spine(x, base - height, width, height);
      QLinearGradient round(spine.topLeft(), spine.topRight());
      round.setColorAt(0, darker(cover, 0.3));
      round.setColorAt(0.4, lighter(cover, 0.12));
      round.setColorAt(1, darker(cover, 0.45));
      p.setBrush(round);
      p.drawRect(spine);
      p.setBrush(QColor(214, 180, 96, 150));  // gilt bands on the spine
      p.drawRect(QRectF(x + 1, base - height + 6, width - 2, 2));
      p.drawRect(QRectF(x + 1, base - 12, width - 2, 2));
      x += width + 1;
    }
    p.setBrush(lighter(wood, 0.1));
    p.drawRect(QRectF(outer.left(), base, outer.width(), 8));  // the shelf board
  }
}

// The desk under the window: the open summoning book glowing faintly, the
// features standing on the desk and the oil lamp.
void paintDesk(QPainter& p, IconLibrary& icons, const StoryBackdropArt& art, int floorY) {
  const QColor wood = darker(toColor(art.ground), 0.4);
  p.setPen(Qt::NoPen);
  p.setBrush(darker(wood, 0.3));
  p.drawRect(QRectF(kDeskLeft + 10, kDeskTop + 14, kDeskRight - kDeskLeft - 20, floorY + 40 - kDeskTop));
  p.setBrush(lighter(wood, 0.12));
  p.drawRect(QRectF(kDeskLeft, kDeskTop, kDeskRight - kDeskLeft, 14));

  const QPointF book(400, kDeskTop - 4);
  drawGlow(p, book, 70, QColor(170, 210, 255, 120));
  p.setBrush(QColor(236, 228, 206));
  QPainterPath pages;
  pages.moveTo(book + QPointF(-46, 2));
  pages.quadTo(book + QPointF(-22, -14), book + QPointF(0, -4));
  pages.quadTo(book + QPointF(22, -14), book + QPointF(46, 2));
  pages.lineTo(book + QPointF(46, 4));
  pages.lineTo(book + QPointF(-46, 4));
  pages.closeSubpath();
  p.drawPath(pages);

  // The features stand on the desk's left side, clear of the book and the lamp.
  double x = kDeskLeft + 34;
  for (const StoryFeature& f : art.features) {
    for (int k = 0; k < f.count; ++k, x += 52) {
      const int side = 54;
      p.drawImage(QPointF(x - side / 2.0, kDeskTop - side + 2), icons.render(f.icon, side, lighter(wood, 0.35)));
    }
  }

  // The lamp: a brass foot and a glass chimney with its flame.
  const QColor brass(176, 136, 64);
  p.setBrush(darker(brass, 0.25));
  p.drawEllipse(QRectF(kLamp.x() - 20, kLamp.y() - 10, 40, 12));
  p.setBrush(brass);
  p.drawRect(QRectF(kLamp.x() - 5, kLamp.y() - 34, 10, 26));
  p.drawEllipse(QRectF(kLamp.x() - 16, kLamp.y() - 46, 32, 18));
  p.setBrush(QColor(255, 240, 200, 90));
  p.drawRoundedRect(QRectF(kLamp.x() - 10, kLamp.y() - 86, 20, 42), 8, 8);
  p.setBrush(QColor(255, 214, 120));
  p.drawEllipse(QRectF(kLamp.x() - 4, kLamp.y() - 70, 8, 16));
}

// Night falls over the room and the lamp's warm light pushes it back.
void paintLampLight(QPainter& p, QSize size) {
  const QPointF flame(kLamp.x(), kLamp.y() - 62);
  QRadialGradient dark(flame, 640);
  dark.setColorAt(0, QColor(0, 0, 0, 0));
  dark.setColorAt(0.35, QColor(0, 0, 0, 40));
  dark.setColorAt(1, QColor(4, 6, 20, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawRect(QRectF(QPointF(0, 0), size));
  // The warm light stays inside: the sky beyond the glass keeps the night's colours.
  QPainterPath room;
  room.addRect(QRectF(QPointF(0, 0), size));
  p.setClipPath(room.subtracted(windowPane()));
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  QRadialGradient warm(flame, 240);
  warm.setColorAt(0, QColor(120, 80, 30));
  warm.setColorAt(0.3, QColor(60, 38, 12));
  warm.setColorAt(1, QColor(0, 0, 0));
  p.setBrush(warm);
  p.drawEllipse(flame, 240, 240);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setClipping(false);
}

}  // namespace

void PaintStoryRoom(QImage& image, IconLibrary& icons, const StoryBackdropArt& art, const TileNoise& noise) {
  const int floorY = image.height() * art.horizon / 100;
  paintWallsAndFloor(image, art, noise);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  paintWindow(p, art, noise, floorY);
  paintShelves(p, art, noise, kShelfMargin, floorY, 1);
  paintShelves(p, art, noise, image.width() - kShelfMargin - kShelfWidth, floorY, 2);
  paintDesk(p, icons, art, floorY);
  paintLampLight(p, image.size());
}

}  // namespace sorvane::artgen
