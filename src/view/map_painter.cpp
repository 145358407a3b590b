#include "view/map_painter.h"

#include <QPainterPath>
#include <QRegion>
#include <algorithm>

#include "view/view_style.h"

namespace sorvane {

namespace {

bool showsZones(const Battle& b) {
  return (b.pickMode == 1 && (b.pickCommand == 1 || b.pickCommand == 6)) || (b.pickMode == 2 && b.pickCommand == 8);
}

void paintZones(QPainter& p, const Battle& b, const BattleArt& art, const BoardMarks& marks) {
  const Tsyori& s = b.s;
  const bool ofTeam1 = b.d.k[s.selUnit].Team == 1;
  const MarginGrid& other = ofTeam1 ? s.zoc2 : s.zoc1;
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y)
      if (other(x, y)) paintZoneCell(p, art, ofTeam1 ? 2 : 1, x, y);
  if ((b.pickCommand == 6 || b.pickCommand == 8) && marks.pickIndex > 0) {
    const QImage& ring = art.bitmap(b.pickCommand == 8 ? BattleArt::kMoveRing : BattleArt::kThreatRing);
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (s.reachLeft[x][y] == -marks.pickIndex) p.drawImage(x * kCell, y * kCell, ring);
  }
}

// The reach of the command stays shown while a chosen cell waits for its
// confirmation too; return has none, and the move's rings show it themselves.
bool showsRange(const Battle& b) {
  return b.pickMode == 1 || (b.pickMode == 2 && b.pickCommand != 5 && b.pickCommand != 8);
}

// Unreachable cells darkened, or with fast drawing the reachable ones tinted.
void paintRange(QPainter& p, const Battle& b, const BattleArt& art, const BoardMarks& marks) {
  const Tsyori& s = b.s;
  p.save();
  if (marks.fastDraw) {
    p.setOpacity(120.0 / 255.0);
    const QImage& tint = art.bitmap(b.d.k[s.selUnit].Team == 1 ? BattleArt::kTeam1Tint : BattleArt::kTeam2Tint);
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (!s.reachPath[x][y].empty()) p.drawImage(x * kCell, y * kCell, tint);
  } else {
    // One fill over the whole unreachable region: far cheaper than a fill per cell.
    QRegion dark;
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (s.reachPath[x][y].empty()) dark += QRect(x * kCell, y * kCell, kCell, kCell);
    p.setClipRegion(dark);
    p.fillRect(0, 0, kFieldWidth, kFieldHeight, kOutOfReach);
  }
  p.restore();
}

// Cells an opponent threatens: a red wash with a bright edge toward safe ground.
void paintThreats(QPainter& p, const BoardMarks& marks) {
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < kMapW && y < kMapH && marks.threatened[x][y]; };
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y)
      if (marks.threatened[x][y])
        paintThreatCell(p, x * kCell, y * kCell, !at(x, y - 1), !at(x, y + 1), !at(x - 1, y), !at(x + 1, y));
}

}  // namespace

void paintZoneCell(QPainter& p, const BattleArt& art, i32 zoneTeam, int x, int y) {
  const int px = x * kCell, py = y * kCell;
  p.drawImage(px, py, art.bitmap(zoneTeam == 1 ? BattleArt::kTeam1Tint : BattleArt::kTeam2Tint));
  p.save();
  p.setClipRect(px, py, kCell, kCell);
  p.setPen(QPen(zoneTeam == 1 ? QColor(0x30, 0x40, 0xc0, 150) : QColor(0xb0, 0x20, 0x30, 150), 2));
  // A step that divides the cell, so the hatching runs on unbroken across neighbouring cells.
  for (int d = -kCell; d < kCell; d += 12) p.drawLine(px + d, py + kCell, px + d + kCell, py);
  p.restore();
}

void paintThreatCell(QPainter& p, int px, int py, bool openTop, bool openBottom, bool openLeft, bool openRight) {
  p.save();
  p.fillRect(px, py, kCell, kCell, QColor(0xff, 0x40, 0x40, 70));
  p.setPen(QPen(QColor(0xff, 0x70, 0x60, 220), 2));
  if (openTop) p.drawLine(px, py + 1, px + kCell, py + 1);
  if (openBottom) p.drawLine(px, py + kCell - 1, px + kCell, py + kCell - 1);
  if (openLeft) p.drawLine(px + 1, py, px + 1, py + kCell);
  if (openRight) p.drawLine(px + kCell - 1, py, px + kCell - 1, py + kCell);
  p.restore();
}

// The 5-pixel frame that inverts what lies under it.
void paintDestinationFrame(QPainter& p, int x, int y) {
  p.save();
  // White in difference mode turns every colour under the border into its opposite.
  p.setCompositionMode(QPainter::CompositionMode_Difference);
  const QRect outer(x * kCell + 3, y * kCell + 3, 55, 55);
  QPainterPath path;
  path.addRect(outer);
  path.addRect(outer.adjusted(5, 5, -5, -5));
  p.fillPath(path, Qt::white);
  p.restore();
}

