/*
 * Turns a FloatingText event into what the battle view shows and plays. floatingLabel picks
 * wording and colour, floatingTextSounds the sound numbers and floatingTextLingers a yes or no,
 * all from the event's kind, untranslated text, amount and element. paintFloatingLabel then draws
 * a label whose last member floatingLabel left default-constructed.
 */
#include "view/floating_text.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <string_view>

#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// Compared whole against the untranslated text, so a translated or decorated name never matches.
constexpr std::array<std::string_view, 13> kStatNames = {
    "攻撃力",   "防御力", "魔力",         "移動",         "命中率",     "回避率",  "追加効果発動率",
    "ｸﾘﾃｨｶﾙ率", "ZOC",    "行動可能回数", "移動可能回数", "技可能回数", "召喚時間"};

bool isStatName(const std::string& text) {
  return std::find(kStatNames.begin(), kStatNames.end(), text) != kStatNames.end();
}

// Exact match only; HP and SP are not in kStatNames, so an amount's text is never both.
bool isPoints(const std::string& text) { return text == "HP" || text == "SP"; }

// Splits 0xRRGGBB into channels: 0xFF8080 gives red 255, green 128, blue 128, fully opaque.
QColor rgb(unsigned v) { return QColor((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff); }

}  // namespace

FloatingLabel floatingLabel(const FloatingText& t) {
  // A name from the rules (a status, a stat, an ability) is looked up whole.
  const QString text = style::text(tr(t.text));
  switch (t.kind) {
    case FloatKind::Amount:
      // QString::number carries the minus itself, so only the other branch adds a sign: -12 on HP
      // gives HP-12, +12 gives HP+12, and 0 also takes the plus branch as HP+0.
      if (t.amount < 0) return {text + QString::number(t.amount), rgb(0xFF8080), {}};
      return {text + "+" + QString::number(t.amount), rgb(0x8080FF), {}};
    case FloatKind::Death: return {style::text(tr("死亡")), rgb(0xC480FF), {}};
    case FloatKind::Summoned: return {style::text(tr("召喚完了")), rgb(0x73DC73), {}};
    case FloatKind::Vanished: return {style::text(tr("帰還")), rgb(0xF5B676), {}};
    case FloatKind::Inflicted: return {text, rgb(0xCC52A7), {}};
    case FloatKind::Cured: return {style::text(trf("%1回復", tr(t.text))).trimmed(), rgb(0xFFF280), {}};
    case FloatKind::Gained: return {text, rgb(0xFFF280), {}};
    case FloatKind::Lost: return {style::text(trf("%1解除", tr(t.text))).trimmed(), rgb(0xCC52A7), {}};
    case FloatKind::Critical: return {style::text(tr("ｸﾘﾃｨｶﾙ")), rgb(0x80DCDC), {}};
    case FloatKind::Miss: return {style::text(trf("%1ミス", tr(t.text))).trimmed(), rgb(0x808080), {}};
    case FloatKind::ElementNote: return {text, rgb(0xBFE573), {}};
    case FloatKind::NameReveal: return {text, rgb(0x808080), {}};
    case FloatKind::Ability: return {text, rgb(0xCC52A7), {}};
    case FloatKind::Usable: return {text, rgb(0xFFF280), {}};
    // Only elements 0 to 6 index kElementColours; any other value, negative included, falls back
    // to the plain colour.
    case FloatKind::ElementName:
      return {text,
              t.element >= 0 && t.element <= 6 ? style::colour(kElementColours[static_cast<std::size_t>(t.element)])
                                               : rgb(0x8080FF),
              {}};
  }
  // Reached only for a kind value outside the cases above.
  return {text, rgb(0x808080), {}};
}

// The tests exclude each other for any one event, so the vector holds at most one sound. An Amount
// of 0, or one whose text is neither HP, SP nor a stat name, gives none.
std::vector<int> floatingTextSounds(const FloatingText& t) {
  std::vector<int> sounds;
  const bool amount = t.kind == FloatKind::Amount;
  if (t.kind == FloatKind::Miss) sounds.push_back(30);
  if (amount && t.amount < 0 && isPoints(t.text)) sounds.push_back(31);
  if (amount && t.amount > 0 && isPoints(t.text)) sounds.push_back(32);
  if (t.kind == FloatKind::Critical) sounds.push_back(33);
  if (t.kind == FloatKind::ElementNote && t.text == "弱点属性") sounds.push_back(34);
  if (t.kind == FloatKind::ElementNote && t.text == "抵抗属性") sounds.push_back(35);
  if (t.kind == FloatKind::Inflicted) sounds.push_back(38);
  if (t.kind == FloatKind::Cured) sounds.push_back(39);
  if (t.kind == FloatKind::Gained) sounds.push_back(40);
  if (t.kind == FloatKind::Lost) sounds.push_back(41);
  if (t.kind == FloatKind::Ability || t.kind == FloatKind::Usable) sounds.push_back(6);
  if (t.kind == FloatKind::Death || t.kind == FloatKind::Vanished) sounds.push_back(20);
  if (amount && t.amount > 0 && isStatName(t.text)) sounds.push_back(36);
  if (amount && t.amount < 0 && isStatName(t.text)) sounds.push_back(37);
  return sounds;
}

bool floatingTextLingers(const FloatingText& t) {
  return t.kind == FloatKind::Inflicted || t.kind == FloatKind::Cured || t.kind == FloatKind::Gained ||
         t.kind == FloatKind::Lost || t.kind == FloatKind::ElementName;
}

void paintFloatingLabel(QPainter& p, const FloatingLabel& label) {
  if (label.text.isEmpty()) return;
  p.save();
  p.setFont(style::font(kFloatingTextPixels, true));
  // drawText at a point puts the baseline there, so moving down by the pixel size puts the text's
  // top near label.at.
  const QPoint base = label.at + QPoint(0, kFloatingTextPixels);
  // A thin dark rim keeps the text readable on bright ground; the shadow
  // one pixel lower right is the text's own colour, darkened.
  p.setPen(QColor(0, 0, 0, 150));
  // These offsets surround both the text and its shadow at (1, 1); rim, shadow, then text, so the
  // text ends on top.
  for (const QPoint d : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 1), QPoint(1, 2)}) p.drawText(base + d, label.text);
  p.setPen(style::darker(label.colour, 60));
  p.drawText(base + QPoint(1, 1), label.text);
  p.setPen(label.colour);
  p.drawText(base, label.text);
  p.restore();
}

}  // namespace sorvane
