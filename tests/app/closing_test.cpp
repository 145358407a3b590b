// Closing the game from anywhere: progress not saved since the last save or
// load makes the close ask; a close request over an open box closes the box
// and then the game; SIGTERM and SIGINT close as the close box does but ask
// nothing, the order in progress put back; and the X events that mean "close"
// and "destroyed" are told from the others.
#include <xcb/xcb.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <csignal>
#include <functional>

#include "ai/auto_battle.h"
#include "app/battle_page.h"
#include "app/circle_board.h"
#include "app/preparation_page.h"
#include "app/quit_signals.h"
#include "app/x11_close_watch.h"
#include "campaign/preparation.h"
#include "shell_fixture.h"

namespace sorvane::testing {
namespace {

// The text of the close question; each test checks whether the keeper recorded it among the texts
// of the boxes that opened.
const QString kUnsavedQuestion = QStringLiteral("セーブしていない進行があります");

// SetUp shows the window, starts a new game and saves it to slot 0, so every test begins with
// nothing unsaved and with a save that loadFrom(0) can go back to.
class Closing : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    window->show();
    shell->newGame(0, 0);
    shell->saveTo(0);
    ASSERT_FALSE(shell->unsaved());
    // The boxes of the new game and the save are forgotten, so keeper.saw only sees what the test
    // itself opens.
    keeper.texts.clear();
  }
  PreparationPage& prep() { return shell->preparation(); }
  Tdeta& d() { return *s().D; }
  // Only a key press is sent, with no release.
  static void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &down);
  }
  // Asks to learn the master's first unlearned skill (Enter on its row).
  void learnASkill() {
    // The master's creature entry is found through the type of unit 0.
    const Tcst& master = d().creatures[std::size_t(d().k[0].Type)];
    // A row counts as unlearned when its SkL flag is clear; rows whose Sk entry is 0 hold no skill
    // and are skipped.
    for (std::size_t row = 0; row < master.SkL.size(); ++row)
      if (!master.SkL[row] && master.Sk[row] != 0) {
        prep().skillList()->setCurrentRow(int(row));
        press(prep().skillList(), Qt::Key_Return);
        return;
      }
    // FAIL records the failure and returns from this void helper, so the calling test goes on.
    FAIL() << "the master knows every skill";
  }
  // Runs `act` from inside the next box that opens, while the keeper holds it open.
  void whenABoxOpens(std::function<void()> act) {
    // Holding makes the keeper leave the next box open, so that act can run while that box is
    // still on screen.
    keeper.holding = true;
    poll_.setInterval(5);
    // poll_ is reused from one call to the next, so earlier connections are dropped first;
    // otherwise an earlier act would run again with this one.
    QObject::disconnect(&poll_, nullptr, nullptr, nullptr);
    QObject::connect(&poll_, &QTimer::timeout, [this, act] {
      if (!keeper.held()) return;
      // The timer stops before act runs, so act runs once even if a later box is held too.
      poll_.stop();
      act();
    });
    poll_.start();
  }
  // Lets the window run until it has closed (or a generous while has passed).
  void untilClosed() {
    // Settles at most 200 times for 10 ms, about two seconds in all, and stops as soon as the
    // window is hidden.
    for (int i = 0; i < 200 && window->isVisible(); ++i) settle(10);
  }

 private:
  QTimer poll_;
};

