#include "view/confirmation_captions.h"

#include <QFontMetrics>
#include <QPainter>
#include <string_view>

#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

struct Words {
  std::string_view name;
  const char* caption;
  const char* hint;
};

// As the pictures say them.
constexpr Words kWords[] = {
    {"BFmi", N_("ここに移動します"), N_("クリックで決定　右クリックで戻る")},
    {"BFms", N_("ここに召喚します"), N_("クリックで決定　右クリックで戻る")},
    {"BFmw", N_("ここに技を使います"), N_("クリックで決定　右クリックで戻る")},
    {"BFmx", N_("技の対象がいません"), N_("別のマスを選んでください")},
    {"BFmsi", N_("このキャラを生贄にします"), N_("クリックで決定　右クリックで戻る")},
    {"BFmsx", N_("生贄なしで召喚します"), N_("クリックで決定　右クリックで戻る")},
    {"BFmh", N_("ここに特殊を使います"), N_("クリックで決定　右クリックで戻る")},
    {"BFmhx", N_("特殊の対象がいません"), N_("別のマスを選んでください")},
    {"BFmk", N_("帰還させますか？"), N_("クリックで帰還　右クリックで取り消し")},
};

// The picture's layout: a 400 x 80 panel, the badge left of x 70, the
// caption from x 80 and the hint under it, both 306 wide.
constexpr int kCleanColumn = 74, kTextLeft = 80, kTextWidth = 306;

// The face at `pixels`, or smaller until `text` fits the text width.
QFont fitted(const QString& text, int pixels, bool bold) {
  QFont font = style::font(pixels, bold);
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > kTextWidth)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

QImage recaptionedConfirmation(const QImage& picture, const std::string& name) {
  const Words* words = nullptr;
  for (const Words& w : kWords)
    if (w.name == name) words = &w;
  if (!words || picture.width() < 400 || picture.height() < 80) return picture;
  QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&out);
  // The face changes only downwards: one column beside the badge wipes the words.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage column = out.copy(kCleanColumn, 6, 1, 68);
  for (int x = kCleanColumn + 1; x <= 380; ++x) p.drawImage(x, 6, column);
  const QImage middle = out.copy(kCleanColumn, 20, 1, 38);  // clear of the rounded corners
  for (int x = 381; x <= 392; ++x) p.drawImage(x, 20, middle);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);

  const QColor ink(0x20, 0x20, 0x2a);
  const QString caption = style::text(tr(words->caption)), hint = style::text(tr(words->hint));
  p.setFont(fitted(caption, 26, true));
  p.setPen(ink);
  p.drawText(QRect(kTextLeft, 8, kTextWidth, 40), Qt::AlignLeft | Qt::AlignVCenter, caption);
  p.setFont(fitted(hint, 14, false));
  p.setPen(QColor(0x7a, 0x7a, 0x7c));
  p.drawText(QRect(kTextLeft + 2, 48, kTextWidth, 22), Qt::AlignLeft | Qt::AlignVCenter, hint);
  return out;
}

}  // namespace sorvane
