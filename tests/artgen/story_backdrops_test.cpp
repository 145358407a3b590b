// The story backgrounds as the scenes show them: an indoor place is a room
// with walls around a window onto the sky, not a landscape.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "data/archive/qda.h"

namespace sorvane {
namespace {

QImage backdrop(const std::string& name) {
  const qda::Bytes bytes = qda::LoadEntry(std::string(SORVANE_GAME_DIR) + "png.qda", name + ".png");
  QImage image;
  image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  return image.convertToFormat(QImage::Format_RGB32);
}

bool bluish(QRgb c) { return qBlue(c) > qRed(c) + 12; }
bool warm(QRgb c) { return qRed(c) > qBlue(c) + 12; }

// The prologue's study at night: wood walls on both sides of the window, the
// night sky in its panes (clear of the moon and the window's bars).
TEST(StoryBackdrops, TheStudyAtNightIsARoomWithTheNightInItsWindow) {
  const QImage study = backdrop("haikei14");
  ASSERT_EQ(study.size(), QSize(800, 600));
  struct Spot {
    const char* what;
    QPoint at;
    bool (*looks)(QRgb);
  };
  const Spot spots[] = {
      {"wall left of the window", {290, 120}, warm},
      {"wall right of the window", {510, 120}, warm},
      {"sky through the upper left pane", {345, 150}, bluish},
      {"sky through the lower right pane", {450, 240}, bluish},
  };
  for (const Spot& s : spots) {
    const QRgb c = study.pixel(s.at);
    EXPECT_TRUE(s.looks(c)) << s.what << " at " << s.at.x() << "," << s.at.y() << ": rgb " << qRed(c) << ","
                            << qGreen(c) << "," << qBlue(c);
  }
}

}  // namespace
}  // namespace sorvane
