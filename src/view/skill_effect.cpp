#include "view/skill_effect.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace sorvane {

namespace {

constexpr int kCellSize = 60;
constexpr QPointF kMid(30, 30);

QColor withAlpha(QColor c, double alpha) {
  c.setAlphaF(std::clamp(alpha, 0.0, 1.0));
  return c;
}

// A white-hot centre fading through the colour to nothing at radius r.
void glow(QPainter& p, QColor colour, double r, double whiteAlpha, double colourStop, double colourAlpha) {
  QRadialGradient gradient(kMid, r);
  gradient.setColorAt(0, withAlpha(Qt::white, whiteAlpha));
  gradient.setColorAt(colourStop, withAlpha(colour, colourAlpha));
  gradient.setColorAt(1, withAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gradient);
  p.drawEllipse(kMid, r, r);
}

// A cut from the upper right to the lower left, drawn out over the first
// frames, then an impact flash where it crossed the unit.
void slash(QPainter& p, QColor colour, double t) {
  const double drawn = std::min(1.0, t * 2.2), fade = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 2;
  const QPointF from(54, 6), to(6, 54);
  const QPointF end = from + (to - from) * drawn;
  p.setPen(QPen(withAlpha(colour, 0.85 * fade), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, end);
  p.setPen(QPen(withAlpha(Qt::white, fade), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, end);
  if (t > 0.3) {
    glow(p, colour, 8 + 18 * (t - 0.3), 0.8 * fade, 0.5, 0.6 * fade);
  }
}

// A ring that grows from the centre with eight rays.
void burst(QPainter& p, QColor colour, double t) {
  const double r = 6 + 24 * t, fade = 1.0 - t * t;
  glow(p, colour, r, 0.55 * fade, 0.6, 0.5 * fade);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(colour, fade), 3));
  p.drawEllipse(kMid, r, r);
  p.setPen(QPen(withAlpha(Qt::white, 0.9 * fade), 1.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI * i / 4 + M_PI / 8;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(kMid + dir * (r * 0.6), kMid + dir * (r + 5));
  }
}

// Four-pointed sparks that rise and fade, each on its own column.
void sparkles(QPainter& p, QColor colour, double t) {
  static constexpr struct {
    double x, start, size;
  } kSparks[] = {{14, 52, 5}, {26, 58, 6.5}, {38, 50, 6}, {48, 56, 4.5}, {21, 44, 4}, {42, 40, 4}};
  const double fade = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3;
  for (const auto& s : kSparks) {
    const QPointF at(s.x, s.start - 34 * t);
    QPainterPath star;
    star.moveTo(at + QPointF(0, -s.size * 1.6));
    star.lineTo(at + QPointF(s.size * 0.35, 0));
    star.lineTo(at + QPointF(0, s.size * 1.6));
    star.lineTo(at + QPointF(-s.size * 0.35, 0));
    star.closeSubpath();
    star.moveTo(at + QPointF(-s.size * 1.2, 0));
    star.lineTo(at + QPointF(0, s.size * 0.3));
    star.lineTo(at + QPointF(s.size * 1.2, 0));
    star.lineTo(at + QPointF(0, -s.size * 0.3));
    star.closeSubpath();
    // A halo in the colour behind a white spark edged in it, so that the
    // sparks show over light pictures as well as dark ground.
    QRadialGradient halo(at, s.size * 2);
    halo.setColorAt(0, withAlpha(colour, 0.5 * fade));
    halo.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(at, s.size * 2, s.size * 2);
    p.setPen(QPen(withAlpha(colour.darker(150), fade), 1.2));
    p.setBrush(withAlpha(Qt::white, fade));
    p.drawPath(star);
  }
}

// A pale ring that swells a little and fades: the skill passed by. Its dark
// edge keeps it apart from the grey tokens and from light ground.
void miss(QPainter& p, double t) {
  const double r = 14 + 12 * t, fade = 0.85 * (1.0 - t);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(QColor(0x20, 0x20, 0x28), 0.6 * fade), 5));
  p.drawEllipse(kMid, r, r);
  p.setPen(QPen(withAlpha(QColor(0xd8, 0xd8, 0xe0), fade), 2.5));
  p.drawEllipse(kMid, r, r);
}

}  // namespace

QImage effectFrame(EffectKind kind, QColor colour, int frame) {
  QImage image(kCellSize, kCellSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double t = double(frame) / (kEffectFrames - 1);
  switch (kind) {
    case EffectKind::Slash: slash(p, colour, t); break;
    case EffectKind::Burst: burst(p, colour, t); break;
    case EffectKind::Sparkles: sparkles(p, colour, t); break;
    case EffectKind::Miss: miss(p, t); break;
  }
  return image;
}

QImage lungeFrame(const QImage& ground, const QImage& picture, const QImage& ring, QPoint direction, QColor colour,
                  int frame) {
  const int size = kCellSize + 2 * kLungeMargin;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Out and back: the farthest at the middle frame.
  const double t = double(frame) / (kLungeFrames - 1), reach = std::sin(M_PI * t);
  const QPointF at = QPointF(kLungeMargin, kLungeMargin) + QPointF(direction) * (kLungeMargin * reach);
  p.drawImage(kLungeMargin, kLungeMargin, ground);  // the unit leaves its cell for a moment
  // The glow is strongest just outside the token, where the picture leaves it
  // seen, and rings the token's edge once the unit is drawn.
  const QPointF centre = at + QPointF(30, 30);
  const double r = 30 + kLungeMargin * 0.8;
  QRadialGradient glow(centre, r);
  glow.setColorAt(0.6, withAlpha(colour, 0.9 * reach));
  glow.setColorAt(0.75, withAlpha(colour, 0.7 * reach));
  glow.setColorAt(1, withAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, r, r);
  p.drawImage(at, picture);
  p.drawImage(at, ring);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(colour.lighter(120), 0.9 * reach), 2.5));
  p.drawEllipse(centre, 29, 29);
  return image;
}

}  // namespace sorvane
