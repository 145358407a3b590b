// The story page: scenes played through to their follow-up by clicks, Ctrl
// hurrying only through pages already read, skipping, the looping effect,
// what a page looks like, a scene starting without a click, and the credits
// page by page.
#include "app/story_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/credits_roll.h"
#include "app/outlined_text.h"
#include "app/read_pages_file.h"
#include "app/story_pictures.h"
#include "data/game_dir.h"
#include "story/characters.h"
#include "story/scene_variants.h"

namespace sorvane::testing {
namespace {

// Records what the story page asks of its sound output instead of playing it: music tracks,
// effects by sound or by channel number in one shared list, and story-channel calls as whole
// strings the tests can search for.
struct RecordingOutput : SoundOutput {
  std::vector<int> tracks, effects;
  std::vector<std::string> storyChannels;  // "play 2 22 loop", "stop 2 fade", ...
  // Both effect overloads feed the same list, so a Sound is kept as its integer value and mixes
  // with raw channel numbers; the skip test reads the last four entries of this list.
  void effect(Sound s) override { effects.push_back(static_cast<int>(s)); }
  void effect(int channel) override { effects.push_back(channel); }
  void music(Music m) override { tracks.push_back(m.track); }
  // Each call becomes "play <channel> <effect> loop" or "... once", so a test can find one exact
  // call with std::find; it returns 0 whatever was asked.
  int storyEffect(int channel, Sound effect, bool loop) override {
    storyChannels.push_back("play " + std::to_string(channel) + " " + std::to_string(static_cast<int>(effect)) +
                            (loop ? " loop" : " once"));
    return 0;
  }
  // A stop becomes "stop <channel> fade" or "stop <channel> now", which tells a script's stop
  // apart from the page stopping a loop itself.
  void stopStoryEffect(int channel, bool fade) override {
    storyChannels.push_back("stop " + std::to_string(channel) + (fade ? " fade" : " now"));
  }
};

// Each test gets a fresh StoryPage with its own read-pages file and a stub dialog that records
// every message. Helpers drive the page by direct mouse, key and frame calls, with no running
// timer.
class StoryPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name go into the file name, so tests never share read pages,
    // and removing any old file first means each test starts with nothing read.
    readFile = std::filesystem::temp_directory_path() /
               ("sorvane-read-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    std::filesystem::remove(readFile);
    // The page is given the recording output; sound is declared before page, so it outlives the
    // page even when the fixture is destroyed.
    page = std::make_unique<StoryPage>(nullptr, sound);
    page->setReadPagesFile(readFile);
    // Every text shown is kept in asked; only a question gets a yes, and only while answer is
    // true, so a plain message always answers false.
    page->dialog = [this](const QString& text, bool question) {
      asked.push_back(text.toStdString());
      return question && answer;
    };
  }
  // The page is reset before its file is removed, so the file goes last whatever the page does on
  // its way out.
  void TearDown() override {
    page.reset();
    std::filesystem::remove(readFile);
  }

