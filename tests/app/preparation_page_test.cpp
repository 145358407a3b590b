// The preparation page under the mouse, and its hints: the large picture and
// the selected circle, the creature list's element after a new game, a load
// and the extra stages' set-up, and when hints come, how long they stay and
// which parts of the page have them.
#include "app/preparation_page.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <vector>

#include "app/battle_page.h"
#include "app/circle_board.h"
#include "app/hint_timing.h"
#include "app/title_page.h"
#include "shell_fixture.h"

namespace sorvane::testing {
namespace {

constexpr int kCancelSound = 8;

class PreparationPageTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    window->show();
    shell->newGame(0, 0);  // 25 in circle 1, 92 in circle 2
    ASSERT_EQ(window->page(), Page::Preparation);
  }
  PreparationPage& prep() { return shell->preparation(); }
  Tdeta& d() { return *s().D; }
  void click(QPoint at) {
    QMouseEvent down(QEvent::MouseButtonPress, at, prep().board().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&prep().board(), &down);
  }
  static void press(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
  }
  // The hint shown for the point `at` of `w`, as the pointer resting there asks for it.
  static QString hintAt(QWidget* w, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
  }
};

TEST_F(PreparationPageTest, TheLargePictureClosesByClickLettingTheCircleGoAndByKeysKeepingIt) {
  struct Case {
    const char* what;
    std::function<void()> close;
    int selectedAfter;
    bool cancelSound;
  };
  const Case cases[] = {
      // clang-format off
      {"a click on it", [&] { click({20, 20}); }, 0, true},
      // clang-format on
      {"Esc", [&] { press(&prep(), Qt::Key_Escape); }, 1, false},
      {"Enter on the board", [&] { press(&prep().board(), Qt::Key_Return); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    click(CircleBoard::centre(1));
    click(CircleBoard::centre(1));  // the second click shows the large picture
    ASSERT_TRUE(prep().board().pictureShown());
    ASSERT_EQ(prep().shownEntry(), d().k[1].Type);
    heard.clear();
    c.close();
    EXPECT_FALSE(prep().board().pictureShown());
    EXPECT_EQ(prep().selectedSlot(), c.selectedAfter);
    EXPECT_EQ(prep().shownEntry(), d().k[c.selectedAfter].Type);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), kCancelSound), c.cancelSound ? 1 : 0);
    press(&prep(), Qt::Key_Escape);  // the next case starts with nothing selected
  }
}

// The master's circle, pressed while it is the one selected, shows the master's large
// picture: the character's face in the clothes of the job it has now.
TEST_F(PreparationPageTest, TheMastersLargePictureShowsItInItsJobsClothes) {
  std::vector<QImage> shown;
  for (const int job : {0, 4}) {
    shell->newGame(job, 0);
    ASSERT_EQ(prep().selectedSlot(), 0);
    click(CircleBoard::centre(0));
    ASSERT_TRUE(prep().board().pictureShown()) << job;
    shown.push_back(prep().board().picture());
    press(&prep(), Qt::Key_Escape);
  }
  EXPECT_NE(shown[0], shown[1]);
  click(CircleBoard::centre(1));  // another circle: selected, no picture yet
  EXPECT_FALSE(prep().board().pictureShown());
}

TEST_F(PreparationPageTest, TheCreatureListShowsEveryElementAgainAfterANewGameALoadAndTheExtraStages) {
  shell->saveTo(1);
  QListWidget* list = prep().creatureList();
  const int allRows = list->count();
  struct Case {
    const char* what;
    std::function<void()> then;
  };
  const Case cases[] = {
      {"a new game", [&] { shell->newGame(0, 0); }},
      {"a load", [&] { shell->loadFrom(1); }},
      {"the extra stages",
       [&] {
         d().jobOpen[0] = 1;  // a job has cleared the campaign
         shell->title().onExtra();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    press(list, Qt::Key_Right);  // 全 → 無
    ASSERT_LT(list->count(), allRows);
    c.then();
    EXPECT_EQ(list->count(), allRows);
  }
}

TEST_F(PreparationPageTest, AnotherElementShowsItsListFromTheTop) {
  QListWidget* list = prep().creatureList();
  list->doItemsLayout();
  list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
  ASSERT_GT(list->verticalScrollBar()->value(), 0);
  press(list, Qt::Key_Left);  // 全 → 水
  EXPECT_EQ(list->verticalScrollBar()->value(), 0);
  // A refresh of the same element leaves the view where it was.
  list->doItemsLayout();
  list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
  const int scrolled = list->verticalScrollBar()->value();
  prep().refreshAll();
  EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
}

TEST_F(PreparationPageTest, HintsComeAfterASecondHereAndAtOnceInBattleAndStayHalfAMinute) {
  QLabel* level = nullptr;
  for (QLabel* l : prep().findChildren<QLabel*>())
    if (l->toolTip() == QStringLiteral("キャラのレベル")) level = l;
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, level), hints::kPagesDelayMs);
  EXPECT_EQ(hintAt(level, {5, 5}), QStringLiteral("キャラのレベル"));
  EXPECT_EQ(level->toolTipDuration(), hints::kShownMs);

  prep().button(QStringLiteral("進む"))->click();
  ASSERT_EQ(window->page(), Page::Battle);
  QWidget& field = window->battlePage();
  EXPECT_EQ(field.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &field), hints::kBattleDelayMs);
}

TEST_F(PreparationPageTest, TheSkillColumnsAndTheCirclesHaveTheirHints) {
  prep().skillList()->setCurrentRow(0);
  for (const char* hint : {"技の名前", "技の属性\n技と使用するキャラの属性が違えば、技の攻撃値が下がる",
                           "技の攻撃値\n与えるダメージに影響", "技の命中率", "技のクリティカル率", "技の射程距離",
                           "技の効果範囲", "技を使用する際に消費するSP"}) {
    SCOPED_TRACE(hint);
    const QLabel* column = nullptr;
    for (const QLabel* l : prep().findChildren<QLabel*>())
      if (l->toolTip() == QString::fromUtf8(hint)) column = l;
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->isVisible());
    EXPECT_FALSE(column->text().isEmpty());
  }
  CircleBoard& board = prep().board();
  EXPECT_EQ(hintAt(&board, CircleBoard::centre(4)), QStringLiteral("左クリックで選択\n右クリックでクリーチャーを外す"));
  EXPECT_EQ(hintAt(&board, {4, 4}), QStringLiteral("魔法円を選択すると、右のリストからクリーチャーをセットできます"));
}

}  // namespace
}  // namespace sorvane::testing
