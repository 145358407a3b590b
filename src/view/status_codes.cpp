#include "view/status_codes.h"

#include <QStringList>
#include <array>

#include "data/unit.h"
#include "text/translate.h"

namespace sorvane {

namespace {

struct StatusRow {
  const char* code;
  bool counted;    // the panel writes the counter after the code
  int panelWidth;  // what the code takes of a panel line ("[ロ]" 3, "[毒]" 4, "[凍2]" 5, "[HH2]" 6)
  int listWidth;   // what it takes of a list line (a letter 2, ロ 1, HH and SH 3)
  const char* hint;
};

// In the order of the unit record's statuses. The codes are shown through
// code(), under the context "status code".
// clang-format off
constexpr std::array<StatusRow, kStatusCount> kStatusRows = {{
    {NC_("status code", "毒"), false, 4, 2, N_("[毒]：自フェイズ開始時にHP10%減少。")},
    {NC_("status code", "凍"), true,  5, 2, N_("[凍傷]：移動1ダウン。ターン経過で治る。")},
    {NC_("status code", "重"), false, 4, 2, N_("[重力]：[飛行]を無効化する。")},
    {NC_("status code", "闇"), true,  5, 2, N_("[暗闇]：命中率35%ダウン。ターン経過で治る。")},
    {NC_("status code", "痺"), true,  5, 2, N_("[麻痺]：技が30%の確率で失敗する。ターン経過で治る。")},
    {NC_("status code", "怯"), false, 4, 2, N_("[怯み]：1ターンに移動か技のどちらかしかできない。ターン経過で治る。")},
    {NC_("status code", "移"), true,  5, 2, N_("[移動不能]：移動ができない。ターン経過で治る。")},
    {NC_("status code", "技"), true,  5, 2, N_("[技不能]：技が使えない。ターン経過で治る。")},
    {NC_("status code", "眠"), false, 4, 2, N_("[睡眠]：行動できない。ターン経過、ダメージで治る。")},
    {NC_("status code", "石"), true,  5, 2, N_("[石化]：行動できない。ターン経過で治る。")},
    {NC_("status code", "呪"), true,  5, 2, N_("[呪い]：3ターン後に死亡する。")},
    {NC_("status code", "封"), true,  5, 2, N_("[封魔]：召喚ができない。ターン経過で治る。")},
    {NC_("status code", "ロ"), false, 3, 1, N_("[ロックオン]：回避率25%ダウン。被クリティカル率2倍。")},
    {NC_("status code", "寄"), true,  5, 2, N_("[寄生]：自フェイズ開始時に攻撃力、防御力、魔力5%ダウン。ターン経過で治る。")},
    {NC_("status code", "霊"), false, 4, 2, N_("[霊体]：物理属性の技を無効化する。")},
    {NC_("status code", "飛"), false, 4, 2, N_("[飛行]：相手キャラ、移動コストを無視して移動できる。")},
    {NC_("status code", "HH"), true,  6, 3, N_("[HPヒール]：自フェイズ開始時にHP5%回復。ターン経過で解除。")},
    {NC_("status code", "SH"), true,  6, 3, N_("[SPヒール]：自フェイズ開始時にSP1回復。ターン経過で解除。")},
    {NC_("status code", "物"), true,  5, 2, N_("[物理シールド]：物理属性の技のダメージを一度だけ無効化する。ターン経過で解除。")},
    {NC_("status code", "特"), true,  5, 2, N_("[特殊シールド]：特殊属性の技のダメージを一度だけ無効化する。ターン経過で解除。")},
    {NC_("status code", "状"), true,  5, 2, N_("[状態シールド]：状態異常を一度だけ無効化する。ターン経過で解除。")},
}};
// clang-format on
constexpr int kGravity = 2, kParalysis = 4, kCurse = 10;

// The code as shown. An English code takes as many half-width columns as the
// Japanese one (two letters for a full-width character, one for ロ), so the
// widths above hold for both.
QString code(const StatusRow& row) { return QString::fromUtf8(trc("status code", row.code)); }

// How a line of codes is filled: the width already taken by its caption,
// the width a line holds, and the first status after which a line may end
// (the caption and the first codes always fit). The last status never ends
// a line: its code is the last there is.
struct Layout {
  int start, limit, firstBreak;
  bool panel;
};
constexpr Layout kPanel{2, 26, kParalysis, true};
constexpr Layout kList{5, 9, kGravity, false};

QString layOut(const Tkst& unit, const Layout& layout) {
  QString text;
  int width = layout.start;
  for (int i = 0; i < kStatusCount; ++i) {
    const StatusRow& row = kStatusRows[static_cast<std::size_t>(i)];
    if (const i32 n = unit.status(i); n > 0) {
      if (layout.panel) {
        text += "[" + code(row);
        if (row.counted) text += QString::number(i == kCurse ? 4 - n : n);  // the turns a curse leaves
        text += "]";
      } else {
        text += code(row);
      }
      width += layout.panel ? row.panelWidth : row.listWidth;
    }
    if (i >= layout.firstBreak && i < kStatusCount - 1 && width > layout.limit) {
      text += '\n';
      width = 0;
    }
  }
  if (text.endsWith('\n')) text.chop(1);  // a line ended by the last code leaves none after it
  return text;
}

}  // namespace

QString statusCodes(const Tkst& unit) { return layOut(unit, kPanel); }

QString listStatusCodes(const Tkst& unit) { return QString::fromUtf8(tr("状態:")) + layOut(unit, kList); }

QString firstAilmentCode(const Tkst& unit) {
  for (int i = 0; i < kAilmentCount; ++i)
    if (unit.status(i) > 0) return code(kStatusRows[static_cast<std::size_t>(i)]);
  return {};
}

QString statusHints(const Tkst& unit) {
  QStringList lines;
  for (int i = 0; i < kStatusCount; ++i)
    if (unit.status(i) > 0) lines << QString::fromUtf8(tr(kStatusRows[static_cast<std::size_t>(i)].hint));
  return lines.join('\n');
}

}  // namespace sorvane
