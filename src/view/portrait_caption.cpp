#include "view/portrait_caption.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "view/view_style.h"

namespace sorvane {

namespace {

// Light letters with a dark outline centred in `box`, smaller when the name is too wide.
QImage writeCaption(QImage picture, const QString& name, const QRectF& box, int pixelSize, double outline) {
  QFont font = style::font(pixelSize, true);
  font.setHintingPreference(QFont::PreferNoHinting);
  font = style::fitFont(font, name, box.width(), 6);
  QPainterPath path;
  path.addText(style::centredBaseline(box, name, font), font, name);

  if (picture.format() != QImage::Format_ARGB32_Premultiplied)
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 0, 200), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 248, 232));
  p.drawPath(path);
  return picture;
}

}  // namespace

QImage withCaption(QImage picture, const QString& name) {
  if (picture.isNull() || name.isEmpty()) return picture;
  // The band is laid out on the 180 x 240 portrait; the large picture is twice that.
  const double s = picture.width() / 180.0;
  const QRectF box(16 * s, picture.height() - 35 * s, picture.width() - 32 * s, 26 * s);
  return writeCaption(std::move(picture), name, box, static_cast<int>(19 * s), 3 * s);
}

QImage withTerrainCaption(QImage picture, const QString& name) {
  if (picture.isNull() || name.isEmpty()) return picture;
  // Under the line the art draws across the band at 418 of 480.
  const double s = picture.width() / 360.0;
  return writeCaption(std::move(picture), name, QRectF(24 * s, 422 * s, 312 * s, 50 * s), static_cast<int>(38 * s),
                      6 * s);
}

}  // namespace sorvane
