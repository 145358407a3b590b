// The player's commands on the battlefield: the menu, picking a cell,
// confirming, stepping back, a refused pick, ending the phase.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

#include "app_fixture.h"
#include "view/battlefield_view.h"
#include "view/creature_list.h"
#include "view/map_painter.h"
#include "view/minimap_view.h"

namespace sorvane::testing {
namespace {

using CommandFlowTest = AppFixture;

// The first cell of the move reach that is not the unit's own.
std::pair<int, int> reachableCell(const Battle& b, int ux, int uy) {
  // Scans column by column and returns the first cell with a path that is neither the unit's own
  // cell nor occupied; {-1, -1} when there is none, which callers assert against.
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y)
      if (!b.s.reachPath[x][y].empty() && (x != ux || y != uy) && b.s.unitAt[x][y] < 0) return {x, y};
  return {-1, -1};
}

// Returns the first cell with no path; it may hold a unit.
std::pair<int, int> unreachableCell(const Battle& b) {
  for (int x = 0; x < kMapW; ++x)
    for (int y = 0; y < kMapH; ++y)
      if (b.s.reachPath[x][y].empty()) return {x, y};
  return {-1, -1};
}

// A press of `button` at `local` in w, with the pointer there, as the player gives it.
void press(QWidget* w, QPoint local, Qt::MouseButton button) {
  // The pointer is moved to the press point first, because the menu opens at QCursor::pos.
  const QPoint global = w->mapToGlobal(local);
  QCursor::setPos(global);
  QMouseEvent down(QEvent::MouseButtonPress, local, global, button, button, {});
  QApplication::sendEvent(w, &down);
  // The release carries no buttons still held, as a real release does.
  QMouseEvent up(QEvent::MouseButtonRelease, local, global, button, {}, {});
  QApplication::sendEvent(w, &up);
}

// Answers the next question no, as the player would.
class AnswerNo {
 public:
  // Every 20 ms, any modal dialog is rejected; the timer lives as long as the object, so a scope
  // limits the answering to the calls inside it.
  AnswerNo() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

TEST_F(CommandFlowTest, RightPressOnOwnUnitOpensItsMenuFromTheEngineQueries) {
  ASSERT_EQ(b().phaseTeam, 1);
  const auto [x, y] = cellOf(kPlayerMaster);
  flow().rightPress(x, y);
  // In these tests pickMode is 0 when idle, 1 while a cell is being chosen, 2 while a framed cell
  // waits for confirmation and 3 while a unit's menu is open.
  EXPECT_EQ(b().pickMode, 3);
  EXPECT_EQ(b().s.selUnit, kPlayerMaster);
  QMenu* menu = page().openMenu();
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (QAction* a : menu->actions()) captions << a->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("移動")));
  EXPECT_TRUE(captions.contains(QStringLiteral("技")));
  EXPECT_TRUE(captions.contains(QStringLiteral("召喚")));
  EXPECT_FALSE(captions.contains(QStringLiteral("帰還")));  // a master does not return
  // The first action, 移動, is enabled exactly when the engine says the master can move.
  EXPECT_EQ(menu->actions().first()->isEnabled(), b().canMove(kPlayerMaster));
}

TEST_F(CommandFlowTest, MovePickConfirmAndStepBack) {
  const auto [ux, uy] = cellOf(kPlayerMaster);
  flow().openUnitMenu(kPlayerMaster);
  flow().chooseMove();
  EXPECT_EQ(b().pickMode, 1);
  EXPECT_EQ(b().pickCommand, 1);

  const auto [tx, ty] = reachableCell(b(), ux, uy);
  ASSERT_GE(tx, 0);
  flow().leftPress(tx, ty);
  EXPECT_EQ(b().pickMode, 2);
  EXPECT_TRUE(page().marks().framed);
  EXPECT_EQ(page().marks().confirmation, "BFmi");

  // A right press on a framed cell steps back one stage only, and the reach is kept.
  flow().rightPress(tx, ty);  // back to choosing the destination, same reach
  EXPECT_EQ(b().pickMode, 1);
  EXPECT_EQ(b().pickCommand, 1);
  EXPECT_FALSE(b().s.reachPath[tx][ty].empty());

  flow().leftPress(tx, ty);
  // A second left press on the framed cell is the confirmation.
  flow().leftPress(tx, ty);  // confirm: the move runs
  EXPECT_EQ(b().pickMode, 0);
  EXPECT_EQ(cellOf(kPlayerMaster), std::make_pair(tx, ty));
  EXPECT_TRUE(session->commands().canUndo());
}

