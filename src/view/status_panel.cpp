/*
 * Fills the right-hand panel with either one unit or one terrain, never both; the one not shown is
 * held at -1 in unit_ or terrain_. showUnit copies the unit's record into shown_, and painting
 * reads only that copy, so refresh is what brings in new values. The captioned picture is rebuilt
 * only when something it depends on changes. paintEvent draws the framed picture first and then
 * the unit or terrain values. It also rebuilds hints_, the list of rectangles that event()
 * searches when it answers tooltip requests.
 */
#include "view/status_panel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>

#include "data/terrain.h"
#include "rules/battle.h"
#include "text/translate.h"
#include "view/portrait_caption.h"
#include "view/status_codes.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// 移動不能 is "Impassable" as ground and "Immobile" as an ailment.
std::string terrainName(int terrain) {
  const std::string name(kTerrain[static_cast<std::size_t>(std::clamp(terrain, 0, kTerrainCount - 1))].name);
  const char* asGround = trc("terrain", name.c_str());
  // A returned pointer other than name's own buffer is taken to mean a translation exists under
  // the terrain context. Otherwise the name falls back to the plain translation, which is how the
  // same word can read differently as ground and as an ailment.
  return asGround != name.c_str() ? std::string(asGround) : sorvane::tr(name);
}

constexpr int kPictureW = 150, kPictureH = 200;

QString modifier(i32 base, i32 percent, QColor& colour) {
  // The amount is the percent applied to the base, with integer division truncating toward zero:
  // base 57 at -15% gives -855 / 100 = -8, shown as "-8" in red. A zero percent gives a dim "+0".
  const i32 amount = percent * base / 100;
  colour = percent > 0 ? QColor(0x80, 0x80, 0xff) : percent == 0 ? style::kDim : QColor(0xff, 0x80, 0x80);
  return (percent < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(amount < 0 ? -amount : amount);
}

}  // namespace

StatusPanel::StatusPanel(const Battle& battle, const BattleArt& art, QWidget* parent)
    : QWidget(parent), battle_(battle), art_(art) {
  setFixedSize(kWidth, kHeight);
}

void StatusPanel::showUnit(int u) {
  if (u < 0 || u >= kUnitCount) return;
  const Tkst& unit = battle_.d.k[u];
  // The portrait and caption are rebuilt only for a different unit, after a terrain was shown, or
  // when G, Type or N changed since the last copy. A change in HP alone reuses the existing
  // picture.
  if (u != unit_ || terrain_ >= 0 || unit.G != shown_.G || unit.Type != shown_.Type || unit.N != shown_.N)
    picture_ = withCaption(art_.portrait(unit), style::text(sorvane::tr(unit.N.str())));
  unit_ = u;
  // Clearing terrain_ makes paintEvent take the unit branch.
  terrain_ = -1;
  shown_ = unit;
  update();
}

void StatusPanel::refresh() {
  if (unit_ >= 0) showUnit(unit_);
  else update();
}

void StatusPanel::showTerrain(int terrain) {
  // switching back from a unit always rebuilds the picture, because showUnit sets terrain_ to -1.
  if (terrain != terrain_)
    picture_ = withTerrainCaption(art_.terrainPicture(terrain), style::text(terrainName(terrain)));
  terrain_ = terrain;
  unit_ = -1;
  update();
}

void StatusPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  paintPanelFace(p, rect());
  hints_.clear();
  // The picture is centred horizontally: (195 - 150) / 2 = 22, so the frame spans x = 22..172.
  const QRect frame((kWidth - kPictureW) / 2, 4, kPictureW, kPictureH);
  p.fillRect(frame, QColor(0x14, 0x18, 0x20));
  if (!picture_.isNull()) p.drawImage(frame, picture_);
  p.setPen(QPen(style::kGold, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame.adjusted(-1, -1, 0, 0));
  if (unit_ >= 0) paintUnit(p);
  else if (terrain_ >= 0) paintTerrain(p);
}

