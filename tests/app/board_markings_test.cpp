// The markings of the field: the other team's zone of control stays apart
// from the darkening of cells out of reach, on light ground and in greyscale,
// and H shows their key over the view.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include "app_fixture.h"
#include "view/battlefield_view.h"
#include "view/map_painter.h"

namespace sorvane::testing {
namespace {

using BoardMarkings = AppFixture;

TEST_F(BoardMarkings, ZoneOfControlAndOutOfReachDifferInGreyscaleOnLightGround) {
  auto cell = [&](const std::function<void(QPainter&)>& mark) {
    QImage image(kCell, kCell, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.drawImage(0, 0, art->chip(1));  // 平地
    mark(p);
    p.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
  };
  const QImage zone = cell([&](QPainter& p) { paintZoneCell(p, *art, 2, 0, 0); });
  const QImage dark = cell([&](QPainter& p) { p.fillRect(0, 0, kCell, kCell, kOutOfReach); });
  // The hatching crosses the cell: along a row, the zone swings between its
  // lines and the ground between them, where the darkening stays even.
  auto swing = [](const QImage& g) {
    int lo = 255, hi = 0;
    for (int x = 0; x < kCell; ++x) {
      lo = std::min(lo, qGray(g.pixel(x, kCell / 2)));
      hi = std::max(hi, qGray(g.pixel(x, kCell / 2)));
    }
    return hi - lo;
  };
  EXPECT_GT(swing(zone), swing(dark) + 30);
}

TEST_F(BoardMarkings, HShowsTheKeyAndHidesItAgain) {
  page().battlefield().refresh();
  const QImage before = page().battlefield().grab().toImage();
  QKeyEvent h(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier);
  QApplication::sendEvent(&page(), &h);
  EXPECT_TRUE(page().marks().legendShown);
  EXPECT_NE(page().battlefield().grab().toImage(), before);
  QApplication::sendEvent(&page(), &h);
  EXPECT_FALSE(page().marks().legendShown);
  EXPECT_EQ(page().battlefield().grab().toImage(), before);
}

}  // namespace
}  // namespace sorvane::testing
