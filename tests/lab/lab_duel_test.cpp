// The opponent's strength in the lab: ふつう plays exactly as the rules' opponent
// always has, and the mirrored duels of the stronger one repeat with their seed
// and never have an order refused.
#include <gtest/gtest.h>

#include "lab_script.h"

namespace sorvane::lab {
namespace {

std::string lastLine(const std::string& script, const std::string& prefix) {
  std::string last;
  for (const std::string& l : lines(runScript(script)))
    if (l.rfind(prefix, 0) == 0) last = l;
  return last;
}

std::string field(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return {};
  const std::size_t begin = at + name.size() + 2;
  return line.substr(begin, line.find(' ', begin) - begin);
}

// The fingerprint of every computer-played battle of seed 1, as the rules'
// opponent has always played them.
TEST(LabAiLevel, NormalPlaysEveryBattleAsTheRulesDo) {
  const std::string all = lastLine("ai level strong\nai level normal\nbattle all 1\n", "all ");
  EXPECT_EQ(field(all, "hash"), "1d02888da68de98a") << all;
}

TEST(LabAiLevel, OnlyNormalAndStrongAreLevels) {
  EXPECT_EQ(runScript("ai level hard\n"), "error: usage: ai level normal|strong\n");
}

TEST(LabDuel, RepeatsWithItsSeedAndNoOrderIsRefused) {
  const std::string script = "duel 3 8\n";
  const std::string first = lastLine(script, "duel ");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(field(first, "battles"), "8");
  EXPECT_EQ(field(first, "refusals"), "0") << first;
  EXPECT_EQ(field(first, "violations"), "0") << first;
  const std::string again = lastLine(script, "duel ");
  for (const char* name : {"strong_won", "normal_won", "draws", "hash"})
    EXPECT_EQ(field(again, name), field(first, name));
}

TEST(LabDuel, AFreeBattlePartyOnBothSides) {
  const std::string line = lastLine("duel 5 4 300\n", "duel ");
  EXPECT_EQ(field(line, "battles"), "4") << line;
  EXPECT_EQ(field(line, "refusals"), "0") << line;
  EXPECT_EQ(field(line, "violations"), "0") << line;
  EXPECT_EQ(runScript("duel 5 4 999\n"), "error: no free-battle party 999 (GROUP*100+PARTY)\n");
}

}  // namespace
}  // namespace sorvane::lab
