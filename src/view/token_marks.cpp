#include "view/token_marks.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "view/status_codes.h"
#include "view/view_style.h"

namespace sorvane::token {

namespace {

constexpr QPointF kCentre(30, 30);
constexpr double kRing = 28.5;  // the team ring runs just outside the medallion's own rim

// Team 1 wears a plain ring; team 2 a toothed one, whose outline stays
// unlike the other in greyscale and for any eye, all the way round.
QPainterPath ringShape(i32 team) {
  QPainterPath ring;
  if (team == 1) {
    ring.addEllipse(kCentre, kRing + 1.5, kRing + 1.5);
  } else {
    constexpr int kTeeth = 10;
    QPolygonF gear;
    for (int i = 0; i < 2 * kTeeth; ++i) {
      const double a = M_PI * i / kTeeth + M_PI / (2 * kTeeth);
      gear << kCentre + QPointF(std::cos(a), std::sin(a)) * (i % 2 == 0 ? 34.5 : kRing);
    }
    ring.addPolygon(gear);
    ring.closeSubpath();
  }
  QPainterPath hole;
  hole.addEllipse(kCentre, kRing - 0.8, kRing - 0.8);
  return ring.subtracted(hole);
}

QImage paintTeamMark(i32 team) {
  QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A light blue and a deep red: apart in lightness as well as in shape, and
  // the dark edge keeps either clear of light ground.
  p.setPen(QPen(QColor(16, 18, 26, 230), 1.3));
  p.setBrush(team == 1 ? QColor(0x8c, 0xa4, 0xff) : QColor(0xd0, 0x26, 0x2a));
  p.drawPath(ringShape(team));
  return image;
}

}  // namespace

const QImage& teamMark(i32 team) {
  static const QImage marks[2] = {paintTeamMark(1), paintTeamMark(2)};
  return marks[team == 1 ? 0 : 1];
}

}  // namespace sorvane::token

namespace sorvane {

using namespace token;

namespace {

// Dark text with a light edge would fight the art; light text with a dark edge reads on any of it.
void outlinedText(QPainter& p, const QRect& box, int flags, const QString& text, QColor colour) {
  p.setPen(QColor(0, 0, 0, 190));
  for (const QPoint o : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
    p.drawText(box.translated(o), flags, text);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

}  // namespace

void paintBars(QPainter& p, const Tkst& unit, int px, int py, int dx, QColor framePen) {
  p.save();
  const QRect band = kBars.translated(px + dx, py);
  p.setClipRect(band, Qt::IntersectClip);
  p.fillRect(band, QColor(10, 12, 18, 150));
  const struct {
    i32 value, maximum;
    QColor fill;
  } rows[] = {{unit.HP, unit.HPMax, QColor(0x00, 0xff, 0x80)}, {unit.SP, unit.SPMax, QColor(0x00, 0xff, 0xff)}};
  p.setFont(style::font(9, true));
  for (int r = 0; r < 2; ++r) {
    const int top = band.top() + 1 + 6 * r;
    const QRect bar(band.left() + 19, top + 1, 39, 4);
    p.setPen(QPen(framePen, 1));
    p.setBrush(QColor(0xff, 0x80, 0x80));
    p.drawRect(bar);
    if (rows[r].value > 0 && rows[r].maximum > 0)
      p.fillRect(bar.left() + 1, bar.top() + 1, std::min(38, rows[r].value * 38 / rows[r].maximum), 3, rows[r].fill);
    outlinedText(p, QRect(band.left() + 1, top, 16, 6), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(rows[r].value), QColor(0xf0, 0xf0, 0xf0));
  }
  p.restore();
}

void paintSpent(QPainter& p, const BattleArt& art, const Tkst& unit, int px, int py) {
  const QImage& marker = art.bitmap(BattleArt::kSpentMarker);
  const bool spent[] = {unit.MoveN < 1, unit.SkillN < 1, unit.SummonN < 1, unit.SpecialN < 1};
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int q = 0; q < 4; ++q)
    if (spent[q]) {
      // The marker picture keeps one badge per quarter, in this order.
      const QRect from(30 * (q % 2) + 4, 30 * (q / 2) + 4, 22, 22);
      p.drawImage(QRect(px + kSpentLeft, py + kSpentStep * q + 1, kSpentPip, kSpentPip), marker, from);
    }
  p.restore();
}

void paintStatusMark(QPainter& p, const Tkst& unit, int px, int py) {
  const QString code = firstAilmentCode(unit);
  if (code.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRect box = kStatus.translated(px, py);
  p.setPen(QPen(QColor(0, 0, 0, 200), 1));
  p.setBrush(QColor(0xcc, 0x52, 0xa7));
  p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.setFont(style::font(10, true));
  p.setPen(Qt::white);
  p.drawText(box, Qt::AlignCenter, code);
  p.restore();
}

void paintCountdown(QPainter& p, const Tkst& unit, int px, int py) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRect box = kCountdown.translated(px, py);
  p.setPen(QPen(QColor(0, 0, 0, 200), 1));
  p.setBrush(QColor(0x20, 0x3a, 0x44, 220));
  p.drawEllipse(QRectF(box).adjusted(1, 1, -1, -1));
  p.setFont(style::font(12, true));
  p.setPen(QColor(0x80, 0xdc, 0xdc));
  p.drawText(box, Qt::AlignCenter, QString::number(unit.SumTC));
  p.restore();
}

}  // namespace sorvane
