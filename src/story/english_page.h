// The story's pages in English. A page's Japanese text (its lines joined
// with "\n") is the key of its translation; the English is written as prose
// and wrapped here at word boundaries into the message window's lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane::story {

// The message window holds three lines; an English line fits 42 characters.
inline constexpr std::size_t kEnglishLineWidth = 42;
inline constexpr std::size_t kPageLines = 3;

// Breaks `text` at spaces into lines of at most `width` characters; a "\n"
// always breaks. A word longer than a line is cut. Every line is returned,
// also beyond the window's three: a page that needs more is a translation
// fault, which the catalogue check reports.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width = kEnglishLineWidth);

// The translation key of a page: its text lines (UTF-8) joined with "\n".
std::string pageKey(const std::vector<std::string>& lines);

}  // namespace sorvane::story
