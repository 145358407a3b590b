/*
 * Renders a face SVG, picked by stem and expression, into a transparent square.
 */
#include "face_library.h"

#include <QPainter>

namespace sorvane::artgen {

QImage FaceLibrary::render(const std::string& stem, int expression, int size) {
  // The stem is followed by the expression number: "x" and 2 give "x2".
  const std::string name = stem + std::to_string(expression);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  files_.renderer(name).render(&p, QRectF(0, 0, size, size));
  return image;
}

}  // namespace sorvane::artgen
