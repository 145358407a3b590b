/*
 * Builds the data of a unit's command menu from the battle's state, with no widgets involved.
 * buildCommandMenu first brings effective stats up to date with setHosei. It then fills one entry
 * per skill slot, one per creature slot for a master, and one for the special ability, asking the
 * battle why each is blocked. blockedHint turns that reason into a translated hint, and menuName
 * fits every name to the caption's first column.
 */
#include "app/command_menu.h"

#include "rules/battle.h"
#include "text/cp932.h"
#include "text/halfwidth.h"
#include "text/translate.h"

namespace sorvane {

std::string menuName(std::string_view name) {
  // An English name is plain ASCII, where a byte is a letter and a column.
  std::string shown = tr(std::string(name));
  // Too long for the column, so the name is converted to half-width and measured again, since
  // half-width characters take fewer bytes in cp932.
  if (text::cp932Length(shown) > 15) shown = text::toHalfWidth(shown);
  const std::size_t length = text::cp932Length(shown);
  // Short names are padded to 13 bytes, so a 7-byte name gets 6 spaces; names of 10 to 15 bytes
  // stay as they are.
  if (length < 10) shown.append(13 - length, ' ');
  return shown;
}

std::string blockedHint(Blocked why) {
  switch (why) {
    case Blocked::No: return {};
    case Blocked::Stone: return tr("[石化]中は何もできない");
    case Blocked::Asleep: return tr("[睡眠]中は何もできない");
    case Blocked::Controlled: return tr("[完全操作]のクリーチャーが代わりに移動と技を行う");
    case Blocked::Immobile: return tr("[移動不能]で移動できない");
    case Blocked::SkillSeal: return tr("[技不能]で技が使えない");
    case Blocked::SummonSeal: return tr("[封魔]で召喚できない");
    case Blocked::MovedAlready: return tr("このフェイズの移動は済んでいる");
    case Blocked::SkillsSpent: return tr("このフェイズの技は使い終えた");
    case Blocked::SummonsSpent: return tr("このフェイズの召喚は済んでいる");
    case Blocked::SpecialSpent: return tr("このフェイズの特殊は使い終えた");
    case Blocked::NoUsesLeft: return tr("この戦闘で使える回数が残っていない");
    case Blocked::EmptySlot: return tr("空き");
    case Blocked::MasterSp: return tr("SPが足りない（マスターはコストより多くのSPが要る）");
    case Blocked::Dead: return tr("倒されている");
    case Blocked::AlreadyOut: return tr("召喚中か召喚済み");
    case Blocked::Capacity: return tr("召喚キャパが足りない（サイドの上限は5）");
    case Blocked::SameType: return tr("同じ種類のクリーチャーが出ている");
  }
  // Reached only for a value outside the listed cases, which then gets no hint, as Blocked::No
  // does.
  return {};
}

CommandMenu buildCommandMenu(Battle& b, int u) {
  CommandMenu menu;
  menu.unit = u;
  // Effective stats must be current before the blocked checks and predictions below read them.
  b.setHosei();
  const Tkst& unit = b.d.k[u];
  const bool master = unit.Kind == KindMaster;
  menu.showSummon = master;
  menu.showReturn = !master;
  menu.showSpecial = unit.TU != 0;

  const std::size_t slots = master ? 8 : 5;
  // Never reads past the unit's slot list, so a shorter list gives fewer entries.
  for (std::size_t s = 0; s < slots && s < unit.W.size(); ++s) {
    const i32 id = unit.W[s];
    MenuEntry e;
    e.tag = static_cast<int>(s);
    // An empty slot is listed too, as the catalogue's "no skill", never enabled.
    if (id >= 0 && id < kSkillCount) {
      const Twst& w = b.skill(id);
      e.caption = menuName(w.Name) + "\t" + trf("攻%1", w.Power) + "\t" + trf("射%1 効%2", w.Range, w.Area) + "    SP" +
                  std::to_string(w.Cost);
      // Skill 0 gets no icon; special skills keep their element (0..6), and physical ones are
      // shifted by 7 to the square icons.
      if (id > 0) e.icon = w.Elem + (w.Special ? 0 : 7);
    }
    const Blocked why = b.skillBlocked(u, static_cast<int>(s));
    e.enabled = why == Blocked::No;
    e.why = blockedHint(why);
    menu.skills.push_back(e);
  }

  if (master) {
    for (int n = 1; n <= 6; ++n) {
      // A master's creatures sit in the six unit slots right after it, u+1 to u+6.
      const Tkst& c = b.d.k[u + n];
      const SummonPrediction prediction = b.predictSummon(u, n);
      MenuEntry e;
      e.tag = n;
      e.caption = menuName(c.N.str()) + "\t" + trf("召時%1/%2", prediction.time, c.SumT) + "\tSP" +
                  std::to_string(prediction.cost);
      // A creature of Type 0 gets no element icon.
      e.icon = c.Type == 0 ? -1 : c.Elem;
      e.enabled = prediction.allowed;
      e.why = blockedHint(prediction.why);
      menu.creatures.push_back(e);
    }
  }

  if (menu.showSpecial && unit.TU > 0 && unit.TU < kSpecialCount) {
    // The number after the @ is the uses left, and the entry is enabled only while at least one
    // remains.
    menu.special.caption =
        menuName(b.d.specials[static_cast<std::size_t>(unit.TU)].Name) + "\t @" + std::to_string(unit.TUN);
    menu.special.enabled = unit.TUN >= 1;
    if (!menu.special.enabled) menu.special.why = blockedHint(Blocked::NoUsesLeft);
  }

  const Blocked move = b.moveBlocked(u), skills = b.skillsBlocked(u), special = b.specialBlocked(u);
  menu.moveEnabled = move == Blocked::No;
  menu.moveWhy = blockedHint(move);
  menu.skillsEnabled = skills == Blocked::No;
  menu.skillsWhy = blockedHint(skills);
  if (master) {
    const Blocked summon = b.summonBlocked(u);
    menu.summonEnabled = summon == Blocked::No;
    menu.summonWhy = blockedHint(summon);
  }
  // 特殊 opens whenever the unit may still use its ability this phase; its one
  // entry says whether uses are left.
  menu.specialEnabled = menu.showSpecial && (special == Blocked::No || special == Blocked::NoUsesLeft);
  // The hint is set only when the submenu is shown but closed, because NoUsesLeft alone keeps it
  // open and the entry's own hint explains that case.
  if (!menu.specialEnabled && menu.showSpecial) menu.specialWhy = blockedHint(special);
  return menu;
}

}  // namespace sorvane
