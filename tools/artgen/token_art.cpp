/*
 * Paints the 60 × 60 battle pictures, each on a fresh transparent premultiplied ARGB cell from
 * blankCell. A unit token is built in layers whose order matters: paintDisc (shadow and shaded
 * disc), then the subject (an icon silhouette, or a caller's painter clipped to the disc), then
 * paintGloss and paintRim. The rim depends on Frame and comes last so it covers the disc edge. The
 * placeholder, spent-action badges, summoning circles and cell washes reuse the same cell and
 * centre. The geometry assumes kCell is 60 and the centre is (30, 30), including literal 30s
 * outside kCentre.
 */
#include "token_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "style.h"

namespace sorvane::artgen {
namespace {

// Half of kCell; paintGloss, paintSilhouette and the crown also write 30 as a literal, so changing
// the cell size means changing those too.
constexpr QPointF kCentre(30, 30);
// The shadow is drawn at radius kDisc + 1 = 27.5, shifted 2 down, so its lowest point is 30 + 2 +
// 27.5 = 59.5, just inside the 60-pixel cell.
constexpr double kDisc = 26.5;

// The fill is needed because a new QImage's pixels are not initialised.
QImage blankCell() {
  QImage image(kCell, kCell, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Draws the shadow first so the disc covers all of it except the offset lower edge. The gradient's
// centre is moved up-left by (-7, -8) and its radius is 1.45 × radius (38.4 for kDisc), which puts
// the lightest stop toward the upper left.
void paintDisc(QPainter& p, const QColor& light, const QColor& deep, double radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));  // drop shadow
  p.drawEllipse(kCentre + QPointF(0.5, 2), radius + 1, radius + 1);
  QRadialGradient fill(kCentre + QPointF(-7, -8), radius * 1.45);
  fill.setColorAt(0, lighter(light, 0.3));
  fill.setColorAt(0.5, mixColor(light, deep, 0.55));
  fill.setColorAt(1, darker(deep, 0.25));
  p.setBrush(fill);
  p.drawEllipse(kCentre, radius, radius);
}

// The highlight is the overlap of the disc inset by 2 and a flat ellipse centred 13 px above the
// centre. For kDisc that ellipse is 21.2 × 13.8, covering y ≈ 3.2..30.8, and the vertical gradient
// fades to fully transparent at y = 30.
void paintGloss(QPainter& p, double radius) {
  QPainterPath disc;
  disc.addEllipse(kCentre, radius - 2, radius - 2);
  QPainterPath cap;
  cap.addEllipse(QPointF(30, 17), radius * 0.8, radius * 0.52);
  QLinearGradient shine(0, 6, 0, 30);
  shine.setColorAt(0, QColor(255, 255, 255, 70));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawPath(disc.intersected(cap));
}

// Draws the outline-coloured render five times at one-pixel offsets, then the cream render on top,
// which leaves a rim of outline colour. The extra (1, 1.5) offset thickens the lower right. For
// size 38, `at` is 11, so the icon spans 11..49.
void paintSilhouette(QPainter& p, IconLibrary& icons, const std::string& icon, const QColor& cream,
                     const QColor& outline, int size) {
  const QImage shape = icons.render(icon, size, cream);
  const QImage edge = icons.render(icon, size, outline);
  const double at = 30 - size / 2.0;
  for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(1, 1.5)}) {
    p.drawImage(QPointF(at, at) + offset, edge);
  }
  p.drawImage(QPointF(at, at), shape);
}

// Traces a closed crown with two outer tips and a taller middle tip. For base (30, 9.5), width 16
// and height 8: l = 22 and r = 38, the outer tips are at (21, 1.5) and (39, 1.5), the dips at
// (26.32, 5.9) and (33.68, 5.9), and the middle tip at (30, 0.3).
QPainterPath crownPath(QPointF base, double width, double height) {
  const double l = base.x() - width / 2, r = base.x() + width / 2, y = base.y();
  QPainterPath crown;
  crown.moveTo(l, y);
  crown.lineTo(l - 1, y - height);
  crown.lineTo(l + width * 0.27, y - height * 0.45);
  crown.lineTo(base.x(), y - height * 1.15);
  crown.lineTo(r - width * 0.27, y - height * 0.45);
  crown.lineTo(r + 1, y - height);
  crown.lineTo(r, y);
  crown.closeSubpath();
  return crown;
}