TEST_F(CommandFlowTest, RefusedPickChangesNothing) {
  flow().openUnitMenu(kPlayerMaster);
  flow().chooseMove();
  const auto [x, y] = unreachableCell(b());
  ASSERT_GE(x, 0);
  const std::uint64_t before = hash();
  flow().leftPress(x, y);
  EXPECT_EQ(b().pickMode, 1);
  EXPECT_FALSE(page().marks().framed);
  EXPECT_EQ(hash(), before);

  // A right press while choosing goes all the way back to idle, unlike a right press on a framed
  // cell.
  flow().rightPress(x, y);  // cancel: idle again
  EXPECT_EQ(b().pickMode, 0);
  EXPECT_EQ(b().pickCommand, 0);
}

TEST_F(CommandFlowTest, RightPressOnOpponentShowsItsThreatRings) {
  int enemy = -1;
  // The loop keeps overwriting enemy, so it ends up as the highest-numbered team 2 unit on the
  // field.
  for (int u = 0; u <= b().s.lastUnit; ++u)
    if (b().d.k[u].Team == 2 && b().d.k[u].State == OnField) enemy = u;
  ASSERT_GE(enemy, 0);
  const auto [x, y] = cellOf(enemy);
  flow().rightPress(x, y);
  EXPECT_EQ(b().pickMode, 1);
  EXPECT_EQ(b().pickCommand, 6);
  // Twenty wheel steps stop at index 15, so the index goes no higher than 15.
  for (int i = 0; i < 20; ++i) flow().wheel(true);
  EXPECT_EQ(page().marks().pickIndex, 15);
  flow().rightPress(x, y);
  EXPECT_EQ(b().pickMode, 0);
}

TEST_F(CommandFlowTest, EndPhaseLetsTheComputerPlayAndHandsThePhaseBack) {
  const i32 turn = b().turn;
  page().endPhase();
  EXPECT_EQ(b().busy, 0);
  // The computer's phase may decide the battle, so the turn and the phase are only checked while
  // it is still running.
  if (b().battleResult == Running) {
    EXPECT_EQ(b().phaseTeam, 1);
    EXPECT_EQ(b().turn, turn + 1);
  }
}

TEST_F(CommandFlowTest, EndPhaseAsksFirstOnlyWhileOwnUnitsCanStillAct) {
  // The fixture turns the question off; this test needs it on.
  page().confirmEndPhase = true;
  const i32 turn = b().turn;
  {
    AnswerNo no;
    page().endPhase();  // the master can still act: asked, and declined
  }
  EXPECT_EQ(b().turn, turn);
  EXPECT_EQ(b().phaseTeam, 1);

  // Every count of team 1 is set to zero, so none of its units can act.
  for (int u = 0; u <= b().s.lastUnit; ++u)
    if (b().d.k[u].Team == 1) b().d.k[u].MoveN = b().d.k[u].SkillN = b().d.k[u].SummonN = b().d.k[u].SpecialN = 0;
  {
    // If a question did come, it would be declined and the turn would stay the same, so turn + 1
    // shows that nothing was asked.
    AnswerNo no;  // a question now would be declined and keep the phase
    page().endPhase();
  }
  if (b().battleResult == Running) {
    EXPECT_EQ(b().turn, turn + 1);
  }
}

TEST_F(CommandFlowTest, UndoRestoresTheExactPosition) {
  const std::uint64_t before = hash();
  const auto [ux, uy] = cellOf(kPlayerMaster);
  flow().openUnitMenu(kPlayerMaster);
  flow().chooseMove();
  const auto [tx, ty] = reachableCell(b(), ux, uy);
  ASSERT_GE(tx, 0);
  flow().leftPress(tx, ty);
  flow().leftPress(tx, ty);
  ASSERT_NE(hash(), before);
  // One undo restores the position hash exactly, and it leaves nothing more to undo.
  page().undo();
  EXPECT_EQ(hash(), before);
  EXPECT_FALSE(session->commands().canUndo());
}

