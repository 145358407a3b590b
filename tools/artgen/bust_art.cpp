/*
 * Paints a character's bust in a 320 × 600 frame out of layered QPainter shapes, from back to
 * front. First comes an optional backing (hood, veil or the spirit's rear flame), then the body's
 * clothes (shoulders, a water gown, or shoulders with pauldrons for armour), then the SVG face,
 * and last a collar and brooch or a ring of flame at the neck. PaintBust picks these pieces from
 * the character's body kind and calls the helpers in that order, because each later shape covers
 * the earlier ones. Most shapes mirror about x = 160, the frame's centre line.
 */
#include "bust_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <tuple>

#include "style.h"

namespace sorvane::artgen {
namespace {

// Where the face sits: a 372-pixel square whose neck ends under the collar at y ≈ 392.
constexpr double kFaceSize = 372, kFaceTop = 40;
constexpr double kNeckY = 384;  // the top of the clothes

// The clothes' outline runs up from the frame's bottom corners, round the shoulders and flat along
// the neck line from x 104 to 216. Every point mirrors about x = 160 (6 ↔ 314, 104 ↔ 216).
QPainterPath shoulders() {
  QPainterPath path;
  path.moveTo(0, 600);
  path.lineTo(6, 474);
  path.cubicTo(10, 420, 50, kNeckY + 8, 104, kNeckY);
  path.lineTo(216, kNeckY);
  path.cubicTo(270, kNeckY + 8, 310, 420, 314, 474);
  path.lineTo(320, 600);
  path.closeSubpath();
  return path;
}

void paintCloth(QPainter& p, const QPainterPath& shape, const QColor& cloth, const QColor& ink) {
  // The gradient is tied to the frame, from the neck line down to y 600, and not to the shape's
  // own bounds: the cloth is lightened at the top and darkened at the bottom.
  QLinearGradient fall(QPointF(0, kNeckY), QPointF(0, 600));
  fall.setColorAt(0, lighter(cloth, 0.18));
  fall.setColorAt(1, darker(cloth, 0.4));
  p.setPen(QPen(ink, 4));
  p.setBrush(fall);
  p.drawPath(shape);
  // Where the arms part from the chest, and a fold under each shoulder.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(darker(cloth, 0.4), 3));
  QPainterPath arms;
  arms.moveTo(72, 600);
  arms.cubicTo(66, 540, 62, 480, 74, 440);
  arms.moveTo(248, 600);
  arms.cubicTo(254, 540, 258, 480, 246, 440);
  p.drawPath(arms);
  // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The left
  // highlight spans 90°–160° and the right 20°–90°, so the two mirror each other across the top of
  // the shoulders.
  p.setPen(QPen(QColor(255, 255, 255, 60), 3));
  p.drawArc(QRectF(22, 400, 110, 80), 90 * 16, 70 * 16);
  p.drawArc(QRectF(188, 400, 110, 80), 20 * 16, 70 * 16);
}

// A round collar over the foot of the neck.
void paintCollar(QPainter& p, const QColor& trim, const QColor& ink) {
  QPainterPath collar;
  // A crescent made of a deep curve out and a shallower curve back between the same ends. At x 160
  // the outer edge reaches y ≈ 413.5 and the inner edge y ≈ 395.5 (a cubic's midpoint is ¼ of its
  // ends plus ¾ of its controls). That makes an 18-pixel band just past the face image's bottom at
  // y 412.
  collar.moveTo(90, kNeckY - 2);
  collar.cubicTo(110, kNeckY + 40, 210, kNeckY + 40, 230, kNeckY - 2);
  collar.cubicTo(210, kNeckY + 16, 110, kNeckY + 16, 90, kNeckY - 2);
  p.setPen(QPen(ink, 3));
  p.setBrush(trim);
  p.drawPath(collar);
}

// The seam down the front and the brooch that closes the clothes.
void paintBrooch(QPainter& p, IconLibrary& icons, const Palette& palette, const StoryPortraitArt& who,
                 const QColor& trim, const QColor& ink) {
  p.setPen(QPen(darker(trim, 0.35), 2));
  // The seam starts 30 pixels below the neck line, under the collar. The brooch is drawn
  // afterwards so that it covers the seam at y 480.
  p.drawLine(QPointF(160, kNeckY + 30), QPointF(160, 600));
  const QPointF at(160, 480);
  const QColor gold = toColor(palette.colour("gold"));
  p.setPen(QPen(ink, 3));
  p.setBrush(darker(trim, 0.5));
  p.drawEllipse(at, 24, 24);
  p.setPen(QPen(gold, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(at, 19, 19);
  // The icon is 28 pixels square, so moving back 14 on each axis centres it inside the gold ring.
  p.drawImage(at - QPointF(14, 14), icons.render(who.icon, 28, lighter(gold, 0.35)));
}

// A hood or a veil: cloth that frames the head from behind.
void paintHood(QPainter& p, const QColor& cloth, const QColor& ink, double width, double foot) {
  QPainterPath hood;
  // `width` is the span at the foot and `foot` is the lower y; both sides climb to the crown at
  // (160, 38).
  hood.moveTo(160 - width / 2, foot);
  hood.cubicTo(160 - width / 2 - 20, 180, 120, 38, 160, 38);
  hood.cubicTo(200, 38, 160 + width / 2 + 20, 180, 160 + width / 2, foot);
  hood.closeSubpath();
  // Darkest at the middle, behind where the face goes, turning to the plain cloth colour at 0.7 ×
  // width (189 for the hood).
  QRadialGradient inside(QPointF(160, 230), width * 0.7);
  inside.setColorAt(0, darker(cloth, 0.55));
  inside.setColorAt(0.75, darker(cloth, 0.2));
  inside.setColorAt(1, cloth);
  p.setPen(QPen(ink, 4));
  p.setBrush(inside);
  p.drawPath(hood);
}

void paintPauldrons(QPainter& p, const QColor& trim, const QColor& ink) {
  const QColor metal = mixColor(trim, QColor(0xB8, 0xBC, 0xC8), 0.45);
  for (const double x : {54.0, 266.0}) {
    // Two overlapping plates, the lower one peeping out under the first.
    for (const double dy : {26.0, 0.0}) {
      // The plate 26 pixels lower is painted first, so the upper plate overlaps it.
      QRadialGradient shine(QPointF(x - 10, 420 + dy), 64);
      shine.setColorAt(0, lighter(metal, 0.6));
      shine.setColorAt(1, darker(metal, 0.3));
      p.setPen(QPen(ink, 3.5));
      p.setBrush(shine);
      // A chord from 0° spanning 180° keeps the top half of the ellipse: a dome whose flat edge
      // lies on the ellipse's centre line.
      p.drawChord(QRectF(x - 50, 404 + dy, 100, 76), 0, 180 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(toColor(Rgb{0xF0, 0xD0, 0x70}));
    p.drawEllipse(QPointF(x, 418), 5, 5);  // the rivet
  }
}

// Tongues of fire: an outline whose top rises into `tongues` points.
QPainterPath flame(QRectF box, int tongues, double seed) {
  QPainterPath path;
  const double bottom = box.bottom(), top = box.top();
  path.moveTo(box.left() + box.width() * 0.15, bottom);
  path.cubicTo(box.left() - 10, bottom - box.height() * 0.3, box.left(), top + box.height() * 0.45, box.left(),
               top + box.height() * 0.4);
  // Each tongue takes an equal slice of the box's width: it rises to its peak and then falls to a
  // shared valley at 42 % of the height. With zero tongues the loop is skipped and the two sides
  // join directly.
  for (int i = 0; i < tongues; ++i) {
    const double x0 = box.left() + box.width() * i / tongues, x1 = box.left() + box.width() * (i + 1) / tongues;
    const double middle = (i + 0.5) / tongues - 0.5;
    // The depth below the top grows with the square of the distance from the centre, so the middle
    // tongues are tallest. With 5 tongues, the middle one (middle = 0) peaks at 5 % of the height
    // and the outer ones (±0.4) at 12.2 %, before the ±6 % sine from `seed`.
    const double peak = top + box.height() * (0.05 + 0.45 * middle * middle + 0.06 * std::sin(seed + 2.3 * i));
    const double valley = top + box.height() * 0.42;
    path.quadTo(QPointF(x0 + (x1 - x0) * 0.2, peak + 40), QPointF((x0 + x1) / 2 + 6, peak));
    path.quadTo(QPointF(x1 - (x1 - x0) * 0.1, valley - 40), QPointF(x1, valley));
  }
  path.cubicTo(box.right() + 10, top + box.height() * 0.6, box.right() + 10, bottom - box.height() * 0.3,
               box.right() - box.width() * 0.15, bottom);
  path.closeSubpath();
  return path;
}

void paintFlameBody(QPainter& p, const QColor& robe) {
  const QRectF behind(36, 0, 248, 430), body(30, 330, 260, 270);
  for (const auto& [box, tongues, seed] : {std::tuple{behind, 5, 0.7}, std::tuple{body, 4, 2.1}}) {
    // The gradient centre sits a quarter of the box's height above its bottom: for the behind box
    // that is (160, 322.5), with radius 344.
    QRadialGradient fire(QPointF(160, box.bottom() - box.height() * 0.25), box.height() * 0.8);
    fire.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
    fire.setColorAt(0.4, lighter(robe, 0.1));
    fire.setColorAt(0.8, QColor(0xF0, 0x7A, 0x2A));
    fire.setColorAt(1, QColor(0xC8, 0x3A, 0x1E));
    p.setPen(QPen(darker(QColor(0xC8, 0x3A, 0x1E), 0.4), 4));
    p.setBrush(fire);
    p.drawPath(flame(box, tongues, seed));
  }
}

void paintWaterBody(QPainter& p, const QColor& robe, const QColor& ink) {
  // A gown that falls as a wave, with foam lines across it and drops around the shoulders.
  QPainterPath gown;
  gown.moveTo(0, 600);
  // The controls at x −4 and 324 make the gown flare wider than the shoulders outline.
  gown.cubicTo(-4, 520, 20, 430, 104, kNeckY);
  gown.lineTo(216, kNeckY);
  gown.cubicTo(300, 430, 324, 520, 320, 600);
  gown.closeSubpath();
  QLinearGradient sea(QPointF(0, kNeckY), QPointF(0, 600));
  sea.setColorAt(0, lighter(robe, 0.45));
  sea.setColorAt(0.5, robe);
  sea.setColorAt(1, darker(robe, 0.45));
  p.setPen(QPen(ink, 4));
  p.setBrush(sea);
  p.drawPath(gown);
  p.setBrush(Qt::NoBrush);
  // Four foam lines at y 440, 482, 524 and 566, each moved 4 right of the one above. Each is four
  // 72-pixel S-curves (16 to 304 for the first), and they fade from alpha 120 to 60.
  for (int i = 0; i < 4; ++i) {
    const double y = 440 + 42 * i;
    QPainterPath wave;
    wave.moveTo(16 + 4 * i, y);
    for (int k = 0; k < 4; ++k) {
      const double x = 16 + 4 * i + 72 * k;
      wave.cubicTo(x + 24, y - 16, x + 48, y + 16, x + 72, y);
    }
    p.setPen(QPen(QColor(255, 255, 255, 120 - 20 * i), 3));
    p.drawPath(wave);
  }
  p.setPen(QPen(darker(robe, 0.4), 2));
  for (const QPointF at : {QPointF(40, 408), QPointF(286, 396), QPointF(26, 462)}) {
    QPainterPath drop;
    drop.moveTo(at + QPointF(0, -14));
    // A teardrop whose tip is 14 above `at` and whose rounded bottom ends at `at`; it is drawn 4
    // pixels lower.
    drop.cubicTo(at + QPointF(9, -2), at + QPointF(9, 8), at);
    drop.cubicTo(at + QPointF(-9, 8), at + QPointF(-9, -2), at + QPointF(0, -14));
    p.setBrush(lighter(robe, 0.6));
    p.drawPath(drop.translated(0, 4));
  }
}

}  // namespace

void PaintBust(QPainter& p, FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const StoryPortraitArt& who,
               int expression, const QColor& cloth) {
  // The saved state is restored at the end, so the scaling, pens and brushes set here don't stay
  // on the caller's painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QColor ink = toColor(palette.colour("ink"));
  const QColor robe = toColor(who.robe);
  // The character's own colour trims clothes of another colour; its own clothes get a lighter trim.
  const QColor trim = cloth == robe ? lighter(robe, 0.45) : robe;
  if (who.body == BustBody::Flame) {
    // A small spirit: the whole flame a head shorter than the people beside it.
    p.translate(160, 600);
    // The scale is taken about the bottom centre, so the flame keeps standing on y 600: the
    // frame's top at y 0 lands at y 96.
    p.scale(0.84, 0.84);
    p.translate(-160, -600);
  }

  switch (who.body) {
    case BustBody::Hood: paintHood(p, cloth, ink, 270, 430); break;
    case BustBody::Veil: paintHood(p, cloth, ink, 300, 560); break;
    case BustBody::Flame: paintFlameBody(p, robe); break;
    default: break;
  }
  const int side = static_cast<int>(kFaceSize);
  const QImage face = faces.render(who.stem, expression, side);
  // Flames get no clothes, water gets its gown in place of the shoulders, and armour gets
  // shoulders plus pauldrons.
  if (who.body != BustBody::Flame) {
    if (who.body == BustBody::Water) paintWaterBody(p, robe, ink);
    else paintCloth(p, shoulders(), cloth, ink);
    if (who.body == BustBody::Armour) paintPauldrons(p, trim, ink);
  }
  // Starting at x −26, the 372-pixel face overhangs the frame by 26 on each side and runs from y
  // 40 to 412, covering the clothes wherever it isn't transparent.
  p.drawImage(QPointF(160 - kFaceSize / 2, kFaceTop), face);
  switch (who.body) {
    case BustBody::Flame: {
      // A ring of small flames where the spirit's neck meets its fire.
      QRadialGradient fire(QPointF(160, 420), 70);
      fire.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
      fire.setColorAt(1, QColor(0xF0, 0x7A, 0x2A));
      p.setPen(QPen(darker(QColor(0xC8, 0x3A, 0x1E), 0.4), 3));
      p.setBrush(fire);
      p.drawPath(flame(QRectF(84, 350, 152, 80), 4, 4.2));
      break;
    }
    // Water gets a pale collar in its own colour and no brooch. Every other non-flame body gets
    // the trim collar and the brooch.
    case BustBody::Water: paintCollar(p, lighter(robe, 0.65), ink); break;
    default:
      paintCollar(p, trim, ink);
      paintBrooch(p, icons, palette, who, trim, ink);
      break;
  }
  p.restore();
}

}  // namespace sorvane::artgen
