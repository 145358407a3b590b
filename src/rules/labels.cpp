/*
 * Turns weather codes and element-field values into translated label text, hover hints and
 * colours. Each weather code picks one row of a table, while a field value carries both its
 * element and its level: three values per element, starting at 3. Weather codes outside the table
 * give empty text and grey, and unknown field values fall back to the no-field label, hint and
 * colour.
 */
#include "rules/labels.h"

#include <array>

#include "text/translate.h"

namespace sorvane {

namespace {

// Colour returned for a weather code outside the table.
constexpr Rgb kGrey{128, 128, 128};

// One weather code's label, its hint with \r between lines, and the colour the label is drawn in;
// rows are indexed by the weather code itself.
struct LabelRow {
  std::string_view text;
  std::string_view hint;
  Rgb colour;
};

// clang-format off
constexpr std::array<LabelRow, 8> kWeatherRows = {{
    {N_("天気:曇り"),   N_("補正なし。"),                                                            {128, 128, 128}},
    {N_("天気:熱波"),   N_("[炎属性]の攻撃力、魔力10%アップ。\r防御力20%アップ。"),                  {255, 128, 128}},
    {N_("天気:吹雪"),   N_("[氷属性]の攻撃力、防御力、魔力10%アップ。\r[氷属性]技の射程2アップ。"), {128, 220, 220}},
    {N_("天気:快晴"),   N_("[木属性]の攻撃力、防御力、魔力10%アップ。\r移動1アップ。"),             {115, 220, 115}},
    {N_("天気:砂塵嵐"), N_("[地属性]の攻撃力、防御力10%アップ。\r魔力20%アップ。"),                  {245, 182, 118}},
    {N_("天気:雷雨"),   N_("[雷属性]の攻撃力、防御力、魔力10%アップ。\r命中率20%アップ。"),          {196, 128, 255}},
    {N_("天気:雨"),     N_("[水属性]の攻撃力、防御力、魔力10%アップ。\rクリティカル率20%アップ。"),  {128, 128, 255}},
    {N_("天気:晴れ"),   N_("補正なし。"),                                                            {128, 128, 128}},
}};

// Element-field hints by value; 1 and 2 never occur (a field needs three creatures).
constexpr std::array<std::string_view, 21> kFieldHints = {
    /*  0 */ N_("補正なし。"),
    /*  1 */ "",
    /*  2 */ "",
    /*  3 */ N_("マスターが[炎属性]になる。\r[炎属性]の攻撃力10%アップ。"),
    /*  4 */ N_("マスターが[炎属性]になる。\r[炎属性]が移動したマスが[焼野原]になる。"),
    /*  5 */ N_("マスターが[炎属性]になる。\r[炎属性]が移動したマスが[マグマ]になる。"),
    /*  6 */ N_("マスターが[氷属性]になる。\r[氷属性]の技の追加効果発動率30%アップ。"),
    /*  7 */ N_("マスターが[氷属性]になる。\r[氷属性]の技の追加効果発動率30%アップ。\r相手の攻撃力、防御力、魔力10%ダウン。"),
    /*  8 */ N_("マスターが[氷属性]になる。\r[氷属性]の技の追加効果発動率30%アップ。\r相手の攻撃力、防御力、魔力15%ダウン、移動1ダウン。"),
    /*  9 */ N_("マスターが[木属性]になる。\rフェイズ開始時に[木属性]のHP5%回復"),
    /* 10 */ N_("マスターが[木属性]になる。\rフェイズ開始時に[木属性]のHP5%回復\rフェイズ開始時に[木属性]のSP2回復"),
    /* 11 */ N_("マスターが[木属性]になる。\rフェイズ開始時に[木属性]のHP5%回復\rフェイズ開始時に[木属性]のSP3回復"),
    /* 12 */ N_("マスターが[地属性]になる。\r[地属性]の防御力10%アップ。"),
    /* 13 */ N_("マスターが[地属性]になる。\r[地属性]の攻撃力、防御力20%アップ。"),
    /* 14 */ N_("マスターが[地属性]になる。\r[地属性]の攻撃力、防御力35%アップ。\r相手を[重力]にする。"),
    /* 15 */ N_("マスターが[雷属性]になる。\r[雷属性]の移動1アップ。"),
    /* 16 */ N_("マスターが[雷属性]になる。\r[雷属性]の移動1ダウン。\r[雷属性]の移動可能回数1アップ。"),
    /* 17 */ N_("マスターが[雷属性]になる。\r[雷属性]の攻撃力、防御力、魔力10%ダウン。移動1ダウン。\r[雷属性]の移動可能回数、技可能回数1アップ。"),
    /* 18 */ N_("マスターが[水属性]になる。\r[水属性]の魔力10%アップ。"),
    /* 19 */ N_("マスターが[水属性]になる。\r[水属性]の魔力20%アップ。\r[水属性]の2以上の技の射程1アップ。"),
    /* 20 */ N_("マスターが[水属性]になる。\r[水属性]の魔力35%アップ。\r[水属性]の2以上の技の射程2アップ。\r[水属性]の2以上の技の効果1アップ。"),
};
// clang-format on

bool validWeather(i32 weather) { return weather >= 0 && weather < static_cast<i32>(kWeatherRows.size()); }

// The element of a field value: 3..5 fire … 18..20 water; 0 for none or an unknown value.
i32 fieldElement(i32 field) { return field >= 3 && field <= 20 ? field / 3 : 0; }

}  // namespace

std::string_view weatherLabelText(i32 weather) {
  return validWeather(weather) ? tr(kWeatherRows[weather].text.data()) : "";
}

// The same bound check as the label, so an unknown code gives an empty hint.
std::string_view weatherHint(i32 weather) { return validWeather(weather) ? tr(kWeatherRows[weather].hint.data()) : ""; }

Rgb weatherColour(i32 weather) { return validWeather(weather) ? kWeatherRows[weather].colour : kGrey; }

// Team 1 gets the own-side label and any other team the enemy label. Example: field 7 gives
// element 7/3 = 2 and count 7%3+3 = 4; field 20 gives element 6 and count 5.
std::string elementFieldLabelText(i32 team, i32 field) {
  const i32 element = fieldElement(field);
  if (element == 0) return team == 1 ? tr("自属性:無") : tr("敵属性:無");
  const std::string name = tr(std::string(kElementNames[element]));
  const i32 count = field % 3 + 3;
  return team == 1 ? trf("自属性:%1%2", name, count) : trf("敵属性:%1%2", name, count);
}

// Values with no element (0 to 2 or outside 3..20) all show entry 0, so the index never leaves the
// table.
std::string_view elementFieldHint(i32 field) {
  return tr(fieldElement(field) > 0 ? kFieldHints[field].data() : kFieldHints[0].data());
}

// fieldElement returns 0 for a value with no element, so such fields take the colour at index 0.
Rgb elementFieldColour(i32 field) { return kElementColours[fieldElement(field)]; }

}  // namespace sorvane
