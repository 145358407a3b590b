// The marks on a unit's token: the teams differ in shape, not only in
// colour, and every mark keeps to its own place at any scale.
#include "view/token_marks.h"

#include <QImage>
#include <QPainter>

#include "app_fixture.h"
#include "view/map_painter.h"

namespace sorvane::testing {
namespace {

QImage blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The box around every pixel a drawing covered.
QRect covered(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 40) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(TokenMarks, TeamRingsDifferInShape) {
  const QImage one = token::teamMark(1), two = token::teamMark(2);
  int differ = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) differ += (qAlpha(one.pixel(x, y)) > 128) != (qAlpha(two.pixel(x, y)) > 128);
  EXPECT_GT(differ, 100);  // the thorns, not a few pixels of anti-aliasing
}

class TokenCell : public AppFixture {
 protected:
  // Unit 0's cell as the battlefield draws it with every mark on, for `team`, in greyscale.
  QImage greyCell(i32 team) {
    Tkst& unit = b().d.k[0];
    unit.Team = team;
    unit.Poison = 1;
    unit.MoveN = unit.SkillN = unit.SummonN = unit.SpecialN = 0;
    b().turn = 1;
    b().phaseTeam = team;
    BoardMarks marks;
    marks.showSide = marks.showSpent = marks.showHpSp = true;
    QImage cell(60, 60, QImage::Format_ARGB32_Premultiplied);
    cell.fill(QColor(0xe8, 0xe0, 0xc8));  // light ground, where the teams were hardest to tell
    QPainter p(&cell);
    paintUnit(p, b(), *art, marks, 0, 0, 0);
    p.end();
    return cell.convertToFormat(QImage::Format_Grayscale8);
  }
};

TEST_F(TokenCell, TeamsStayApartInGreyscaleWithEveryMarkOn) {
  const QImage one = greyCell(1), two = greyCell(2);
  // The two team colours alone differ by some 25 grey levels; a mark of
  // another shape puts ring against ground, far more than that.
  int differ = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) differ += std::abs(qGray(one.pixel(x, y)) - qGray(two.pixel(x, y))) > 60;
  EXPECT_GT(differ, 40);
}

TEST_F(TokenCell, EveryMarkKeepsToItsPlaceAtOneAndTwoTimes) {
  Tkst unit = b().d.k[0];
  unit.Poison = 1;
  unit.MoveN = unit.SkillN = unit.SummonN = unit.SpecialN = 0;
  unit.HP = 999, unit.HPMax = 999, unit.SP = 120, unit.SPMax = 120, unit.SumTC = 3;
  const QRect spentPlace(token::kSpentLeft, 0, 60 - token::kSpentLeft, token::kBars.top());
  const struct {
    const char* mark;
    QRect place;
    std::function<void(QPainter&)> paint;
  } marks[] = {
      {"status", token::kStatus, [&](QPainter& p) { paintStatusMark(p, unit, 0, 0); }},
      {"spent", spentPlace, [&](QPainter& p) { paintSpent(p, *art, unit, 0, 0); }},
      {"bars", token::kBars, [&](QPainter& p) { paintBars(p, unit, 0, 0, 0, Qt::white); }},
      {"countdown", token::kCountdown, [&](QPainter& p) { paintCountdown(p, unit, 0, 0); }},
  };
  // The unit's face: what the marks leave alone above the bars.
  auto onFace = [](QPoint at) {
    const QPoint d = at - token::kFaceCentre;
    return at.y() < token::kBars.top() && d.x() * d.x() + d.y() * d.y() < token::kFaceRadius * token::kFaceRadius;
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.mark);
    // The countdown belongs to a circle, which has none of the other marks.
    for (const auto& other : marks) {
      if (&other == &m || std::string(m.mark) == "countdown" || std::string(other.mark) == "countdown") continue;
      EXPECT_FALSE(m.place.intersects(other.place)) << other.mark;
    }
    for (const int scale : {1, 2}) {
      QImage image = blank(60 * scale);
      QPainter p(&image);
      p.scale(scale, scale);
      m.paint(p);
      p.end();
      const QRect place(m.place.topLeft() * scale, m.place.size() * scale);
      EXPECT_FALSE(covered(image).isEmpty()) << scale;
      EXPECT_TRUE(place.contains(covered(image))) << scale;
      int onTheFace = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          onTheFace += qAlpha(image.pixel(x, y)) > 40 && onFace(QPoint(x, y) / scale);
      EXPECT_EQ(onTheFace, 0) << scale;
    }
  }
}

}  // namespace
}  // namespace sorvane::testing
