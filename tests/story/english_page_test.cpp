// Wrapping a page's English into the message window's lines.
#include "story/english_page.h"

#include <gtest/gtest.h>

namespace sorvane::story {
namespace {

TEST(WrapWords, BreaksAtSpacesWithinTheWidth) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"I am Kuratan.", 42, {"I am Kuratan."}},
      {"one two three four", 9, {"one two", "three", "four"}},
      {"exactly nine", 12, {"exactly nine"}},                // a line may fill the width
      {"a  b", 10, {"a b"}},                                 // runs of spaces fold
      {"first\nsecond line", 42, {"first", "second line"}},  // "\n" always breaks
      {"abcdefghij klm", 4, {"abcd", "efgh", "ij", "klm"}},  // a word wider than a line is cut
      {"", 42, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapWords(c.text, c.width), c.lines) << c.text;
}

TEST(WrapWords, ReturnsEveryLineSoAnOverlongPageCanBeFound) {
  const std::string text(4 * 40, 'a');
  EXPECT_EQ(wrapWords(text).size(), 4u);
  for (const std::string& line : wrapWords("We walked through the forest all night, and when the sun rose "
                                           "we saw the mountain at last, its top covered in fresh snow."))
    EXPECT_LE(line.size(), kEnglishLineWidth) << line;
}

TEST(PageKey, JoinsTheTextLinesWithNewlines) {
  EXPECT_EQ(pageKey({"ここが森だよ。"}), "ここが森だよ。");
  EXPECT_EQ(pageKey({"はじめまして。", "よろしくね。"}), "はじめまして。\nよろしくね。");
  EXPECT_EQ(pageKey({}), "");
}

}  // namespace
}  // namespace sorvane::story