// Clears the brush so every ellipse is stroked only, until the Master crown sets its own brush.
// For Familiar, Qt measures dash patterns in pen widths, so {2, 4} at width 2 gives 4 px dashes
// with 8 px gaps over the light ring. For Master, the 4 px ink ring under the 2.2 px gold ring
// leaves 0.9 px of ink showing on each side.
void paintRim(QPainter& p, Frame frame, const Palette& palette, const QColor& deep) {
  const QColor gold = toColor(palette.colour("gold"));
  const QColor ink = toColor(palette.colour("ink"));
  p.setBrush(Qt::NoBrush);
  switch (frame) {
    case Frame::Creature:
      p.setPen(QPen(darker(deep, 0.45), 2.2));
      p.drawEllipse(kCentre, kDisc, kDisc);
      p.setPen(QPen(QColor(255, 255, 255, 60), 1));
      p.drawEllipse(kCentre, kDisc - 2, kDisc - 2);
      break;
    case Frame::Familiar: {
      p.setPen(QPen(QColor(200, 204, 214), 2));
      p.drawEllipse(kCentre, kDisc, kDisc);
      QPen dashes(QColor(60, 62, 72), 2, Qt::CustomDashLine, Qt::FlatCap);
      dashes.setDashPattern({2, 4});
      p.setPen(dashes);
      p.drawEllipse(kCentre, kDisc, kDisc);
      break;
    }
    case Frame::Master: {
      p.setPen(QPen(ink, 4));
      p.drawEllipse(kCentre, kDisc, kDisc);
      p.setPen(QPen(gold, 2.2));
      p.drawEllipse(kCentre, kDisc, kDisc);
      p.setPen(QPen(lighter(gold, 0.2), 1));
      p.drawEllipse(kCentre, kDisc - 3.5, kDisc - 3.5);
      const QPainterPath crown = crownPath(QPointF(30, 9.5), 16, 8);
      p.setPen(QPen(ink, 1.2));
      p.setBrush(gold);
      p.drawPath(crown);
      p.setPen(Qt::NoPen);
      p.setBrush(lighter(gold, 0.5));
      p.drawEllipse(QPointF(30, 6.2), 1.4, 1.4);
      break;
    }
  }
}

}  // namespace

// The painter lives in an inner scope so painting has ended before tearImage works on the image.
// Masters get a warmer cream and a 36 px silhouette, whose top edge at 30 − 18 = 12 sits below the
// crown base at 9.5; other units use 38.
QImage PaintUnitToken(IconLibrary& icons, const Palette& palette, const UnitArt& unit) {
  QImage image = blankCell();
  const QColor light = toColor(palette.element[unit.elem]);
  const QColor deep = toColor(palette.deep[unit.elem]);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintDisc(p, light, deep, kDisc);
    paintGloss(p, kDisc);
    const QColor cream = unit.frame == Frame::Master ? QColor(255, 240, 200) : QColor(255, 248, 232);
    paintSilhouette(p, icons, unit.icon, cream, darker(deep, 0.55), unit.frame == Frame::Master ? 36 : 38);
    paintRim(p, unit.frame, palette, deep);
  }
  // Applies only to the last element index. The seed is a fixed constant plus unit.g, so it
  // differs from one unit number to the next.
  if (unit.elem == kElementCount - 1) tearImage(image, 0x6b657473ull + unit.g, 3, 4);
  return image;
}

// The subject is drawn after the disc but before the gloss and rim, clipped to a circle 1 px
// inside the disc. save/restore removes that clip again, so the gloss and rim are drawn unclipped.
QImage PaintUnitToken(const Palette& palette, const UnitArt& unit, const std::function<void(QPainter&)>& subject) {
  QImage image = blankCell();
  const QColor deep = toColor(palette.deep[unit.elem]);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  paintDisc(p, toColor(palette.element[unit.elem]), deep, kDisc);
  p.save();
  QPainterPath inside;
  inside.addEllipse(kCentre, kDisc - 1, kDisc - 1);
  p.setClipPath(inside);
  subject(p);
  p.restore();
  paintGloss(p, kDisc);
  paintRim(p, unit.frame, palette, deep);
  return image;
}

