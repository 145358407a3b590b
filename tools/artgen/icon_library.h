// The vendored silhouettes (assets/icons/*.svg), rendered in one colour.
#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <string>

#include "svg_files.h"

namespace sorvane::artgen {

class IconLibrary {
 public:
  explicit IconLibrary(std::filesystem::path iconDir) : files_(std::move(iconDir), "icon") {}

  // The icon filling a `size` × `size` square, painted in `colour`, on a
  // transparent ground. Throws std::runtime_error for a missing or broken SVG.
  QImage render(const std::string& name, int size, const QColor& colour);

 private:
  SvgFiles files_;
};

}  // namespace sorvane::artgen