TEST_F(Closing, AnyChangeSinceTheLastSaveOrLoadMakesTheCloseAsk) {
  // The save made in SetUp leaves nothing to lose, so close() returns true without a question, and
  // the window is shown again for the cases.
  EXPECT_TRUE(window->close()) << "nothing to lose: the game closes at once";
  EXPECT_FALSE(keeper.saw(kUnsavedQuestion));
  window->show();

  // The price is read once, before any case changes BP or the creature table.
  const i32 price = prep::acquirePrice(d().creatures[2]);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"learning a skill",
       [&] {
         // The refusal test below gets a refusal box with BP 0; here BP is 500.
         session->campaign().BP = 500;
         learnASkill();
       }},
      {"buying a creature",
       [&] {
         // Creature 2 is marked defeated and BP is set to exactly its price; the list is then
         // refreshed so it has a row whose UserRole data is 2.
         d().defeated[2] = 1;
         session->campaign().BP = price;
         prep().refreshAll();
         for (int row = 0; row < prep().creatureList()->count(); ++row)
           if (prep().creatureList()->item(row)->data(Qt::UserRole).toInt() == 2)
             prep().creatureList()->setCurrentRow(row);
         press(prep().creatureList(), Qt::Key_Return, Qt::ShiftModifier);
       }},
      {"emptying a circle",
       [&] {
         // Each key goes straight to the board widget.
         press(&prep().board(), Qt::Key_Up);  // circle 1
         press(&prep().board(), Qt::Key_Delete);
       }},
      {"the summoning method", [&] { prep().methodBox()->setCurrentIndex(1); }},
      {"a battle", [&] { prep().button(QStringLiteral("進む"))->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading over the previous case's unsaved change may ask its own question, which is answered
    // yes so the load goes ahead.
    keeper.answerYes = true;
    shell->loadFrom(0);
    ASSERT_FALSE(shell->unsaved());
    c.change();
    // The close question is declined from here on, so close() must return false and leave the
    // window visible.
    keeper.answerYes = false;
    keeper.texts.clear();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(keeper.saw(kUnsavedQuestion));
    EXPECT_TRUE(window->isVisible());
  }
}

TEST_F(Closing, ACloseRequestOverAnOpenBoxClosesTheBoxThenTheGameAsks) {
  struct Case {
    const char* what;
    QString box;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"a refusal", QStringLiteral("BPが足りません。"),
       [&] {
         session->campaign().BP = 0;
         learnASkill();
       }},
      {"the question of 進む", QStringLiteral("次のステージに進みます。"),
       [&] { prep().button(QStringLiteral("進む"))->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->show();
    // Toggling between 0 and 1 makes a real change on every pass; setting a fixed index would be
    // no change once the first pass had already set it.
    prep().methodBox()->setCurrentIndex(prep().methodBox()->currentIndex() == 0 ? 1 : 0);  // progress to lose
    keeper.texts.clear();
    whenABoxOpens([&] {
      // Releasing the hold lets the keeper answer the close question that follows the box.
      keeper.holding = false;  // the question that follows is answered
      window->closeOverBoxes();
    });
    // open() blocks in the modal box until the poll's act closes it.
    c.open();
    untilClosed();
    EXPECT_TRUE(keeper.saw(c.box));
    EXPECT_TRUE(keeper.saw(kUnsavedQuestion));
    EXPECT_FALSE(window->isVisible());
    // The page is still Preparation, so the 進む question did not start the battle when it closed.
    EXPECT_EQ(window->page(), Page::Preparation) << "the box closed as with キャンセル";
  }
}

TEST_F(Closing, ASignalClosesAnOpenBoxAndTheGameWithoutAsking) {
  QuitSignals quitSignals;
  quitSignals.onSignal = [&] { window->closeWithoutAsking(); };
  prep().methodBox()->setCurrentIndex(1);  // progress to lose
  ASSERT_TRUE(shell->unsaved());
  // SIGTERM is raised while the refusal box is held open.
  whenABoxOpens([] { std::raise(SIGTERM); });
  session->campaign().BP = 0;
  learnASkill();
  untilClosed();
  EXPECT_TRUE(keeper.saw(QStringLiteral("BPが足りません。")));
  // The progress is unsaved, yet closeWithoutAsking never asks about it.
  EXPECT_FALSE(keeper.saw(kUnsavedQuestion));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Closing, ASignalDuringTheComputersPhasePutsTheOrderBackAndEndsTheGame) {
  QuitSignals quitSignals;
  quitSignals.onSignal = [&] { window->closeWithoutAsking(); };
  prep().button(QStringLiteral("進む"))->click();
  ASSERT_EQ(window->page(), Page::Battle);
  Battle& b = session->battle();
  // The position before the phase ends; after the signal it must be the same, with the computer's
  // order put back.
  const std::uint64_t before = positionHash(b, 0);
  // The signal comes once the computer's phase is under way (its waits let the window run).
  bool raised = false;
  QTimer watch;
  // An interval of 0 checks on every pass of the event loop, so the signal comes during the first
  // wait of the computer's phase that runs the loop.
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // The signal is raised once, and only while team 2 has the phase and the battle is busy.
    if (raised || b.phaseTeam != 2 || b.busy == 0) return;
    raised = true;
    std::raise(SIGINT);
  });
  watch.start();
  keeper.texts.clear();
  window->battlePage().refreshAll();
  // endPhase returns only after the signal has closed the window.
  window->battlePage().endPhase();
  ASSERT_TRUE(raised) << "the computer's phase never ran";
  EXPECT_FALSE(session->running());
  EXPECT_EQ(b.busy, 0);
  EXPECT_EQ(b.s.simulating, 0);
  EXPECT_EQ(positionHash(b, 0), before);
  EXPECT_FALSE(keeper.saw(kUnsavedQuestion));
  EXPECT_FALSE(window->isVisible());
}