TEST_F(CommandFlowTest, TheReachStaysDarkenedWhileAPickWaitsForConfirmation) {
  const struct {
    const char* command;
    std::function<void(CommandFlow&)> choose;
  } cases[] = {
      {"move", [](CommandFlow& f) { f.chooseMove(); }},
      {"summon", [](CommandFlow& f) { f.chooseCreature(1); }},
  };
  const auto [ux, uy] = cellOf(kPlayerMaster);
  for (const auto& c : cases) {
    flow().openUnitMenu(kPlayerMaster);
    c.choose(flow());
    ASSERT_EQ(b().pickMode, 1) << c.command;
    const auto [dx, dy] = unreachableCell(b());
    const auto [tx, ty] = reachableCell(b(), ux, uy);
    ASSERT_GE(tx, 0) << c.command;
    // dx and dy are copied in through init-captures because C++17 lambdas cannot capture
    // structured bindings; the pixel is sampled 30 px inside a cell outside the reach.
    auto shade = [&, dx = dx, dy = dy] {
      return page().battlefield().picture().pixel(dx * kCell + 30, dy * kCell + 30);
    };
    const QRgb choosing = shade();

    flow().leftPress(tx, ty);
    ASSERT_EQ(b().pickMode, 2) << c.command;
    EXPECT_TRUE(page().marks().framed) << c.command;
    EXPECT_EQ(shade(), choosing) << c.command << ": the reach is gone once the cell is framed";

    flow().cancel();
    // Once cancelled, that cell is no longer darkened, so its colour changes from the one seen
    // while choosing.
    EXPECT_NE(shade(), choosing) << c.command << ": idle, nothing is darkened";
  }
}

TEST_F(CommandFlowTest, EachOrderPlaysOneConfirmationSound) {
  auto confirmations = [&] { return std::count(sounds->effects.begin(), sounds->effects.end(), Sound::Confirm); };
  const auto [ux, uy] = cellOf(kPlayerMaster);
  flow().openUnitMenu(kPlayerMaster);
  flow().chooseMove();
  const auto [tx, ty] = reachableCell(b(), ux, uy);
  flow().leftPress(tx, ty);
  // Cleared after the framing press, so only the confirming press is counted.
  sounds->effects.clear();
  flow().leftPress(tx, ty);  // confirmed: the move runs
  ASSERT_EQ(cellOf(kPlayerMaster), std::make_pair(tx, ty));
  EXPECT_EQ(confirmations(), 1) << "move";

  {
    AnswerNo no;
    sounds->effects.clear();
    // Declined by AnswerNo, so the battle goes on.
    page().surrender();  // asked first: the question's own sounds, no confirmation
    EXPECT_EQ(b().battleResult, Running);
    EXPECT_EQ(confirmations(), 0) << "surrender asked and declined";
  }

  sounds->effects.clear();
  // The fixture turns the question off, so the phase ends at once with one confirmation.
  page().endPhase();
  EXPECT_EQ(confirmations(), 1) << "end of the phase";
}

TEST_F(CommandFlowTest, AClickOpensTheMenuAtThePointerWithItsRightEdgeThere) {
  const auto [mx, my] = cellOf(kPlayerMaster);
  BattlefieldView& field = page().battlefield();
  field.setScrollPos(BattlefieldView::scrollTarget(mx, my));
  page().viewMoved();
  const struct {
    const char* where;
    QWidget* widget;
    QPoint at;
  } cases[] = {
      {"field", &field, QPoint(mx * kCell + 40, my * kCell + 20) - field.scrollPos()},
      {"creature list", &page().creatureList(), QPoint(30, 30)},
      {"minimap", &page().minimap(), QPoint(mx * 9 + 4, my * 9 + 4)},
  };
  for (const auto& c : cases) {
    press(c.widget, c.at, Qt::RightButton);
    ASSERT_EQ(b().pickMode, 3) << c.where;
    QMenu* menu = page().openMenu();
    ASSERT_NE(menu, nullptr) << c.where;
    EXPECT_TRUE(menu->isVisible()) << c.where;
    // The minimap takes the pointer to the unit in the view first.
    if (c.widget == &page().minimap()) {
      EXPECT_TRUE(QRect(field.mapToGlobal(QPoint(mx * kCell, my * kCell) - field.scrollPos()), QSize(kCell, kCell))
                      .contains(QCursor::pos()));
    }
    // QRect::topRight is one pixel left of the right edge, so +1 is the edge itself, which must
    // lie under the pointer.
    EXPECT_EQ(menu->geometry().topRight() + QPoint(1, 0), QCursor::pos()) << c.where;
    menu->hide();
    // Tells the flow that the menu closed, so the next case starts from idle.
    flow().menuClosed();
  }
}