  // ended is cleared before each scene, so a scene played twice in one test is judged by its own
  // end; the callback keeps the follow-up it ends with.
  void play(int scene) {
    ended = false;
    page->playScene(scene, [this](story::FollowUp f) {
      ended = true;
      followUp = f;
    });
  }
  // A left press at (400, 300) with no release, sent straight to the page.
  void click() {
    const QPointF at(400, 300);
    QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &e);
  }
  // Sends a key press by default; pass KeyRelease for the matching release.
  void key(int k, QEvent::Type type = QEvent::KeyPress) {
    QKeyEvent e(type, k, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &e);
  }
  // One press and release of Ctrl: one hurried step.
  void tapCtrl() {
    key(Qt::Key_Control);
    key(Qt::Key_Control, QEvent::KeyRelease);
  }
  // Runs the frame timer's steps until it would stop (bounded).
  void settle() {
    // Advances frames by hand while a player exists and still ticks; the bound of 400 keeps a
    // timer that never stops from hanging the test, and a scene that has ended stops it at once.
    for (int i = 0; i < 400 && page->player() && page->player()->ticking(); ++i) page->advanceFrame();
  }
  // Clicks through until the scene ends; false when it does not.
  bool clickThrough() {
    // Each round settles before it clicks, so every click meets the page after its animation has
    // run; 2000 rounds bound a scene that never ends.
    for (int i = 0; i < 2000 && !ended; ++i) {
      settle();
      if (!ended) click();
    }
    return ended;
  }
  // Clicks until a page of text stands complete with its "▼".
  void toTextPage(int pages) {
    // counted holds the text line last counted, so a page still shown after a click that did not
    // turn it counts once; it starts at -1, which no counted page has, since those need textLine
    // >= 0. With pages = 2 it returns on the second distinct text page that stands complete.
    int seen = 0, counted = -1;
    for (int i = 0; i < 500 && !ended; ++i) {
      settle();
      const story::StoryPlayer* p = page->player();
      const int textLine = p->pages()[p->pageIndex()].textLine;
      if (p->state() == story::StoryState::PageShown && textLine >= 0 && textLine != counted) {
        counted = textLine;
        if (++seen == pages) return;
      }
      click();
    }
    // Reached when 500 rounds pass or the scene ends before that many text pages were seen.
    FAIL() << "no text page " << pages;
  }
  // Converted to RGB32, so whole-image compares and colour counts see colour only, not alpha.
  QImage shot() { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  RecordingOutput sound;
  std::unique_ptr<StoryPage> page;
  std::filesystem::path readFile;
  std::vector<std::string> asked;
  bool answer = false;
  bool ended = false;
  story::FollowUp followUp = story::FollowUp::None;
};

// Light pixels with a dark neighbour right of them: outlined letters.
int outlinedTextPixels(const QImage& image, QRect area) {
  // Counts pixels greyer than 235 whose right neighbour is below 120: a white letter against its
  // dark outline. x stops before area.right() so x + 1 stays inside the area.
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x < area.right(); ++x) {
      const QRgb p = image.pixel(x, y), q = image.pixel(x + 1, y);
      if (qGray(p) > 235 && qGray(q) < 120) ++n;
    }
  return n;
}

