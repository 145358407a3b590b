/*
 * Builds the markings key as a table of rows, each a caption marked for translation and a painter
 * that draws one 60 x 60 sample cell. legendSize derives the plate's height from the row count,
 * and paintLegend walks the same table. Each sample is drawn at half scale over the plain-terrain
 * chip and clipped to its cell, with the translated caption to its right. A closing hint sits
 * under the last row.
 */
#include "view/board_legend.h"

#include <functional>

#include "text/translate.h"
#include "view/map_painter.h"
#include "view/token_marks.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

constexpr int kSample = 30;  // a cell drawn at half size
// kTextLeft is 8 + 30 + 8 = 46, so each caption starts 8 pixels right of its half-size sample.
constexpr int kRow = 34, kPad = 8, kTextLeft = kPad + kSample + 8, kWidth = 300;
constexpr int kPlainTerrain = 1;  // 平地: light ground, where markings are hardest to see

struct Row {
  const char* text;
  std::function<void(QPainter&, const BattleArt&)> sample;  // paints one 60 x 60 cell at (0, 0)
};

// The two team rows differ only in the team number passed to the token mark, over the same bitmap.
void ring(QPainter& p, const BattleArt& art, i32 team) {
  p.drawImage(0, 0, art.bitmap(1));
  p.drawImage(0, 0, token::teamMark(team));
}

const Row kRows[] = {
    {N_("味方 (なめらかな輪)"), [](QPainter& p, const BattleArt& art) { ring(p, art, 1); }},
    {N_("敵 (ぎざぎざの輪)"), [](QPainter& p, const BattleArt& art) { ring(p, art, 2); }},
    {N_("暗いマス: 届かない"), [](QPainter& p, const BattleArt&) { p.fillRect(0, 0, kCell, kCell, kOutOfReach); }},
    {N_("斜線: 相手のZOC (入ると止まる)"), [](QPainter& p, const BattleArt& art) { paintZoneCell(p, art, 2, 0, 0); }},
    {N_("反転した枠: 技の効果範囲"), [](QPainter& p, const BattleArt&) { paintDestinationFrame(p, 0, 0); }},
    {N_("赤いマス: 敵の移動範囲 (T)"),
     [](QPainter& p, const BattleArt&) { paintThreatCell(p, 0, 0, true, true, true, true); }},
    {N_("光るマス: 距離の輪 (ホイール)"),
     [](QPainter& p, const BattleArt& art) { p.drawImage(0, 0, art.bitmap(BattleArt::kThreatRing)); }},
    {N_("左上: 状態異常  右: 行動済み"),
     [](QPainter& p, const BattleArt& art) {
       Tkst unit;
       unit.Poison = 1;  // the marks of a poisoned unit that has spent everything
       p.drawImage(0, 0, art.bitmap(1));
       paintStatusMark(p, unit, 0, 0);
       paintSpent(p, art, unit, 0, 0);
     }},
};

}  // namespace

// Eight rows give 8 * 2 + 34 * 8 + 20 = 308 pixels of height; the last 20 hold the 16-pixel
// closing hint.
QSize legendSize() { return {kWidth, kPad * 2 + kRow * int(std::size(kRows)) + 20}; }

void paintLegend(QPainter& p, const BattleArt& art, QPoint at) {
  p.save();
  p.translate(at);
  const QRect box(QPoint(0, 0), legendSize());
  p.setPen(QPen(style::kGold, 1));
  p.setBrush(QColor(0x1b, 0x21, 0x2b, 235));
  // Shrinking the rectangle by one pixel keeps the 1-pixel outline inside the box that legendSize
  // reports.
  p.drawRoundedRect(box.adjusted(0, 0, -1, -1), 4, 4);
  p.setFont(style::font(13, true));
  int y = kPad;
  for (const Row& row : kRows) {
    // Every sample on the same plain ground, cut to its half-size cell.
    p.save();
    p.translate(kPad, y);
    p.scale(0.5, 0.5);
    // The clip is set after the scale, so it is in cell units: 60 x 60 here becomes the 30 x 30
    // square on screen.
    p.setClipRect(0, 0, kCell, kCell);
    p.drawImage(0, 0, art.chip(kPlainTerrain));
    row.sample(p, art);
    p.restore();
    p.setPen(style::kText);
    p.drawText(QRect(kTextLeft, y, kWidth - kTextLeft - kPad, kSample), Qt::AlignLeft | Qt::AlignVCenter,
               style::text(sorvane::tr(row.text)));
    // Rows step 34 while a sample is 30 high, leaving a 4-pixel gap between samples.
    y += kRow;
  }
  p.setFont(style::font(11));
  p.setPen(style::kDim);
  p.drawText(QRect(kPad, y, kWidth - 2 * kPad, 16), Qt::AlignLeft | Qt::AlignVCenter,
             style::text(sorvane::tr("H で閉じる")));
  p.restore();
}

}  // namespace sorvane
