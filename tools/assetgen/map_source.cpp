/*
 * Reads battle-map sources and writes the game's map file. Each block is a "map N climate C"
 * header followed by kMapH rows of kMapW terrain characters. It becomes one string: the cells in
 * column-major order (index x * kMapH + y), then the climate digit. BuildMapFile writes these
 * strings one per CR LF line, at the line index equal to the map number. Any problem throws
 * MapSourceError with the file and line.
 */
#include "map_source.h"

#include <sstream>

#include "data/terrain.h"
#include "data/types.h"
#include "text/cp932.h"

namespace sorvane::assetgen {

namespace {

[[noreturn]] void fail(const std::string& fileName, std::size_t line, const std::string& what) {
  throw MapSourceError(fileName + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

std::map<int, std::string> ParseMapSource(std::string_view source, const std::string& fileName) {
  std::map<int, std::string> maps;
  std::vector<std::string> lines = text::splitLines(source);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] == '#') continue;
    int number = -1, climate = -1;
    std::istringstream header(line);
    std::string mapWord, climateWord;
    if (!(header >> mapWord >> number >> climateWord >> climate) || mapWord != "map" || climateWord != "climate")
      fail(fileName, i + 1, "expected \"map N climate C\"");
    if (number < 0 || climate < 0 || climate > 9) fail(fileName, i + 1, "map number or climate out of range");
    if (maps.count(number)) fail(fileName, i + 1, "map " + std::to_string(number) + " defined twice");
    // The header needs kMapH rows after it; i + kMapH must be a valid index.
    if (i + kMapH >= lines.size()) fail(fileName, i + 1, "map needs 14 rows");

    std::string cells(kMapW * kMapH, '1');
    for (int y = 0; y < kMapH; ++y) {
      const std::string& row = lines[i + 1 + y];
      if (row.size() != static_cast<std::size_t>(kMapW)) fail(fileName, i + 2 + y, "a row has 18 terrain characters");
      for (int x = 0; x < kMapW; ++x) {
        if (terrainFromChar(row[x]) < 0)
          fail(fileName, i + 2 + y, std::string("bad terrain character '") + row[x] + "'");
        // Transposes the rows. For example, x = 2, y = 5 goes to index 2 * kMapH + 5, so each
        // column of the map is stored contiguously.
        cells[x * kMapH + y] = row[x];
      }
    }
    // Climate was checked to be 0..9, so it always becomes a single digit character.
    maps[number] = cells + char('0' + climate);
    // Skips the rows just read; the loop's ++i then moves to the line after the block.
    i += kMapH;
  }
  return maps;
}

std::string BuildMapFile(const std::map<int, std::string>& maps) {
  std::string file;
  int next = 0;
  for (const auto& [number, line] : maps) {
    // Fills gaps so each map lands on the line equal to its number. For maps {0, 2}, the file is
    // line0, an empty line, then line2, each ending in CR LF.
    for (; next < number; ++next) file += "\r\n";
    file += line + "\r\n";
    next = number + 1;
  }
  return file;
}

}  // namespace sorvane::assetgen