// Samples every third pixel across and down; a flat or black page yields few colours, a drawn
// background hundreds.
int colourCount(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// Three scenes, each expected to end with a different follow-up; tracks are cleared per case so
// the first track seen belongs to that scene.
TEST_F(StoryPageTest, EachSceneClickedThroughEndsWithItsHeadersFollowUp) {
  struct Case {
    int scene;
    story::FollowUp followUp;
  };
  for (const Case c : {Case{100, story::FollowUp::Preparation}, Case{0, story::FollowUp::Battle},
                       Case{15, story::FollowUp::Credits}}) {
    sound.tracks.clear();
    play(c.scene);
    ASSERT_NE(page->player(), nullptr) << c.scene;
    ASSERT_TRUE(clickThrough()) << "scene " << c.scene;
    EXPECT_EQ(followUp, c.followUp) << "scene " << c.scene;
    EXPECT_EQ(page->player(), nullptr) << "the page lets the scene go";
    ASSERT_FALSE(sound.tracks.empty());
    EXPECT_EQ(sound.tracks.front(), Music::kStop) << "a scene opens in silence";
    EXPECT_GT(sound.tracks.size(), 1u) << "scene " << c.scene << " plays its music";
  }
  // Clicking through alone never brings up a dialog.
  EXPECT_TRUE(asked.empty());
}

// No click is sent: only the frames settle() runs bring the page to its first text.
TEST_F(StoryPageTest, ASceneStartsWithoutAClick) {
  play(100);
  ASSERT_NE(page->player(), nullptr);
  EXPECT_GT(sound.tracks.size(), 1u) << "its music plays at once";
  settle();  // the frame timer alone: the background fades in, the first page is typed out
  const story::StoryPlayer& p = *page->player();
  EXPECT_EQ(p.state(), story::StoryState::PageShown);
  EXPECT_GE(p.pages()[p.pageIndex()].textLine, 0) << "a page of text waits for its reader";
  EXPECT_GT(colourCount(shot()), 500) << "over its background";
}

// With an empty read-pages file, forty Ctrl taps must stall on the first unread text page; once
// clicked through, the same scene must end with Ctrl alone.
TEST_F(StoryPageTest, CtrlHurriesOnlyThroughPagesReadBefore) {
  play(100);
  // The comma runs one Ctrl tap and then settles the page, forty times.
  for (int i = 0; i < 40; ++i) tapCtrl(), settle();
  ASSERT_NE(page->player(), nullptr);
  const story::StoryPlayer& first = *page->player();
  const int stuckAt = first.lineIndex();
  EXPECT_GE(first.pages()[first.pageIndex()].textLine, 0) << "Ctrl stops on the first unread page";
  EXPECT_FALSE(ended);

  ASSERT_TRUE(clickThrough());
  EXPECT_FALSE(page->readPages().empty());
  // Read once, the scene now goes by with Ctrl alone.
  play(100);
  for (int i = 0; i < 2000 && !ended; ++i) tapCtrl(), settle();
  EXPECT_TRUE(ended);
  EXPECT_EQ(followUp, story::FollowUp::Preparation);
  // stuckAt above 0 shows the first hurry did move on before it stopped.
  EXPECT_GT(stuckAt, 0);

  // The pages read are kept for the next run.
  StoryPage later(nullptr, sound);
  // This second page never plays; it has only the file the first page wrote to read from.
  later.setReadPagesFile(readFile);
  EXPECT_EQ(later.readPages(), page->readPages());
}

// The first Escape is answered no and must leave the scene running; the second is answered yes and
// must end it with the scene's own follow-up.
TEST_F(StoryPageTest, SkipAsksFirstAndEndsTheSceneOnYes) {
  play(0);
  toTextPage(1);
  answer = false;
  key(Qt::Key_Escape);
  settle();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "お話を飛ばします。よろしいですか？");
  EXPECT_FALSE(ended) << "no: the scene goes on";
  answer = true;
  key(Qt::Key_Escape);
  // After yes, bare frames must carry the page to its end within 400 steps.
  for (int i = 0; i < 400 && !ended; ++i) page->advanceFrame();
  EXPECT_TRUE(ended) << "yes: portraits out, fade to black, a pause, the end";
  EXPECT_EQ(followUp, story::FollowUp::Battle);
  // The last four effects recorded are the sounds of the two dialogs, two per Escape.
  const std::vector<int> answers(sound.effects.end() - 4, sound.effects.end());
  EXPECT_EQ(answers, (std::vector<int>{6, 8, 6, 7})) << "open, cancel; open, confirm";
}

// One run to the end checks the script's fading stop and the page's own stop; a second run drops
// the page mid-scene and checks the loop is stopped then too.
TEST_F(StoryPageTest, ALoopingEffectPlaysOnTheSecondChannelUntilStoppedOrTheSceneGoes) {
  // Scene 7's wind loops from its "#SE2@22" until its "#SE2s".
  play(7);
  ASSERT_TRUE(clickThrough());
  const auto& c = sound.storyChannels;
  // The fading stop must come after the loop started, so the search for it begins at the loop.
  const auto loop = std::find(c.begin(), c.end(), "play 2 22 loop");
  ASSERT_NE(loop, c.end());
  EXPECT_NE(std::find(loop, c.end(), "stop 2 fade"), c.end()) << "the script's stop fades it";
  EXPECT_EQ(c.back(), "stop 2 now") << "the scene's end stops what still loops";

  // A scene left before its end (the window moves on) takes its loop along.
  play(7);
  // c was never cleared, so the loop's second start counts this run; clicks go on until it
  // appears, bounded by 200 rounds.
  for (int i = 0; i < 200 && std::count(c.begin(), c.end(), "play 2 22 loop") < 2; ++i) settle(), click();
  ASSERT_EQ(std::count(c.begin(), c.end(), "play 2 22 loop"), 2);
  // c still refers into sound, which outlives the page, so it can be read after the reset.
  page.reset();
  EXPECT_EQ(c.back(), "stop 2 now");
}

