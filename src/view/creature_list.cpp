/*
 * Shows a window of kSlots unit records that starts at listBase_. refresh copies those records,
 * their visibility and the phase team into the widget. Painting and slotText read only that copy,
 * so the list changes only when refresh runs. nextSide, setListMode and setMarks change what is
 * shown and then refresh. slotShown, marksSpent and showsBars read the live records instead of the
 * copy.
 */
#include "view/creature_list.h"

#include <QMouseEvent>
#include <QPainter>

#include "data/ability_ids.h"
#include "rules/battle.h"
#include "text/halfwidth.h"
#include "text/translate.h"
#include "view/map_painter.h"
#include "view/status_codes.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// listBase_ moves in steps of 16 from 0, so the window always starts at 0, 16, 32 and so on.
constexpr int kSideStep = 16;
constexpr int kPortraitTop = 13;
constexpr int kLineTops[3] = {74, 89, 104};
// 70 - 2 = 68 pixels, which leaves a 2-pixel gap before the next slot's text.
constexpr int kTextWidth = CreatureList::kSlotStep - 2;

bool team1HasWisdom(const Battle& b) {
  // Any team-1 unit holding the ability is enough, whatever its state, and the scan stops at
  // lastUnit or at the end of the table.
  for (int i = 0; i <= b.s.lastUnit && i < kUnitCount; ++i)
    if (b.d.k[i].Team == 1 && b.d.hasAbility(b.d.k[i], ability::Wisdom)) return true;
  return false;
}

// An enemy creature in hand or on its way stays secret unless team 1 holds [叡智].
bool shownWith(const Tkst& unit, bool wisdom) {
  // An empty record (Type 0) never shows. When team 1 has the ability, every non-empty record
  // shows.
  return unit.Type != 0 && !(unit.Team == 2 && unit.State > OnField && !wisdom);
}

}  // namespace

QString statBar(const QString& letter, i32 value) {
  if (value < 0) value = 0;
  // The padding pads the number to three characters and one 'l' is added per ten, capped at 18.
  // For example, 45 gives "攻_45llll", 7 gives "攻__7", and 250 gives "攻250" with 18 l's. Negative
  // values print as 0.
  const QString pad = value < 10 ? QStringLiteral("__") : value < 100 ? QStringLiteral("_") : QString();
  return letter + pad + QString::number(value) + QString(std::min(value / 10, 18), QLatin1Char('l'));
}

CreatureList::CreatureList(const Battle& battle, const BattleArt& art, QWidget* parent)
    : QWidget(parent), battle_(battle), art_(art) {
  setFixedSize(kSlots * kSlotStep, 118);
  // Refreshing here gives the first paint a copy to draw from.
  refresh();
}

void CreatureList::refresh() {
  const bool wisdom = team1HasWisdom(battle_);
  for (int slot = 0; slot < kSlots; ++slot) {
    // On the last window u may pass kUnitCount; such slots are simply hidden.
    const int u = listBase_ + slot;
    const bool shown = u < kUnitCount && shownWith(battle_.d.k[u], wisdom);
    visible_[std::size_t(slot)] = shown;
    // A hidden slot keeps an empty record, so slotText never formats a secret enemy's values.
    shown_[std::size_t(slot)] = shown ? battle_.d.k[u] : Tkst{};
  }
  phaseTeam_ = battle_.phaseTeam;
  update();
}

void CreatureList::nextSide() {
  const Tdeta& d = battle_.d;
  listBase_ += kSideStep;
  for (int tries = 0; tries < 2 && listBase_ < kUnitCount; ++tries)
    if (d.k[listBase_].Type == 0 && d.k[listBase_ + 1].Type == 0) listBase_ += kSideStep;
  // Passing lastUnit or the table's end wraps the window back to 0.
  if (listBase_ > battle_.s.lastUnit || listBase_ >= kUnitCount) listBase_ = 0;
  refresh();
}

void CreatureList::setListMode(int mode) {
  // An out-of-range or unchanged mode is ignored without a repaint.
  if (mode < 0 || mode > 2 || mode == listMode_) return;
  listMode_ = mode;
  refresh();
}

// Reads the live record and scans for the ability again on each call, unlike the copy that refresh
// keeps.
bool CreatureList::slotShown(int u) const { return shownWith(battle_.d.k[u], team1HasWisdom(battle_)); }

void CreatureList::setMarks(bool spent, bool hpSp) {
  if (spent == listSpent_ && hpSp == listHpSp_) return;
  listSpent_ = spent;
  listHpSp_ = hpSp;
  refresh();
}

bool CreatureList::marksSpent(int u) const {
  const Tkst& unit = battle_.d.k[u];
  // Uses the battle's current phase team, while paintSlot uses the phase team copied at the last
  // refresh.
  return listSpent_ && unit.State == OnField && unit.Team == battle_.phaseTeam;
}

bool CreatureList::showsBars(int u) const { return listHpSp_ && slotShown(u); }