// Uses element 0's colours and the Creature rim, with a faint dotted ring of radius 12 in place of
// a silhouette.
QImage PaintPlaceholderToken(const Palette& palette) {
  QImage image = blankCell();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor deep = toColor(palette.deep[0]);
  paintDisc(p, toColor(palette.element[0]), deep, kDisc);
  paintGloss(p, kDisc);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 248, 232, 90), 1.5, Qt::DotLine));
  p.drawEllipse(kCentre, 12, 12);
  paintRim(p, Frame::Creature, palette, deep);
  return image;
}

// Quarter q has column q % 2 and row q / 2, so the badge centres are (15, 15), (45, 15), (15, 45)
// and (45, 45). Each badge has radius 10.5 and a 15 px icon, offset by 7.5 to centre it.
// markers.at throws std::out_of_range if a key is missing.
QImage PaintSpentMarkers(IconLibrary& icons, const Palette& palette, const ArtTables& tables) {
  QImage image = blankCell();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = toColor(palette.colour("ink"));
  const char* order[] = {"move", "skill", "summon", "special"};  // top-left, top-right, bottom-left, bottom-right
  for (int q = 0; q < 4; ++q) {
    const QPointF centre(15 + 30 * (q % 2), 15 + 30 * (q / 2));
    p.setPen(QPen(QColor(255, 248, 232, 210), 1.2));
    p.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 190));
    p.drawEllipse(centre, 10.5, 10.5);
    const QImage icon = icons.render(tables.markers.at(order[q]), 15, QColor(255, 236, 190));
    p.drawImage(centre - QPointF(7.5, 7.5), icon);
  }
  return image;
}

// A radial glow of radius 29 sits under two rings. The outer ring has radius 26; the inner has
// 22.5 for a circle or 20 for a stone, and the rune marks fill the band between them.
QImage PaintSummoningCircle(IconLibrary& icons, const Palette& palette, const ArtTables& tables, int elem,
                            bool byCircle) {
  QImage image = blankCell();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QColor light = toColor(palette.element[elem]);
  const QColor glowColour = lighter(light, 0.35);

  QRadialGradient glow(kCentre, 29);
  glow.setColorAt(0, QColor(glowColour.red(), glowColour.green(), glowColour.blue(), 150));
  glow.setColorAt(0.7, QColor(light.red(), light.green(), light.blue(), 70));
  glow.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(kCentre, 29, 29);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(lighter(light, 0.55), 2));
  p.drawEllipse(kCentre, 26, 26);
  p.setPen(QPen(lighter(light, 0.3), 1));
  p.drawEllipse(kCentre, byCircle ? 22.5 : 20, byCircle ? 22.5 : 20);
  // Rune marks between the rings: short strokes for a stone, dots for a circle.
  const int marks = byCircle ? 16 : 12;
  for (int i = 0; i < marks; ++i) {
    // Spaces the marks evenly: 16 marks are 22.5° apart and 12 are 30° apart, with mark 0 pointing
    // along +x.
    const double a = 2 * M_PI * i / marks;
    const QPointF dir(std::cos(a), std::sin(a));
    if (byCircle) {
      p.setPen(Qt::NoPen);
      p.setBrush(lighter(light, 0.6));
      // Dots sit at radius 24.3, between the 22.5 and 26 rings; stone strokes run from 21.5 to
      // 24.5, between the 20 and 26 rings.
      p.drawEllipse(kCentre + dir * 24.3, 0.9, 0.9);
    } else {
      p.setPen(QPen(lighter(light, 0.6), 1.2));
      p.drawLine(kCentre + dir * 21.5, kCentre + dir * 24.5);
    }
  }
  const std::string& icon = tables.markers.at(byCircle ? "circle" : "stone");
  const int size = byCircle ? 40 : 28;
  p.drawImage(kCentre - QPointF(size / 2.0, size / 2.0), icons.render(icon, size, lighter(light, 0.7)));
  return image;
}

// The fill has alpha 110 and the edge alpha 190. The rectangle starts at 0.5 and is kCell − 1
// wide, so the 1 px pen lands on the outermost row and column of pixels.
QImage PaintCellWash(const QColor& colour) {
  QImage image = blankCell();
  QPainter p(&image);
  p.fillRect(image.rect(), QColor(colour.red(), colour.green(), colour.blue(), 110));
  p.setPen(QColor(colour.red(), colour.green(), colour.blue(), 190));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, kCell - 1, kCell - 1));
  return image;
}

}  // namespace sorvane::artgen
