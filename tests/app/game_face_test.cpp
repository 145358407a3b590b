// The story's face: the one chosen in the settings when it is installed, else
// the game's own face, which the build cuts from Noto Sans CJK JP.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include "app/outlined_text.h"
#include "view/view_style.h"

namespace sorvane::testing {
namespace {

TEST(GameFace, TheStoryWritesInTheChosenFaceOnlyWhenItIsInstalled) {
  struct Case {
    QString chosen, written;
  } cases[] = {
      {QString(), style::kGameFace},
      {QStringLiteral("HGS創英角ｺﾞｼｯｸUB"), style::kGameFace},  // the settings' default, not on Linux
      {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK JP")},
  };
  for (const Case& c : cases) {
    const QFont font = storyFont(28, c.chosen);
    EXPECT_EQ(QFontInfo(font).family(), c.written) << c.chosen.toStdString();
    EXPECT_TRUE(font.bold());
  }
}

TEST(GameFace, HoldsTheGamesTextsAndLeavesTheRestToTheFullFace) {
  const QRawFont own = QRawFont::fromFont(style::font(20));
  ASSERT_EQ(own.familyName(), style::kGameFace);
  for (QChar c : QStringLiteral("召喚士ゼロットｾｰﾌﾞ▼…（）ABCxyz019"))
    EXPECT_TRUE(own.supportsCharacter(c)) << QString(c).toStdString();
  EXPECT_FALSE(own.supportsCharacter(QChar(0x9F98)));  // 龘, in no text of the game
  // A character the cut left out is written all the same, by the full face.
  const QFontMetricsF metrics(style::font(20));
  EXPECT_TRUE(metrics.inFont(QChar(0x9F98)));
}

}  // namespace
}  // namespace sorvane::testing
