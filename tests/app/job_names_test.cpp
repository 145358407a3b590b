// A new game's job list calls the magic job 魔法使い; its description, the
// preparation page and the records call it 魔術師.
#include <gtest/gtest.h>

#include <QListWidget>

#include "app/game_session.h"
#include "app/job_dialog.h"

namespace sorvane::testing {
namespace {

TEST(JobNames, TheJobListNamesTheMageItsOwnWay) {
  GameSession session(SORVANE_GAME_DIR);
  JobDialog dialog(*session.state().D, nullptr);
  const QList<QListWidget*> lists = dialog.findChildren<QListWidget*>();
  ASSERT_EQ(lists.size(), 1);  // no other master character is open in a new game
  QStringList shown;
  for (int row = 0; row < lists[0]->count(); ++row) shown << lists[0]->item(row)->text();
  EXPECT_EQ(shown, QStringList({"戦士", "騎士", "狩人", "暗殺者", "魔法使い", "治癒士", "精霊使い"}));
  EXPECT_TRUE(jobDescription(Mage).startsWith("[魔術師]"));
}

}  // namespace
}  // namespace sorvane::testing
