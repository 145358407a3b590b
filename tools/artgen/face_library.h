// The vendored faces (assets/faces/<stem><expression>.svg, drawn by
// tools/fetch_faces.sh), rendered as they are, in full colour.
#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace sorvane::artgen {

class FaceLibrary {
 public:
  explicit FaceLibrary(std::filesystem::path faceDir) : dir_(std::move(faceDir)) {}

  // The face filling a `size` × `size` square on a transparent ground. Throws
  // std::runtime_error for a missing or broken SVG.
  QImage render(const std::string& stem, int expression, int size);

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
};

}  // namespace sorvane::artgen
