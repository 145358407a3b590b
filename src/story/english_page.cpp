/*
 * Wraps English prose into window lines at spaces, and builds a page's translation key by joining
 * its lines with newlines.
 */
#include "story/english_page.h"

#include <algorithm>
#include <utility>

namespace sorvane::story {

std::vector<std::string> wrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Runs once per newline-separated paragraph and once more, so empty text gives one empty line
  // and a trailing newline gives a final empty line.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    while (!paragraph.empty()) {
      const std::size_t space = paragraph.find(' ');
      std::string_view word = paragraph.substr(0, space);
      paragraph = space == std::string_view::npos ? std::string_view() : paragraph.substr(space + 1);
      if (word.empty()) continue;
      if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::exchange(line, {}));
      // A word wider than the line is cut into full-width pieces: with width 5, "ab cdefghij"
      // gives "ab", "cdefg", "hij".
      while (word.size() > width) {
        lines.push_back(std::string(word.substr(0, width)));
        word.remove_prefix(width);
      }
      if (!line.empty()) line += ' ';
      line += word;
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string pageKey(const std::vector<std::string>& lines) {
  std::string key;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) key += '\n';
    key += lines[i];
  }
  return key;
}

}  // namespace sorvane::story
