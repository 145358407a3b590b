// sorvane-assetgen: builds the game's archives from the text sources in assets/.
//
//   sorvane-assetgen dat ASSETS_DIR OUT_FILE   packs dat.qda: the battle maps, and the
//                                              story scripts assets/story/story<N>.txt
//                                              as "story<N>.dat" in Shift-JIS with CR LF
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "data/archive/qda_writer.h"
#include "map_source.h"
#include "text/cp932.h"

namespace fs = std::filesystem;
using namespace sorvane;

namespace {

// Reads in binary mode so the bytes arrive unchanged, with no line-end translation. Throws
// runtime_error naming the file if it cannot be opened.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

qda::Bytes bytesOf(const std::string& s) { return qda::Bytes(s.begin(), s.end()); }

// Story scripts are written in UTF-8 with any line ends; the game reads Shift-JIS with CR LF.
std::vector<qda::ArchiveEntry> storyEntries(const fs::path& folder) {
  std::vector<fs::path> sources;
  // A missing story folder gives no story entries and no error; only files named story*.txt are
  // taken.
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".txt" && entry.path().stem().string().starts_with("story"))
        sources.push_back(entry.path());
  // Sorting by path keeps the archive order stable between runs. It is lexicographic, so
  // story10.txt comes before story2.txt.
  std::sort(sources.begin(), sources.end());
  std::vector<qda::ArchiveEntry> entries;
  for (const fs::path& source : sources) {
    std::string script;
    try {
      script = text::toCp932Lines(readFile(source));
    } catch (const text::EncodingError& e) {
      // Rethrows with the file name, so main's message says which script failed to encode.
      throw std::runtime_error(source.string() + ": " + e.what());
    }
    // The entry name is the stem plus ".dat"; for example, story3.txt becomes story3.dat.
    entries.push_back({source.stem().string() + ".dat", bytesOf(script)});
  }
  return entries;
}

// directory_iterator throws filesystem_error if ASSETS_DIR/maps does not exist, and main reports
// that as a failure.
void packDat(const fs::path& assets, const std::string& out) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(assets / "maps"))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());

  std::map<int, std::string> maps;
  for (const fs::path& source : sources) {
    for (auto& [number, line] : assetgen::ParseMapSource(readFile(source), source.filename().string())) {
      // ParseMapSource rejects duplicates within one file; this check rejects a map number that
      // appears in two files.
      if (!maps.emplace(number, line).second)
        throw std::runtime_error(source.string() + ": map " + std::to_string(number) +
                                 " is defined in another file too");
    }
  }
  // map1.dat goes first, followed by the story entries in their sorted order.
  std::vector<qda::ArchiveEntry> entries = {{"map1.dat", bytesOf(assetgen::BuildMapFile(maps))}};
  for (qda::ArchiveEntry& script : storyEntries(assets / "story")) entries.push_back(std::move(script));
  qda::WriteArchiveFile(out, entries, /*compressed=*/true);
}

}  // namespace

// Exit status is 0 on success, 2 for a usage error and 1 for any thrown std::exception.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "dat") {
      packDat(args[1], args[2]);
      return 0;
    }
    std::cerr << "usage: sorvane-assetgen dat ASSETS_DIR OUT_FILE\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "sorvane-assetgen: " << e.what() << "\n";
    return 1;
  }
}