void paintUnit(QPainter& p, const Battle& b, const BattleArt& art, const BoardMarks& marks, int u, int px, int py) {
  const Tkst& unit = b.d.k[u];
  if (unit.State == OnField) {
    p.drawImage(px, py, art.bitmap(unit.G));
  } else if (unit.State == BeingSummoned) {
    p.drawImage(px, py, art.circle(unit.SH, unit.Elem));
  } else {
    return;
  }
  p.drawImage(px, py, token::teamMark(unit.Team));
  if (marks.showSide) {
    p.save();
    p.setPen(QPen(unit.Team == 1 ? style::kFrameTeam1 : style::kFrameTeam2, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(px, py, kCell - 1, kCell - 1);
    p.restore();
  }
  if (unit.State != OnField) {
    // Like the creature list, only the player's own circles tell how long they still take.
    if (unit.Team == 1) paintCountdown(p, unit, px, py);
    return;
  }
  paintStatusMark(p, unit, px, py);
  if (marks.showSpent && b.turn > 0 && unit.Team == b.phaseTeam) paintSpent(p, art, unit, px, py);
  if (marks.showHpSp) paintBars(p, unit, px, py, 0, Qt::white);
}

QPoint confirmationPlace(int c, int r, int unitX, int unitY, QPoint scroll) {
  constexpr int kViewWidth = 600, kViewHeight = 480, kGap = 4;
  const QSize size(kConfirmationWidth, kConfirmationHeight);
  const QRect view(0, 0, kViewWidth, kViewHeight);
  const QRect cell = QRect(c * kCell, r * kCell, kCell, kCell).translated(-scroll);
  const QRect unit = QRect(unitX * kCell, unitY * kCell, kCell, kCell).translated(-scroll);
  // The game's place: over the cell's column, above it, or below it near the top edge.
  const int x = c <= 2 ? kCell * c : c <= 16 ? kCell * c - 170 : kCell * c - 340;
  const int above = kCell * r - kConfirmationHeight, below = kCell * r + kCell;
  const int y = r <= 1 ? below : above;
  const int side = kCell * r + kCell / 2 - kConfirmationHeight / 2;
  const int top = std::min(r, unitY) * kCell, bottom = (std::max(r, unitY) + 1) * kCell;
  // Then the other side of the cell, above or below the cell and the unit
  // together, and left and right of the cell.
  const QPoint candidates[] = {{x, y},
                               {x, y == above ? below : above},
                               {x, top - kConfirmationHeight},
                               {x, bottom},
                               {kCell * c - kConfirmationWidth - kGap, side},
                               {kCell * c + kCell + kGap, side}};
  auto inView = [&](QPoint at) {
    QRect box(at - scroll, size);
    box.moveLeft(std::clamp(box.left(), view.left(), view.right() + 1 - box.width()));
    box.moveTop(std::clamp(box.top(), view.top(), view.bottom() + 1 - box.height()));
    return box;
  };
  for (const QPoint& at : candidates)
    if (const QRect box = inView(at); !box.intersects(cell) && !box.intersects(unit)) return box.topLeft();
  for (const QPoint& at : candidates)
    if (const QRect box = inView(at); !box.intersects(cell)) return box.topLeft();
  return inView(candidates[0]).topLeft();
}

void paintBattlefield(QPainter& p, const Battle& b, const BattleArt& art, const QImage& ground,
                      const BoardMarks& marks) {
  const Tsyori& s = b.s;
  p.drawImage(0, 0, ground);

  if (showsZones(b)) paintZones(p, b, art, marks);

  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y) {
      const i32 u = s.unitAt[x][y];
      if (u >= 0 && u < kUnitCount) paintUnit(p, b, art, marks, u, x * kCell, y * kCell);
    }

  if (marks.threatsShown && b.pickMode == 0) paintThreats(p, marks);
  if (showsRange(b)) paintRange(p, b, art, marks);
  if (b.pickCommand == 8) {
    paintRange(p, b, art, marks);
    paintDestinationFrame(p, s.dstX, s.dstY);
  }
  if (s.reachMode == 1) paintDestinationFrame(p, s.dstX, s.dstY);
  if (s.reachMode == 2)
    for (int x = 0; x < kMapW; ++x)
      for (int y = 0; y < kMapH; ++y)
        if (!s.areaPath[x][y].empty()) paintDestinationFrame(p, x, y);

  // The confirmation picture goes over the view, not the field (BattlefieldView).
  if (marks.framed) paintDestinationFrame(p, marks.frameX, marks.frameY);
}

}  // namespace sorvane
