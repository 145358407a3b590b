// Where the confirmation picture of a chosen cell goes: inside the visible
// view, off the chosen cell, and off the acting unit whenever it can be.
#include <gtest/gtest.h>

#include <QRect>

#include "view/map_painter.h"

namespace sorvane {
namespace {

TEST(ConfirmationPlace, StaysInsideTheViewBesideTheCellAndTheActingUnit) {
  const struct {
    const char* what;
    int c, r, unitX, unitY;
    QPoint scroll;
  } cases[] = {
      {"mid-field, the unit below", 8, 6, 8, 8, {180, 120}},
      {"the last column, fully scrolled", 17, 6, 16, 6, {480, 360}},
      {"the cell at the view's right edge", 12, 4, 11, 4, {180, 0}},
      {"the unit just above the cell", 8, 6, 8, 5, {180, 120}},
      {"the top row, the unit just below", 4, 0, 4, 1, {0, 0}},
      {"the bottom row, the unit just above", 9, 13, 9, 12, {300, 360}},
      {"a return: the cell is the unit's", 0, 7, 0, 7, {0, 200}},
  };
  const QRect view(0, 0, 600, 480);
  for (const auto& t : cases) {
    const QRect box(confirmationPlace(t.c, t.r, t.unitX, t.unitY, t.scroll),
                    QSize(kConfirmationWidth, kConfirmationHeight));
    const QRect cell = QRect(t.c * kCell, t.r * kCell, kCell, kCell).translated(-t.scroll);
    const QRect unit = QRect(t.unitX * kCell, t.unitY * kCell, kCell, kCell).translated(-t.scroll);
    EXPECT_TRUE(view.contains(box)) << t.what;
    EXPECT_FALSE(box.intersects(cell)) << t.what;
    EXPECT_FALSE(box.intersects(unit)) << t.what;
  }
}

TEST(ConfirmationPlace, KeepsTheGamesPlaceAboveTheCellWhenItFits) {
  // Column 8, row 6: 170 pixels left of the cell and 80 above it, less the scroll.
  EXPECT_EQ(confirmationPlace(8, 6, 8, 8, {180, 120}), QPoint(8 * kCell - 170 - 180, 6 * kCell - 80 - 120));
  // Near the top edge it goes below the cell.
  EXPECT_EQ(confirmationPlace(5, 1, 2, 1, {0, 0}), QPoint(5 * kCell - 170, 2 * kCell));
}

}  // namespace
}  // namespace sorvane
