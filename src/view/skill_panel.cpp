/*
 * Shows one skill's values over a panel face: its name in its element's colour, its element and
 * whether it is special or physical, six numbers in a three-by-two grid, and its word-wrapped
 * description. showSkill is the only way in. Passing 0 clears the skill and hides the panel, an id
 * in range shows and repaints it, and any other id is ignored. paintEvent reads the skill from the
 * battle on every repaint, so the panel always shows that skill's current data.
 */
#include "view/skill_panel.h"

#include <QPainter>

#include "rules/battle.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {
constexpr int kLastSkill = 318;
}

// The panel starts hidden and skill_ starts at 0, so nothing is painted until showSkill is given a
// valid id.
SkillPanel::SkillPanel(const Battle& battle, QWidget* parent) : QWidget(parent), battle_(battle) { hide(); }

void SkillPanel::showSkill(int skill) {
  if (skill == 0) {
    skill_ = 0;
    hide();
    return;
  }
  // An id outside 1..kLastSkill leaves both the shown skill and the panel's visibility as they
  // were.
  if (skill < 1 || skill > kLastSkill) return;
  skill_ = skill;
  show();
  // Raising the panel keeps it above sibling widgets that share its area.
  raise();
  update();
}

void SkillPanel::paintEvent(QPaintEvent*) {
  // The panel can be repainted while hidden or cleared; with no skill it draws nothing at all.
  if (skill_ == 0) return;
  QPainter p(this);
  paintPanelFace(p, rect());
  const Twst& w = battle_.skill(skill_);
  const QColor c = style::element(w.Elem);
  const int left = 8;
  p.setFont(style::font(14, true));
  drawRun(p, left, 6, style::text(sorvane::tr(w.Name)), c);
  p.setFont(style::font(12));
  const QString kind = w.Special ? style::text(sorvane::tr("特殊")) : style::text(sorvane::tr("物理"));
  // The element index is clamped to 0..6, so an out-of-range value still indexes kElementNames
  // safely.
  drawRun(p, left, 28,
          style::text(sorvane::tr(std::string(kElementNames[static_cast<std::size_t>(std::clamp(w.Elem, 0, 6))]))) +
              ":" + kind,
          c);

  const struct {
    const char* caption;
    QString value;
  } values[] = {{N_("攻撃値"), QString::number(w.Power)},      {N_("命中率"), QString::number(w.Hit) + "%"},
                {N_("特効率"), QString::number(w.Crit) + "%"}, {N_("射程"), QString::number(w.Range)},
                {N_("効果"), QString::number(w.Area)},         {N_("消費SP"), QString::number(w.Cost)}};
  for (int i = 0; i < 6; ++i) {
    // Three cells per row, 60 pixels wide and 40 pixels tall; for example, i = 4 lands at x = left
    // + 60 and y = 90.
    const int x = left + (i % 3) * 60, y = 50 + (i / 3) * 40;
    drawRun(p, x, y, style::text(sorvane::tr(values[i].caption)), style::kGold);
    drawRun(p, x + 4, y + 17, values[i].value, style::kText);
  }
  p.setFont(style::font(11));
  p.setPen(style::kText);
  // The description box starts below the grid and leaves 4 pixels at the foot of the panel.
  p.drawText(QRect(left, 132, width() - 2 * left, height() - 136), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             style::lines(sorvane::tr(w.Desc)));
}

}  // namespace sorvane
