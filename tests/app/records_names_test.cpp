// The records view writes a creature's name whole, in half-width characters
// when it is wider than its place before the marks.
#include <gtest/gtest.h>

#include "app/records_panel.h"
#include "view/view_style.h"

namespace sorvane::testing {
namespace {

TEST(RecordsNames, ANameWiderThanItsPlaceTurnsHalfWidth) {
  const QFont font = style::font(19, true);
  const std::pair<const char*, const char*> cases[] = {
      {"スフィンクス", "スフィンクス"},
      {"カリアッハヴェーラ", "ｶﾘｱｯﾊｳﾞｪｰﾗ"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(collectionName(name, font), QString::fromUtf8(shown)) << name;
}

}  // namespace
}  // namespace sorvane::testing
