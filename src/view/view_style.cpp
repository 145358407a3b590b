/*
 * Turns the game's palette and font choices into Qt colours, fonts and text positions.
 * loadGameFonts registers the game's .otf faces and makes that family the application default; the
 * font helpers then request it with a Noto fallback family.
 */
#include "view/view_style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <filesystem>

namespace sorvane::style {

QColor element(i32 e) {
  // Index 0 and any index past the table get kDim.
  if (e <= 0 || e >= static_cast<i32>(kElementColours.size())) return kDim;
  return colour(kElementColours[static_cast<std::size_t>(e)]);
}

QColor fillLevel(i32 value, i32 maximum) {
  // With maximum 100: value 50 is blue, 30 is orange (120 > 100), 25 is red (100 is not below
  // 100).
  if (2 * value >= maximum) return QColor(0x80, 0x80, 0xff);
  if (maximum < 4 * value) return QColor(0xf5, 0xb6, 0x76);
  return QColor(0xff, 0x80, 0x80);
}

QColor darker(QColor c, int by) {
  return QColor(std::max(0, c.red() - by), std::max(0, c.green() - by), std::max(0, c.blue() - by));
}

void loadGameFonts(const std::string& gameDir) {
  std::error_code ec;
  // The error_code overload makes a missing fonts folder yield no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(gameDir) / "fonts", ec))
    if (entry.path().extension() == ".otf")
      QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string()));
  // What no page sets a face for (menus, tooltips, the lists' defaults) writes in it too.
  QFont standard = QGuiApplication::font();
  standard.setFamilies({kGameFace, QStringLiteral("Noto Sans CJK JP")});
  QGuiApplication::setFont(standard);
}

QFont font(int pixels, bool bold) {
  QFont f;
  f.setFamilies({kGameFace, QStringLiteral("Noto Sans CJK JP")});
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont fitFont(QFont font, const QString& text, double width, int minimum) {
  // Stops at minimum even when the text is still wider than width.
  while (font.pixelSize() > minimum && QFontMetricsF(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

QPointF centredBaseline(const QRectF& box, const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  return {box.center().x() - metrics.horizontalAdvance(text) / 2,
          box.center().y() + (metrics.ascent() - metrics.descent()) / 2};
}

QFont monoFont(int pixels) {
  QFont f;
  f.setFamilies({kGameMonoFace, QStringLiteral("Noto Sans Mono CJK JP")});
  f.setPixelSize(pixels);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

QString lines(std::string_view s) {
  QString t = text(s);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace sorvane::style
