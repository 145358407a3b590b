/*
 * Shows the whole map at kMini pixels per cell: terrain chips, a mark per unit by team and kind,
 * and zone-of-control outlines. The map goes into a cached picture only through refresh.
 * paintEvent copies that picture and frames the part of the field in view. Presses and left-button
 * drags are reported as clamped cell coordinates.
 */
#include "view/minimap_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "rules/battle.h"

namespace sorvane {

namespace {

// Caps the drawn zone radius, so ZOC 9 reaches only 5 cells.
constexpr int kMaxZone = 5;

// 0 none, 1 only team 1, 2 only team 2, 3 both.
int zoneClass(const ZoneCells& z, int x, int y) {
  // Outside the map counts as no zone, so a zone touching the border still gets its outline there.
  if (x < 0 || y < 0 || x >= kMapW || y >= kMapH) return 0;
  return (z.team1[x][y] ? 1 : 0) | (z.team2[x][y] ? 2 : 0);
}

}  // namespace

// Each unit on the field with positive ZOC marks every cell within Manhattan distance r for its
// team; any team but 1 lands in team2. With r 2 at (3,3), (5,3) and (4,4) are marked but (5,4) is
// not.
ZoneCells zonesOfControl(const Battle& b) {
  ZoneCells z;
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y) {
      const i32 u = b.s.unitAt[x][y];
      if (u < 0 || u >= kUnitCount) continue;
      const Tkst& unit = b.d.k[u];
      if (unit.State != OnField || unit.ZOC <= 0) continue;
      Grid<byte>& grid = unit.Team == 1 ? z.team1 : z.team2;
      const int r = std::min(unit.ZOC, kMaxZone);
      for (int cx = 0; cx < kMapW; ++cx)
        for (int cy = 0; cy < kMapH; ++cy)
          if (std::abs(cx - x) + std::abs(cy - y) <= r) grid[cx][cy] = 1;
    }
  return z;
}

MinimapView::MinimapView(const Battle& battle, const BattleArt& art, QWidget* parent)
    : QWidget(parent), battle_(battle), art_(art) {
  setFixedSize(kMapW * kMini, kMapH * kMini);
  setCursor(Qt::PointingHandCursor);
}

void MinimapView::setVisiblePart(QRect part) {
  // An unchanged part skips the repaint.
  if (part == visible_) return;
  visible_ = part;
  update();
}

// The map is painted from the state only when the game asks for it, so a
// repaint while the computer is thinking shows the last settled position.
void MinimapView::refresh() {
  const qreal ratio = devicePixelRatioF();
  // The picture is sized in device pixels and tagged with the ratio, so at ratio 2 it holds twice
  // the pixels but still covers the widget when drawn at (0, 0).
  if (picture_.size() != size() * ratio) {
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
  }
  QPainter p(&picture_);
  paintMap(p);
  p.end();
  update();
}

void MinimapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) refresh();
  p.drawImage(QPoint(0, 0), picture_);
  if (visible_.isValid()) {
    // visible_ is in field pixels, 60 per cell: a part starting at x 600, cell 10, starts at 10 *
    // kMini here.
    const QRect r(visible_.x() * kMini / 60, visible_.y() * kMini / 60, visible_.width() * kMini / 60,
                  visible_.height() * kMini / 60);
    p.setPen(QPen(QColor(0xd8, 0xb4, 0x5a), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void MinimapView::paintMap(QPainter& p) {
  const Tsyori& s = battle_.s;
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y) {
      p.drawImage(x * kMini, y * kMini, art_.miniChip(s.terrain[x][y]));
      const i32 u = s.unitAt[x][y];
      if (u < 0 || u >= kUnitCount) continue;
      const Tkst& unit = battle_.d.k[u];
      // Kind is clamped to 1..3, then team 1 takes the first three marks and every other team the
      // next three: team 2, Kind 2 uses kMinimapMarks + 4.
      const int kind = std::clamp(unit.Kind, 1, 3) - 1;
      p.drawImage(x * kMini, y * kMini, art_.miniChip(BattleArt::kMinimapMarks + (unit.Team == 1 ? 0 : 3) + kind));
    }

  // Zone outlines: each side of a cell whose neighbour is not of the same class.
  const ZoneCells z = zonesOfControl(battle_);
  const QColor pens[4] = {{}, QColor(0x1e, 0xcc, 0xff), QColor(0xff, 0x28, 0xc2), QColor(0x80, 0x00, 0x80)};
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y) {
      const int c = zoneClass(z, x, y);
      if (c == 0) continue;
      p.setPen(QPen(pens[c], 1));
      const int mx = x * kMini, my = y * kMini;
      // A side is drawn wherever the neighbour's class differs, so overlapping zones get their own
      // outline.
      if (zoneClass(z, x, y - 1) != c) p.drawLine(mx, my, mx + kMini - 1, my);
      if (zoneClass(z, x + 1, y) != c) p.drawLine(mx + kMini - 1, my, mx + kMini - 1, my + kMini - 1);
      if (zoneClass(z, x, y + 1) != c) p.drawLine(mx, my + kMini - 1, mx + kMini - 1, my + kMini - 1);
      if (zoneClass(z, x - 1, y) != c) p.drawLine(mx, my, mx, my + kMini - 1);
    }
}

void MinimapView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Integer division gives the cell; the clamp keeps presses on the edge inside the map.
  const int x = std::clamp(at.x() / kMini, 0, kMapW - 1), y = std::clamp(at.y() / kMini, 0, kMapH - 1);
  emit cellPressed(event->button(), x, y);
}

void MinimapView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->position().toPoint();
  emit cellDragged(std::clamp(at.x() / kMini, 0, kMapW - 1), std::clamp(at.y() / kMini, 0, kMapH - 1));
}

}  // namespace sorvane
