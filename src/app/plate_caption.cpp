#include "app/plate_caption.h"

#include <QPainter>
#include <cmath>

#include "app/shell_art.h"
#include "view/view_style.h"

namespace sorvane {

QImage recaptionedPlate(const QImage& plate, const QString& caption, int state) {
  if (plate.isNull()) return plate;
  QImage out = plate.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The plate as the title art lays it out: margins, a face with rounded
  // ends and a stud in each end. Between the studs every column of the face
  // is the same, so one clean column wipes the caption.
  const double h = out.height();
  const double mx = std::round(h * 0.14), my = std::round(h * 0.16);
  const double radius = (h - 2 * my) * 0.24;
  const int clean = static_cast<int>(mx + radius * 1.45);
  const int last = out.width() - 1 - clean;
  QPainter p(&out);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage column = out.copy(clean, 0, 1, out.height());
  for (int x = clean + 1; x < last; ++x) p.drawImage(x, 0, column);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing);

  const QRectF box(clean + 2, my, last - clean - 4, h - 2 * my);
  const QFont font = style::fitFont(style::font(static_cast<int>(box.height() * 0.5), true), caption, box.width(), 8);
  // The looks of the art's captions: faint on the base, cream on ink at rest, bright on gold when lit.
  const QColor fill = state == 0   ? QColor(0x9a, 0xa8, 0xc0, 170)
                      : state == 1 ? QColor(0xf6, 0xec, 0xd2)
                                   : QColor(255, 246, 214);
  const QColor edge = state == 0   ? QColor(0, 0, 0, 60)
                      : state == 1 ? QColor(0x1a, 0x16, 0x12)
                                   : QColor(0x6c, 0x51, 0x1b);
  const double width = state == 0 ? 1.5 : font.pixelSize() * (state == 1 ? 0.16 : 0.2);
  shell::outlinedText(p, style::centredBaseline(box, caption, font), caption, font, fill, edge, width);
  return out;
}

}  // namespace sorvane
