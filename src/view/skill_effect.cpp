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
  } kSparks[] = {{14, 52, 4}, {26, 58, 5}, {38, 50, 4.5}, {48, 56, 3.5}, {21, 44, 3}, {42, 40, 3}};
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
    p.setPen(QPen(withAlpha(colour.darker(130), fade), 0.8));
    p.setBrush(withAlpha(colour.lighter(140), fade));
    p.drawPath(star);
  }
}

// A grey ring that swells a little and fades: the skill passed by.
void miss(QPainter& p, double t) {
  const double r = 14 + 10 * t, fade = 0.6 * (1.0 - t);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(QColor(0x80, 0x80, 0x80), fade), 3));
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
  QRadialGradient glow(at + QPointF(30, 30), 36);
  glow.setColorAt(0.6, withAlpha(colour, 0.55 * reach));
  glow.setColorAt(1, withAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(at + QPointF(30, 30), 36, 36);
  p.drawImage(at, picture);
  p.drawImage(at, ring);
  return image;
}

}  // namespace sorvane