TEST(X11CloseWatch, TellsACloseRequestAndADestroyedWindowFromOtherEvents) {
  // Two arbitrary window ids: the one being watched and another one.
  constexpr std::uint32_t kWindow = 0x2a00007, kOther = 0x2a00099;
  const CloseAtoms atoms{301, 302};
  constexpr std::uint32_t kPing = 303;
  // Builds a client message in 32-bit format whose type is the given atom and whose first data
  // word is the protocol.
  auto message = [&](std::uint8_t type, std::uint32_t window, std::uint32_t atom, std::uint32_t protocol) {
    xcb_client_message_event_t m{};
    m.response_type = type;
    m.format = 32;
    m.window = window;
    m.type = atom;
    m.data.data32[0] = protocol;
    return m;
  };
  auto destroyed = [](std::uint32_t window) {
    xcb_destroy_notify_event_t e{};
    e.response_type = XCB_DESTROY_NOTIFY;
    e.event = window;
    e.window = window;
    return e;
  };
  struct Case {
    const char* what;
    xcb_client_message_event_t event;
    WindowEvent means;
  };
  const Case messages[] = {
      {"the window manager's close", message(XCB_CLIENT_MESSAGE, kWindow, atoms.protocols, atoms.deleteWindow),
       WindowEvent::CloseRequest},
      {"sent by another client", message(XCB_CLIENT_MESSAGE | 0x80, kWindow, atoms.protocols, atoms.deleteWindow),
       WindowEvent::CloseRequest},
      {"a ping", message(XCB_CLIENT_MESSAGE, kWindow, atoms.protocols, kPing), WindowEvent::Other},
      {"to another window", message(XCB_CLIENT_MESSAGE, kOther, atoms.protocols, atoms.deleteWindow),
       WindowEvent::Other},
      {"another message", message(XCB_CLIENT_MESSAGE, kWindow, kPing, atoms.deleteWindow), WindowEvent::Other},
  };
  for (const Case& c : messages) EXPECT_EQ(classify(&c.event, kWindow, atoms), c.means) << c.what;
  const xcb_destroy_notify_event_t mine = destroyed(kWindow), other = destroyed(kOther);
  EXPECT_EQ(classify(&mine, kWindow, atoms), WindowEvent::Destroyed);
  EXPECT_EQ(classify(&other, kWindow, atoms), WindowEvent::Other);
  // A destroy notice for the watched window is recognised even with default CloseAtoms.
  EXPECT_EQ(classify(&mine, kWindow, CloseAtoms{}), WindowEvent::Destroyed) << "no atoms needed to see it gone";
}

}  // namespace
}  // namespace sorvane::testing
