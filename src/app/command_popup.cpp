/*
 * Turns the menu data into a Qt popup: move and return are direct actions, while skills, creatures
 * and the special ability are submenus. The captions of each submenu go through table, which pads
 * their tab-separated columns by display width so they line up in a monospaced face. Disabled
 * commands and entries carry the blocked hint as a tooltip. Each triggered action calls the
 * matching choose method of the flow; the lambdas hold the flow by reference, so the flow must
 * outlive the menu.
 */
#include "app/command_popup.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "app/command_flow.h"
#include "text/translate.h"
#include "view/battle_art.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

const char* kMenuStyle =
    "QMenu { background: #262e3b; border: 1px solid #d8b45a; padding: 3px; }"
    "QMenu::item { color: #e8e4d8; padding: 3px 14px 3px 24px; }"
    "QMenu::item:selected { background: #46536a; color: #fff6d8; }"
    "QMenu::item:disabled { color: #68707c; }"
    "QMenu::separator { height: 1px; background: #3c4758; margin: 2px 6px; }";

// The element icon of an entry: a disc for special skills and creatures, a
// square for physical skills (icons 7..13).
QIcon elementIcon(int icon) {
  // A negative icon means none, so the entry gets an empty icon and shows no picture.
  if (icon < 0) return {};
  QPixmap pm(14, 14);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The % 7 maps both ranges to the same seven element colours: 9 and 2 share a colour, but 9 is
  // drawn as a square.
  const QColor c = style::element(icon % 7);
  p.setPen(QPen(c.darker(160), 1));
  p.setBrush(c);
  if (icon >= 7) p.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 2, 2);
  else p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
  return QIcon(pm);
}

// Columns as the monospaced face shows them: a full-width character takes two.
int columnsOf(const QString& text) {
  int n = 0;
  // A code unit at U+1100 or above counts as two columns, except in the half-width katakana block
  // U+FF61..U+FF9F; for example "攻10" is 2 + 1 + 1 = 4.
  for (QChar c : text) n += (c.unicode() >= 0x1100 && !(c.unicode() >= 0xff61 && c.unicode() <= 0xff9f)) ? 2 : 1;
  return n;
}

// The captions of one submenu laid out as a table: every tab-separated
// column padded to the widest entry's, so the numbers line up.
std::vector<QString> table(const std::vector<MenuEntry>& entries) {
  std::vector<QStringList> rows;
  std::vector<int> widths;
  for (const MenuEntry& e : entries) {
    QStringList cells = style::text(e.caption).split(QLatin1Char('\t'));
    // Trimmed so the spaces menuName pads with do not widen the column.
    for (QString& c : cells) c = c.trimmed();
    for (int i = 0; i < cells.size(); ++i) {
      // Rows may have different column counts, so the widths list grows to fit the longest row.
      if (static_cast<int>(widths.size()) <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], columnsOf(cells[i]));
    }
    rows.push_back(cells);
  }
  std::vector<QString> out;
  for (const QStringList& cells : rows) {
    QString line;
    for (int i = 0; i < cells.size(); ++i) {
      line += cells[i];
      // Every column but the last is padded to its widest cell plus two spaces: a column 8 wide
      // with a 4-column cell gets 6 spaces.
      if (i + 1 < cells.size()) line += QString(widths[i] - columnsOf(cells[i]) + 2, QLatin1Char(' '));
    }
    out.push_back(line);
  }
  return out;
}

QAction* addEntry(QMenu* to, const MenuEntry& e, const QString& text, bool on) {
  QAction* a = to->addAction(elementIcon(e.icon), text);
  // An entry is clickable only if both its submenu and the entry itself are enabled.
  a->setEnabled(on && e.enabled);
  // The hint goes only on an entry disabled on its own, not on one greyed only because its whole
  // submenu is closed.
  if (!e.enabled) a->setToolTip(style::text(e.why));
  return a;
}