void StatusPanel::paintUnit(QPainter& p) {
  // Painting uses the copy taken by the last showUnit or refresh, not the battle's live record.
  const Tkst& u = shown_;
  const int left = 8, mid = 100;
  int y = 210;
  p.setFont(style::font(13, true));
  drawRun(p, left, y, style::text(sorvane::tr(u.N.str())), style::element(u.Elem));
  p.setFont(style::font(12));
  // Masters show their job's short letter; every other unit shows its element's letter, with the
  // element index clamped to 0..6.
  const QString letter =
      u.Kind == KindMaster
          ? style::text(trc("job letter", std::string(kJobShortNames[static_cast<std::size_t>(jobOf(u.Type))]).c_str()))
          : style::text(trc("element letter",
                            std::string(kElementNames[static_cast<std::size_t>(std::clamp(u.Elem, 0, 6))]).c_str()));
  // A longer letter (English "Wat") moves left so it never runs into the level.
  const int letterWidth = QFontMetrics(p.font()).horizontalAdvance(letter);
  // A letter up to 18 pixels wide stays at x = 125; a 30-pixel letter moves to 113. In both cases
  // its right edge stops at 143, four pixels before the level.
  drawRun(p, std::min(kWidth - 70, kWidth - 52 - letterWidth), y + 1, letter, style::element(u.Elem));
  drawRun(p, kWidth - 48, y + 1, "Lv:" + QString::number(u.Lv), style::kText);
  y += 20;
  drawRun(p, left, y, "HP:" + QString::number(u.HP) + "/" + QString::number(u.HPMax), style::fillLevel(u.HP, u.HPMax));
  drawRun(p, mid, y, "SP:" + QString::number(u.SP) + "/" + QString::number(u.SPMax), style::fillLevel(u.SP, u.SPMax));
  y += 18;
  const struct {
    const char* letter;
    i32 base, percent;
    bool plain;
  } stats[] = {{trc("stat letter", "攻"), u.Atk, u.AtkB + u.AtkP, false},
               {trc("stat letter", "防"), u.Def, u.DefB + u.DefP, false},
               {trc("stat letter", "魔"), u.Mag, u.MagB + u.MagP, false},
               {trc("stat letter", "移"), u.Mov, u.MovB + u.MovP, true}};
  for (int i = 0; i < 4; ++i) {
    const int x = i % 2 ? mid : left;
    QColor c;
    // Attack, defence and magic show their percent as an amount scaled by the base. Movement,
    // marked plain, shows the summed value itself with its sign.
    QString mod = stats[i].plain ? QString() : modifier(stats[i].base, stats[i].percent, c);
    if (stats[i].plain) {
      c = stats[i].percent > 0    ? QColor(0x80, 0x80, 0xff)
          : stats[i].percent == 0 ? style::kDim
                                  : QColor(0xff, 0x80, 0x80);
      mod = (stats[i].percent < 0 ? "-" : "+") + QString::number(std::abs(stats[i].percent));
    }
    const QRect r = drawRun(p, x, y, QString::fromUtf8(stats[i].letter) + QString::number(stats[i].base), style::kText);
    // The modifier column starts at x + 46, or four pixels past the stat text when that text runs
    // longer.
    drawRun(p, std::max(r.right() + 4, x + 46), y, mod, c);
    // Two stats share a row, so only after the right-hand one does y move down.
    if (i % 2) y += 18;
  }
  drawRun(p, left, y, style::text(trf("召時%1/%2", u.SumTC, u.SumT)), style::kText);
  drawRun(p, mid, y, style::text(trf("召コ%1", u.SumC)), style::kText);
  y += 18;
  drawRun(p, left, y, style::text(trf("召キ%1", u.SumK)), style::kText);
  drawRun(p, mid, y, "ZOC:" + QString::number(u.ZOC), style::kText);
  y += 20;

  // Abilities: the passive ones, then the usable one in the first free place.
  struct Shown {
    QString name, hint;
  };
  std::vector<Shown> abilities;
  for (i32 id : u.TN) {
    // Ids outside 1..kAbilityCount - 1 are skipped rather than used as indexes.
    if (id <= 0 || id >= kAbilityCount) continue;
    const Ttst& a = battle_.d.abilities[static_cast<std::size_t>(id)];
    abilities.push_back({style::text(sorvane::tr(a.Name)),
                         style::text(sorvane::tr(a.Name)) + "\n" + style::lines(sorvane::tr(a.Desc))});
  }
  // The usable ability is appended only while fewer than four entries have been collected.
  if (u.TU > 0 && u.TU < kSpecialCount && abilities.size() < 4) {
    const Thst& a = battle_.d.specials[static_cast<std::size_t>(u.TU)];
    abilities.push_back({style::text(sorvane::tr(a.Name)),
                         style::text(sorvane::tr(a.Name)) + "\n" + style::lines(sorvane::tr(a.Desc))});
  }
  p.setFont(style::font(11));
  // Two to a row; a name longer than its column (English) is narrowed to fit it, never cut.
  const int rowHeight = QFontMetrics(p.font()).height();
  p.setPen(style::kGold);
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    const int x = i % 2 ? mid : left;
    // The left column ends at mid - 4, giving 88 pixels; the right column ends at kWidth - left,
    // giving 87.
    const int width = (i % 2 ? kWidth - left : mid - 4) - x;
    // Rows are 16 pixels apart; entry 3 goes in the right column of row 1.
    const QRect r(x, y + static_cast<int>(i / 2) * 16, width, rowHeight);
    drawFitted(p, r, Qt::AlignLeft | Qt::AlignTop, abilities[i].name);
    // Each name's rectangle becomes a tooltip region holding the name and its description.
    hints_.push_back({r, abilities[i].hint});
  }
  // The skip reserves two 16-pixel ability rows plus a 2-pixel gap before the status line.
  y += 34;
  const QString codes = statusCodes(u);
  const QRect box(left, y, kWidth - 2 * left, kHeight - y - 4);
  p.setPen(style::kText);
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(trc("status panel", "状")) + codes);
  // Status hints are registered only when the unit has at least one status code.
  if (!codes.isEmpty()) hints_.push_back({box, statusHints(u)});
}