// An unreadable scene ends at once with no follow-up, one message shown and no player left.
TEST_F(StoryPageTest, ASceneThatCannotBeReadIsReportedAndEnds) {
  play(9999);
  EXPECT_TRUE(ended);
  EXPECT_EQ(followUp, story::FollowUp::None);
  EXPECT_EQ(asked.size(), 1u) << "the archive's message is shown";
  EXPECT_EQ(page->player(), nullptr);
}

TEST_F(StoryPageTest, APagePaintsItsBackgroundBustsWindowAndOutlinedText) {
  const QImage empty = shot();
  // Before any scene, nothing in the text area looks like outlined letters.
  EXPECT_EQ(outlinedTextPixels(empty, QRect(50, 440, 700, 130)), 0);
  play(100);
  toTextPage(2);  // くらたん has come in
  const QImage page2 = shot();
  EXPECT_GT(colourCount(page2), 500);
  // Each area is checked for enough outlined pixels: the text lines, the speaker's name, and the
  // mark at the window's corner.
  EXPECT_GT(outlinedTextPixels(page2, QRect(50, 440, 690, 130)), 150) << "three lines of text";
  EXPECT_GT(outlinedTextPixels(page2, QRect(45, 385, 200, 40)), 20) << "the speaker's name";
  EXPECT_GT(outlinedTextPixels(page2, QRect(705, 530, 40, 40)), 3) << "▼";

  // The backlog shows the page before it under a lighter window, marked "log".
  QWheelEvent up(QPointF(400, 300), QPointF(400, 300), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  // One wheel notch upward (120) opens the backlog.
  QCoreApplication::sendEvent(page.get(), &up);
  settle();
  EXPECT_EQ(page->player()->state(), story::StoryState::Backlog);
  const QImage log = shot();
  EXPECT_NE(log, page2);
  EXPECT_GT(outlinedTextPixels(log, QRect(695, 530, 70, 40)), 3) << "log";
  click();
  settle();
  // The whole picture must come back pixel for pixel, not only the state.
  EXPECT_EQ(shot(), page2) << "a click returns to the page being read";
}

TEST_F(StoryPageTest, TheFrameColourChangesTheMessageWindow) {
  play(100);
  toTextPage(1);
  // A pixel inside the message window, sampled before and after the frame colour changes to 3.
  const QRgb red = shot().pixel(400, 585);
  page->setFrameColour(3);
  const QRgb blue = shot().pixel(400, 585);
  EXPECT_GT(qRed(red), qBlue(red));
  EXPECT_GT(qBlue(blue), qRed(blue));
}

// Checks the fade, the hold and the page turn on the first page, then each way of moving through
// or ending the roll.
TEST_F(StoryPageTest, CreditsPagesFadeInHoldAndTurnOnClicks) {
  bool done = false;
  page->playCredits([&] { done = true; });
  ASSERT_TRUE(page->playingCredits());
  // Only the credits track is asked for, nothing before it.
  EXPECT_EQ(sound.tracks, std::vector<int>{Music::kCredits});
  const CreditsRoll& roll = *page->credits();
  ASSERT_GT(roll.pageCount(), 10);
  EXPECT_EQ(roll.textAlpha(), 0);
  const QImage background = shot();
  EXPECT_GT(colourCount(background), 50) << "the background under the pages";

  // The first page's text comes up over 32 frames and stays to its end.
  for (int i = 0; i < 16; ++i) page->advanceFrame();
  // Halfway through the 32-frame fade the text stands at 128.
  EXPECT_EQ(roll.textAlpha(), 128);
  EXPECT_NE(shot(), background);
  const int hold = roll.currentPage().holdTicks;
  // i continues from 16, so frames total holdTicks; the first page is still shown at full
  // strength, and one more frame turns it.
  for (int i = 16; i < hold; ++i) page->advanceFrame();
  EXPECT_EQ(roll.page(), 0);
  EXPECT_EQ(roll.textAlpha(), 255);
  page->advanceFrame();
  EXPECT_EQ(roll.page(), 1) << "then the next page begins";
  EXPECT_EQ(roll.textAlpha(), 0);

  // A click, Enter or Space turns to the next page at once; it does not end the roll.
  click();
  key(Qt::Key_Return);
  key(Qt::Key_Space);
  // From page 1, one click, one Enter and one Space make three turns.
  EXPECT_EQ(roll.page(), 4);
  EXPECT_FALSE(done);
  // The right button: to "おしまい", and from there to the end.
  auto rightClick = [&] {
    const QPointF at(400, 300);
    QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page.get(), &e);
  };
  rightClick();
  ASSERT_FALSE(done);
  // The first right press jumps to the last page without ending; the second ends the roll.
  EXPECT_EQ(roll.page(), roll.pageCount() - 1);
  EXPECT_EQ(roll.currentPage().lines.front().text, QStringLiteral("おしまい"));
  rightClick();
  EXPECT_TRUE(done);
  EXPECT_FALSE(page->playingCredits());

  // Escape does what the right button does; left alone, the roll ends by itself.
  for (const bool byEscape : {true, false}) {
    done = false;
    page->playCredits([&] { done = true; });
    // Two Escapes stand for the two right presses; otherwise frames alone must end the roll within
    // 20000 steps.
    if (byEscape) key(Qt::Key_Escape), key(Qt::Key_Escape);
    for (int i = 0; i < 20000 && !done; ++i) page->advanceFrame();
    EXPECT_TRUE(done) << byEscape;
  }
}