// A grey entry says why in its hint.
void explain(QAction* a, bool enabled, const std::string& why) {
  // Enabled actions keep no tooltip.
  if (!enabled) a->setToolTip(style::text(why));
}

}  // namespace

QMenu* makeCommandPopup(const CommandMenu& menu, CommandFlow& flow, const BattleArt&, QWidget* parent) {
  auto* root = new QMenu(parent);
  root->setStyleSheet(QString::fromLatin1(kMenuStyle));
  root->setFont(style::font(13));
  // The popup survives closing, so the caller decides when to delete it; as a child of parent, it
  // is deleted with parent at the latest.
  root->setAttribute(Qt::WA_DeleteOnClose, false);
  // QMenu hides tooltips by default, so without this the blocked hints would never show.
  root->setToolTipsVisible(true);

  QAction* move = root->addAction(style::text(sorvane::tr("移動")));
  move->setEnabled(menu.moveEnabled);
  explain(move, menu.moveEnabled, menu.moveWhy);
  // Connections use root as their context, so they end when the menu is destroyed.
  QObject::connect(move, &QAction::triggered, root, [&flow] { flow.chooseMove(); });

  QMenu* skills = root->addMenu(style::text(sorvane::tr("技")));
  skills->setStyleSheet(root->styleSheet());
  // The monospaced face is what the column counts in table assume.
  skills->setFont(style::monoFont(13));
  skills->setEnabled(menu.skillsEnabled);
  skills->setToolTipsVisible(true);
  explain(skills->menuAction(), menu.skillsEnabled, menu.skillsWhy);
  const std::vector<QString> skillRows = table(menu.skills);
  for (std::size_t i = 0; i < menu.skills.size(); ++i) {
    const MenuEntry& e = menu.skills[i];
    QAction* a = addEntry(skills, e, skillRows[i], menu.skillsEnabled);
    // The slot is copied into the lambda, so it stays valid after the menu data is gone.
    QObject::connect(a, &QAction::triggered, root, [&flow, slot = e.tag] { flow.chooseSkill(slot); });
  }

  if (menu.showSummon) {
    QMenu* creatures = root->addMenu(style::text(sorvane::tr("召喚")));
    creatures->setStyleSheet(root->styleSheet());
    creatures->setFont(style::monoFont(13));
    creatures->setEnabled(menu.summonEnabled);
    creatures->setToolTipsVisible(true);
    explain(creatures->menuAction(), menu.summonEnabled, menu.summonWhy);
    const std::vector<QString> rows = table(menu.creatures);
    for (std::size_t i = 0; i < menu.creatures.size(); ++i) {
      const MenuEntry& e = menu.creatures[i];
      QAction* a = addEntry(creatures, e, rows[i], menu.summonEnabled);
      QObject::connect(a, &QAction::triggered, root, [&flow, n = e.tag] { flow.chooseCreature(n); });
    }
  }

  if (menu.showSpecial) {
    QMenu* special = root->addMenu(style::text(sorvane::tr("特殊")));
    special->setStyleSheet(root->styleSheet());
    special->setFont(style::monoFont(13));
    special->setEnabled(menu.specialEnabled);
    special->setToolTipsVisible(true);
    explain(special->menuAction(), menu.specialEnabled, menu.specialWhy);
    // The single entry still goes through table, which trims its columns and puts two spaces
    // between them.
    QAction* a = addEntry(special, menu.special, table({menu.special}).front(), menu.specialEnabled);
    QObject::connect(a, &QAction::triggered, root, [&flow] { flow.chooseSpecial(); });
  }

  if (menu.showReturn) {
    // Return has no enabled check: whenever it is shown, it can be chosen.
    QAction* back = root->addAction(style::text(sorvane::tr("帰還")));
    QObject::connect(back, &QAction::triggered, root, [&flow] { flow.chooseReturn(); });
  }
  return root;
}

}  // namespace sorvane