void StatusPanel::paintTerrain(QPainter& p) {
  // The index is clamped, so any terrain_ value indexes kTerrain within bounds.
  const TerrainInfo& t = kTerrain[static_cast<std::size_t>(std::clamp(terrain_, 0, kTerrainCount - 1))];
  const QColor first = style::colour(terrainNameColour(terrain_));
  const QColor second = style::colour(terrainWeakensColour(terrain_));
  const int left = 8;
  int y = 210;
  p.setFont(style::font(13, true));
  drawRun(p, left, y, style::text(terrainName(terrain_)), first);
  p.setFont(style::font(12));
  // Terrain 0 is drawn without the damage-correction text.
  if (terrain_ != 0)
    drawRun(p, 78, y + 1, style::text(sorvane::tr(std::string(damageCorrectionText(terrain_)))), style::kText);
  y += 20;
  drawRun(p, left, y, style::text(sorvane::tr("移動コスト")), style::kDim);
  y += 18;
  // The element letters in 26-pixel columns; longer ones (English) are written smaller.
  QStringList letters;
  for (std::string_view name : kElementNames) letters << style::text(trc("element letter", std::string(name).c_str()));
  QFont letterFont = p.font();
  const auto widest = [&] {
    int most = 0;
    for (const QString& l : letters) most = std::max(most, QFontMetrics(letterFont).horizontalAdvance(l));
    return most;
  };
  while (letterFont.pixelSize() > 8 && widest() > 23) letterFont.setPixelSize(letterFont.pixelSize() - 1);
  for (int e = 0; e < 7; ++e) {
    const int x = left + e * 26;
    p.setFont(letterFont);
    drawRun(p, x + 2, y, letters[e], style::element(e));
    p.setFont(style::font(12));
    const i32 cost = t.moveCost[static_cast<std::size_t>(e)];
    // An impassable cost is written as "X" instead of its number.
    drawRun(p, x + 5, y + 18, cost == kImpassable ? QStringLiteral("X") : QString::number(cost), style::kText);
  }
  y += 44;
  p.setFont(style::font(11));
  p.setPen(first);
  const QRect one(left, y, kWidth - 2 * left, 58);
  p.drawText(one, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             style::lines(sorvane::tr(std::string(t.strengthens))));
  p.setPen(second);
  // The second text starts 60 pixels down, just below the first box's 58 pixels.
  p.drawText(QRect(left, y + 60, kWidth - 2 * left, 50), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             style::lines(sorvane::tr(std::string(t.weakens))));
}

bool StatusPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // The hints come from the last paint, so tooltips match what is on screen. A point outside
    // every region hides any open tooltip, and the event counts as handled either way.
    const QString hint = hintAt(hints_, help->pos());
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), hint, this);
    return true;
  }
  return QWidget::event(event);
}

}  // namespace sorvane
