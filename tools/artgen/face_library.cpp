#include "face_library.h"

#include <QPainter>
#include <QString>
#include <stdexcept>

namespace sorvane::artgen {

QImage FaceLibrary::render(const std::string& stem, int expression, int size) {
  const std::string name = stem + std::to_string(expression);
  auto& slot = renderers_[name];
  if (!slot) {
    const std::filesystem::path file = dir_ / (name + ".svg");
    auto svg = std::make_unique<QSvgRenderer>(QString::fromStdString(file.string()));
    if (!svg->isValid()) throw std::runtime_error("cannot read the face " + file.string());
    slot = std::move(svg);
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  slot->render(&p, QRectF(0, 0, size, size));
  return image;
}

}  // namespace sorvane::artgen