TEST(CreditsPages, TheStaffThenAPageForEachParagraphOfTheCreditsFileThenTheEnd) {
  // A first line, then three blank-line paragraphs under two headings, with CRLF line ends.
  const auto pages = creditsPages(
      "Sorvane\r\n\r\n― 絵 / Art ―\r\n\r\nSilhouettes:\r\ngame-icons.net\r\n"
      "https://creativecommons.org/licenses/by/3.0/\r\n\r\nLettering:\r\nSorvane Sans\r\n\r\n"
      "― 音楽 / Music ―\r\nTimGM6mb\r\n");
  ASSERT_GT(pages.size(), 5u);
  EXPECT_EQ(pages.front().lines.front().text, QStringLiteral("Sorvane"));
  EXPECT_EQ(pages.front().holdTicks, CreditsRoll::kStaffTicks);
  EXPECT_EQ(pages.back().lines.size(), 1u);
  EXPECT_EQ(pages.back().lines.front().text, QStringLiteral("おしまい"));
  EXPECT_EQ(pages.back().holdTicks, CreditsRoll::kEndTicks);

  // The file's pages: each paragraph under its section's heading, the file's name line left out.
  std::vector<std::vector<std::pair<RollKind, QString>>> fromFile;
  // File pages are the ones held for kFileTicks; gap lines are dropped, so only visible lines are
  // compared.
  for (const CreditsPage& p : pages)
    if (p.holdTicks == CreditsRoll::kFileTicks) {
      fromFile.emplace_back();
      for (const RollLine& l : p.lines)
        if (l.kind != RollKind::Gap) fromFile.back().emplace_back(l.kind, l.text);
    }
  const QString art = QStringLiteral("― 絵 / Art ―");
  const std::vector<std::vector<std::pair<RollKind, QString>>> expected = {
      {{RollKind::Heading, art},
       {RollKind::Label, QStringLiteral("Silhouettes:")},
       {RollKind::Text, QStringLiteral("game-icons.net")},
       {RollKind::Link, QStringLiteral("https://creativecommons.org/licenses/by/3.0/")}},
      {{RollKind::Heading, art},
       {RollKind::Label, QStringLiteral("Lettering:")},
       {RollKind::Text, QStringLiteral("Sorvane Sans")}},
      {{RollKind::Heading, QStringLiteral("― 音楽 / Music ―")}, {RollKind::Text, QStringLiteral("TimGM6mb")}},
  };
  // The art heading repeats on each of its paragraphs' pages, and the first line of the text shows
  // on no file page.
  EXPECT_EQ(fromFile, expected);
}