CreatureList::SlotText CreatureList::slotText(int slot) const {
  const Tkst& unit = shown_[std::size_t(slot)];
  SlotText t;
  t.name = style::text(text::halfWidthWhenLong(sorvane::tr(unit.N.str())));
  t.colours = {style::kDim, style::kDim, style::kDim};
  if (listMode_ == 0) {
    t.lines[0] = "HP:" + QString::number(unit.HP) + "/" + QString::number(unit.HPMax);
    t.colours[0] = style::fillLevel(unit.HP, unit.HPMax);
    t.lines[1] = "SP:" + QString::number(unit.SP) + "/" + QString::number(unit.SPMax);
    t.colours[1] = style::fillLevel(unit.SP, unit.SPMax);
    // A master gets no state line; its third line stays empty.
    if (unit.Kind != KindMaster) {
      switch (unit.State) {
        case Dead: t.lines[2] = style::text(sorvane::tr("死亡")), t.colours[2] = QColor(0xc4, 0x80, 0xff); break;
        case OnField: t.lines[2] = style::text(sorvane::tr("召喚済")), t.colours[2] = QColor(0x80, 0x80, 0xff); break;
        case BeingSummoned:
          // Only team 1's own summoning count is shown; the enemy's stays hidden.
          t.lines[2] = unit.Team == 1 ? style::text(trf("召喚中%1", unit.SumTC)) : style::text(sorvane::tr("召喚中"));
          t.colours[2] = QColor(0x80, 0xdc, 0xdc);
          break;
        default: t.lines[2] = style::text(sorvane::tr("待機")), t.colours[2] = QColor(0xf5, 0xb6, 0x76); break;
      }
    }
  } else if (listMode_ == 1) {
    t.lines[0] = statBar(style::text(trc("stat letter", "攻")), Battle::effAtk(unit));
    t.lines[1] = statBar(style::text(trc("stat letter", "防")), Battle::effDef(unit));
    t.lines[2] = statBar(style::text(trc("stat letter", "魔")), Battle::effMag(unit));
  } else {
    // The codes run on over the lines below; what a fourth line would hold
    // has no room under the portrait.
    const QStringList lines = listStatusCodes(unit).split('\n');
    // Only the first three lines of codes are kept; anything further is dropped.
    for (int i = 0; i < 3 && i < lines.size(); ++i) t.lines[std::size_t(i)] = lines[i];
  }
  return t;
}

void CreatureList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int slot = 0; slot < kSlots; ++slot)
    if (visible_[std::size_t(slot)]) paintSlot(p, slot);
}

void CreatureList::paintSlot(QPainter& p, int slot) {
  const Tkst& unit = shown_[std::size_t(slot)];
  const SlotText t = slotText(slot);
  const int x = slot * kSlotStep;
  p.save();
  p.setFont(style::font(11, true));
  p.setPen(style::element(unit.Elem));
  drawFitted(p, QRect(x, 0, kTextWidth, 13), Qt::AlignLeft | Qt::AlignVCenter, t.name);

  const QRect box(x, kPortraitTop, 60, 60);
  p.fillRect(box, QColor(0x14, 0x18, 0x20));
  // A unit on the field is drawn opaque, one being summoned at 140/255 and any other at 50/255.
  const double alpha = unit.State == OnField ? 1.0 : unit.State == BeingSummoned ? 140.0 / 255 : 50.0 / 255;
  p.setOpacity(alpha);
  p.drawImage(box.topLeft(), art_.bitmap(unit.G));
  p.setOpacity(1.0);
  if (unit.State == Dead) {
    p.setFont(style::font(46, true));
    p.setPen(QColor(0xc4, 0x80, 0xff));
    p.drawText(box, Qt::AlignCenter, QStringLiteral("†"));
  } else if (unit.State == BeingSummoned) {
    p.setFont(style::font(34, true));
    p.setPen(QColor(0x80, 0xdc, 0xdc));
    p.drawText(box, Qt::AlignCenter, QString::number(unit.SumTC));
  }
  if (listSpent_ && unit.State == OnField && unit.Team == phaseTeam_) paintSpent(p, art_, unit, x, kPortraitTop);
  if (listHpSp_) paintBars(p, unit, x, kPortraitTop, -1, QColor(0x80, 0x80, 0x80));
  p.setPen(QPen(unit.Team == 1 ? style::kFrameTeam1 : style::kFrameTeam2, 1));
  p.setBrush(Qt::NoBrush);
  // Shrinking the rectangle by one pixel keeps the 1-pixel frame inside the 60 x 60 portrait.
  p.drawRect(box.adjusted(0, 0, -1, -1));

  p.setFont(style::font(11));
  for (std::size_t i = 0; i < 3; ++i) {
    p.setPen(t.colours[i]);
    const QRect line(x, kLineTops[i], kTextWidth, 15);
    // The text bars of mode 1 may run past the slot: they are cut, not squeezed, so their length still reads.
    if (listMode_ == 1)
      p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                 QFontMetrics(p.font()).elidedText(t.lines[i], Qt::ElideRight, kTextWidth));
    else drawFitted(p, line, Qt::AlignLeft | Qt::AlignVCenter, t.lines[i]);
  }
  p.restore();
}

void CreatureList::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int slot = at.x() / kSlotStep;
  // Only x is tested: columns 60..69 of each slot are the gap, and any y inside the widget counts.
  // For example, x = 145 gives slot 2 at offset 5, while x = 130 lands at offset 60 and is
  // ignored.
  if (slot < 0 || slot >= kSlots || at.x() % kSlotStep >= 60) return;
  const int u = listBase_ + slot;
  // Visibility comes from the last refresh, so a press only reaches units that are drawn.
  if (u < kUnitCount && visible_[std::size_t(slot)]) emit unitPressed(event->button(), u);
}

}  // namespace sorvane