TEST_F(CommandFlowTest, TheWheelScrollsTheFieldOnlyInThePlayersPhase) {
  BattlefieldView& field = page().battlefield();
  auto turnDown = [&] {
    const QPoint at(300, 240);
    // An angle delta of -120 is one notch downwards.
    QWheelEvent turn(QPointF(at), QPointF(field.mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&field, &turn);
  };
  field.setScrollPos({0, 0});
  b().phaseTeam = 2;
  turnDown();
  EXPECT_EQ(field.scrollPos(), QPoint(0, 0)) << "the computer's phase";
  b().phaseTeam = 1;
  turnDown();
  // One notch scrolls the field 90 px down.
  EXPECT_EQ(field.scrollPos(), QPoint(0, 90)) << "the player's phase";
}

TEST_F(CommandFlowTest, PhaseButtonsOpenAsSoonAsThePlayersPhaseBegins) {
  session->setUpStage(0, 2);
  // The new stage's battle is started through session->run, and the buttons must already be
  // enabled when it returns.
  ASSERT_TRUE(session->run([&] { b().startBattle(1); }));  // as the preparation page starts one
  ASSERT_EQ(b().phaseTeam, 1);
  for (const QString& name : {QStringLiteral("ターンエンド"), QStringLiteral("降参")}) {
    QPushButton* button = nullptr;
    for (QPushButton* bt : page().findChildren<QPushButton*>())
      if (bt->text() == name) button = bt;
    ASSERT_NE(button, nullptr) << name.toStdString();
    EXPECT_TRUE(button->isEnabled()) << name.toStdString();
  }
}

TEST_F(CommandFlowTest, TheViewComesBackToTheUnitThatActedAfterAKillFarAway) {
  // An enemy creature with 1 HP stands next to the player's master; its own
  // master, far off, regains SP when it falls.
  Tsyori& s = b().s;
  Tdeta& d = b().d;
  const auto [mx, my] = cellOf(kPlayerMaster);
  const auto [ex, ey] = cellOf(kSideSize);
  // At least 9 columns apart, so the kill also has an effect far from the master.
  ASSERT_GE(std::abs(ex - mx), 9) << "the enemy master starts far away";
  const int creature = kSideSize + 1, tx = mx + 1, ty = my;
  ASSERT_LT(s.unitAt[tx][ty], 0);
  s.SetK(creature, 25, 10);
  d.k[creature].State = OnField;
  d.k[creature].HP = 1;
  // Evasion is zeroed and HitB is raised, so the blow lands on the 1-HP creature.
  d.k[creature].EvaB = d.k[creature].EvaP = 0;
  s.unitAt[tx][ty] = creature;
  d.k[kSideSize].SP = 1;
  Tkst& me = d.k[kPlayerMaster];
  me.W[0] = 1;  // a blow at the next cell
  me.HitB = 1000;
  me.SP = me.SPMax;
  b().setHosei();

  page().battlefield().setScrollPos(BattlefieldView::scrollTarget(mx, my));
  flow().openUnitMenu(kPlayerMaster);
  flow().chooseSkill(0);
  flow().leftPress(tx, ty);
  ASSERT_EQ(b().pickMode, 2);
  flow().leftPress(tx, ty);
  ASSERT_EQ(d.k[creature].State, Dead);
  // Checks that after the kill the view shows the master's cell comfortably again.
  EXPECT_TRUE(page().battlefield().comfortablyVisible(mx, my));
}

}  // namespace
}  // namespace sorvane::testing
