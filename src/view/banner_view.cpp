/*
 * Decides the text and colour of the banner shown across the battlefield, builds the win-condition
 * texts and paints a banner label. bannerLabel translates the fixed texts through tr and trf and
 * takes the colour from the banner kind. For weather and element fields it finds the colour by
 * matching the banner's text against the rules' labels, keeping the previous colour when nothing
 * matches. paintBannerLabel draws the result centred over a translucent band at a fixed height.
 */
#include "view/banner_view.h"

#include <QPainter>

#include "rules/labels.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// Splits 0xRRGGBB into channels, so 0x8080FF gives (128, 128, 255).
QColor rgb(unsigned v) { return QColor((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff); }

// The colour of an element-field text: its element's colour. The text is
// matched whole, as the rules write it, in whichever language they do.
QColor fieldColour(const std::string& text, QColor previous) {
  // Tries the labels of teams 1 and 2 for fields 3 to 20; the first label equal to the text
  // decides the colour.
  for (i32 team : {1, 2})
    for (i32 field = 3; field <= 20; ++field)
      if (elementFieldLabelText(team, field) == text) return style::colour(elementFieldColour(field));
  return previous;
}

}  // namespace

BannerLabel bannerLabel(const Banner& banner, i32 turn, i32 storyStage, QColor previous) {
  // Translated once and used for the win condition, weather, element field and fallback cases.
  const QString key = style::text(tr(banner.text));
  switch (banner.kind) {
    case BannerKind::Win: return {style::text(tr("勝ちました！！")), rgb(0x8080FF)};
    case BannerKind::Lose: return {style::text(tr("負けました……")), rgb(0xFF8080)};
    case BannerKind::Draw: return {style::text(tr("引き分けです")), rgb(0xFFF280)};
    case BannerKind::Give: return {style::text(tr("降参しました")), rgb(0xFFF280)};
    case BannerKind::PlayerPhase: return {style::text(trf("自フェイズ %1", turn)), rgb(0x8080FF)};
    case BannerKind::EnemyPhase: return {style::text(trf("敵フェイズ %1", turn)), rgb(0xFF8080)};
    case BannerKind::WinCondition: return {key, rgb(0xFFF280)};
    case BannerKind::Stage:
      // Story stages below 50 are shown out of 15, counting from 1. From 50 on they are shown out
      // of 20, so storyStage 52 shows "3/20".
      if (storyStage < 50) return {style::text(trf("ステージ %1/%2", storyStage + 1, 15)), rgb(0xFFF280)};
      return {style::text(trf("ステージ %1/%2", storyStage - 49, 20)), rgb(0xFFF280)};
    case BannerKind::Weather:
      for (i32 w = 0; w < 8; ++w)
        if (weatherLabelText(w) == banner.text) return {key, style::colour(weatherColour(w))};
      return {key, previous};
    case BannerKind::ElementField: return {key, fieldColour(banner.text, previous)};
  }
  return {key, previous};
}

QString winConditionText(i32 winCondition, const QString& masterName) {
  switch (winCondition) {
    case 1: return style::text(trf("%1の\n右端マスへの移動", masterName.toStdString()));
    case 2: return style::text(tr("9ターン経過"));
    case 3: return style::text(tr("相手クリーチャー\nの全滅"));
    case 4: return style::text(tr("2ターン以内に勝利"));
    default: return {};
  }
}

void paintBannerLabel(QPainter& p, const BannerLabel& label, int width) {
  if (label.text.isEmpty()) return;
  p.save();
  const QFont f = style::font(kBannerPixels, true);
  p.setFont(f);
  const QFontMetrics fm(f);
  const int lineCount = static_cast<int>(label.text.count(QLatin1Char('\n'))) + 1;
  // The band starts 8 px above the text and is 16 px taller than it. For example, two lines with a
  // 20 px font height give a 56 px band starting at y 177.
  const QRect box(0, 185 - 8, width, lineCount * fm.height() + 16);
  // A dark band behind the text keeps it readable on any terrain.
  QLinearGradient band(box.topLeft(), box.topRight());
  band.setColorAt(0, QColor(10, 12, 18, 0));
  band.setColorAt(0.2, QColor(10, 12, 18, 170));
  band.setColorAt(0.8, QColor(10, 12, 18, 170));
  band.setColorAt(1, QColor(10, 12, 18, 0));
  p.fillRect(box, band);
  const QRect textBox(0, 185, width, lineCount * fm.height());
  // The darker copy is drawn first, shifted by (2, 2), so it shows as a shadow under the coloured
  // text.
  p.setPen(style::darker(label.colour, 30));
  p.drawText(textBox.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, label.text);
  p.setPen(label.colour);
  p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop, label.text);
  p.restore();
}

}  // namespace sorvane
