/*
 * Renders a named icon SVG as a one-colour silhouette on a transparent square.
 */
#include "icon_library.h"

#include <QPainter>

namespace sorvane::artgen {

QImage IconLibrary::render(const std::string& name, int size, const QColor& colour) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  files_.renderer(name).render(&p, QRectF(0, 0, size, size));
  // SourceIn keeps each pixel's alpha and replaces its colour, so the antialiased edges survive
  // the recolouring.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(image.rect(), colour);
  return image;
}

}  // namespace sorvane::artgen
