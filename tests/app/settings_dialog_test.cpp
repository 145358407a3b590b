// The settings dialog opens over the 800 × 600 game: it fits inside the
// window at 1×, and its list of faces shows whole rows only.
#include "app/settings_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace sorvane::testing {
namespace {

TEST(SettingsDialogLook, FitsInsideTheGameAndItsFaceListShowsWholeRows) {
  SettingsDialog dialog(Settings{}, WindowSettings{}, nullptr);
  dialog.show();
  const QSize size = dialog.frameGeometry().size();
  EXPECT_LE(size.width(), 800);
  EXPECT_LE(size.height(), 600);

  const auto lists = dialog.findChildren<QListWidget*>();
  ASSERT_EQ(lists.size(), 1);
  QListWidget& faces = *lists[0];
  ASSERT_GE(faces.count(), 1);
  const QRect view = faces.viewport()->rect();
  const int row = faces.sizeHintForRow(0);
  ASSERT_GT(row, 0);
  EXPECT_EQ(view.height(), 3 * row) << "three whole rows, however many faces there are";
  for (int i = 0; i < faces.count(); ++i) {
    const QRect r = faces.visualItemRect(faces.item(i));
    if (r.intersects(view)) {
      EXPECT_TRUE(view.contains(r)) << "row " << i << " cut";
    }
  }
}

}  // namespace
}  // namespace sorvane::testing
