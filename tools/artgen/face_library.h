// The vendored faces (assets/faces/<stem><expression>.svg, drawn by
// tools/fetch_faces.sh), rendered as they are, in full colour.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>

#include "svg_files.h"

namespace sorvane::artgen {

class FaceLibrary {
 public:
  explicit FaceLibrary(std::filesystem::path faceDir) : files_(std::move(faceDir), "face") {}

  // The face filling a `size` × `size` square on a transparent ground. Throws
  // std::runtime_error for a missing or broken SVG.
  QImage render(const std::string& stem, int expression, int size);

 private:
  SvgFiles files_;
};

}  // namespace sorvane::artgen
