// A folder of vendored SVG files, each read once and kept for every later picture.
#pragma once

#include <QSvgRenderer>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace sorvane::artgen {

class SvgFiles {
 public:
  // `kind` names what the folder holds in errors ("icon", "face").
  SvgFiles(std::filesystem::path dir, std::string kind) : dir_(std::move(dir)), kind_(std::move(kind)) {}

  // `name`.svg of the folder. Throws std::runtime_error for a missing or broken file.
  QSvgRenderer& renderer(const std::string& name);

 private:
  std::filesystem::path dir_;
  std::string kind_;
  std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers_;
};

}  // namespace sorvane::artgen
