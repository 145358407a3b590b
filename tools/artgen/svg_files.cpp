/*
 * Loads each named SVG from the folder on its first request and keeps the renderer for later
 * calls.
 */
#include "svg_files.h"

#include <QString>
#include <stdexcept>

namespace sorvane::artgen {

QSvgRenderer& SvgFiles::renderer(const std::string& name) {
  auto& slot = renderers_[name];
  if (!slot) {
    const std::filesystem::path file = dir_ / (name + ".svg");
    auto svg = std::make_unique<QSvgRenderer>(QString::fromStdString(file.string()));
    // The throw leaves the map slot empty, so a later call tries the file again.
    if (!svg->isValid()) throw std::runtime_error("cannot read the " + kind_ + " " + file.string());
    slot = std::move(svg);
  }
  return *slot;
}

}  // namespace sorvane::artgen