// The 2x1 mask covers only part of the 3x2 picture: its blue sets alpha where it lies, and every
// pixel outside it is clear.
TEST(StoryPictures, MergeAlphaTakesTheMasksBlueAndLeavesWhatItDoesNotCoverClear) {
  QImage colour(3, 2, QImage::Format_RGB32);
  colour.fill(qRgb(200, 100, 50));
  QImage mask(2, 1, QImage::Format_RGB32);
  mask.setPixel(0, 0, qRgb(0, 0, 255));
  // Red and green at full still give alpha 0, since blue is 0 here.
  mask.setPixel(1, 0, qRgb(255, 255, 0));  // only the blue channel counts
  const QImage merged = mergeAlpha(colour, mask).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(merged.size(), colour.size());
  EXPECT_EQ(merged.pixel(0, 0), qRgba(200, 100, 50, 255));
  EXPECT_EQ(qAlpha(merged.pixel(1, 0)), 0);
  EXPECT_EQ(qAlpha(merged.pixel(2, 0)), 0) << "right of the mask";
  EXPECT_EQ(qAlpha(merged.pixel(0, 1)), 0) << "below the mask";
}

// Every face of every declared character is probed: a portrait must be loaded exactly when some
// line places it, and none stays after release().
TEST(StoryPictures, ASceneReadsTheFacesItPlacesAndNoOthers) {
  // Scene 15 declares five characters of up to six faces and places eight of them.
  const std::string dir = findGameDir();
  // The script comes from dat.qda in the game directory.
  const story::SceneScript scene = story::LoadSceneScript(dir + "dat.qda", 15, {});
  std::set<std::pair<int, int>> placed;
  for (const std::string& line : scene.script.lines)
    for (const story::Placement& p : story::ParseLine(line).placements) placed.insert({p.character, p.expression});
  ASSERT_FALSE(placed.empty());
  StoryPictures pictures(dir);
  pictures.openScene(scene.script);
  EXPECT_TRUE(pictures.problems().empty());
  int read = 0;
  for (int c : scene.script.header.characters)
    for (int e = 0; e < story::StoryCharacters()[std::size_t(c)].expressions; ++e) {
      const bool shown = placed.contains({c, e});
      EXPECT_EQ(!pictures.portrait(c, e).isNull(), shown) << "character " << c << " face " << e;
      read += shown;
    }
  EXPECT_GT(read, 1);
  pictures.release();
  // After release even a placed face comes back null.
  EXPECT_TRUE(pictures.portrait(placed.begin()->first, placed.begin()->second).isNull());
}

TEST(OutlinedText, ALineDrawsTheSameAfterManyOthersHaveComeAndGone) {
  // More lines than the kept pictures hold, so the first is made again.
  const OutlinedStyle style{storyFont(28), Qt::white, QColor(80, 80, 80), 2};
  auto draw = [&](const QString& text) {
    QImage page(760, 60, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::black);
    QPainter p(&page);
    drawOutlinedText(p, QPointF(4, 4), text, style);
    return page;
  };
  const QString first = QStringLiteral("一行目の長い台詞が、ここに書かれています。");
  const QImage before = draw(first);
  // 120 other lines crowd out the first one's picture, so it must be drawn again from nothing and
  // match.
  for (int i = 0; i < 120; ++i) draw(first + QString::number(i));
  EXPECT_EQ(draw(first), before);
  // Drawing after forgetOutlinedText must give the same pixels again.
  forgetOutlinedText();
  EXPECT_EQ(draw(first), before);
}

TEST(ReadPagesFile, KeepsWellFormedLinesAndPassesOverTheRest) {
  // Lines with two whole fields survive; "x 4", a single number, a negative count, an empty line
  // and three fields are passed over.
  const story::ReadPages pages = parseReadPages("100 3\r\n0 12\r\nx 4\r\n5\r\n7 -2\r\n\r\n15 40 9\r\n");
  EXPECT_EQ(pages, (story::ReadPages{{100, 3}, {0, 12}}));
  // Writing the kept pages and reading them back gives the same pages.
  EXPECT_EQ(parseReadPages(formatReadPages(pages)), pages);
}

}  // namespace
}  // namespace sorvane::testing
