/*
 * Builds the 800×600 window as a stack of four pages and sends every page switch, battle start and
 * close through it. The presenter switches pages by calling showPage(), and setPage() swaps in a
 * real page at the same index later. openBattle() sets the stage up right away but starts it from
 * the event loop. A close while the engine is running does not quit at once: it aborts the
 * presenter and lets the session quit when the unwinding reaches the top.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>

#include "app/battle_page.h"
#include "app/game_session.h"
#include "app/hint_timing.h"
#include "app/open_boxes.h"
#include "app/placeholder_page.h"
#include "app/story_page.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

MainWindow::MainWindow(GameSession& session, const BattleArt& art, WindowSettings& settings, QWidget* parent)
    : QWidget(parent), session_(session), settings_(settings) {
  setWindowTitle(QStringLiteral("Sorvane"));
  setFixedSize(800, 600);
  hints::install();
  pages_ = new QStackedWidget(this);
  pages_->setGeometry(0, 0, 800, 600);
  title_ = new PlaceholderPage(QStringLiteral("Sorvane"), style::text(sorvane::tr("タイトル画面は準備中です")));
  story_ = new StoryPage(nullptr, session_.sound(), session_.state().gameDir);
  preparation_ =
      new PlaceholderPage(style::text(sorvane::tr("戦闘準備")), style::text(sorvane::tr("準備画面は準備中です")));
  battle_ = new BattlePage(session_, art, nullptr);
  // The order of adding must match the Page values, because showPage() and page() turn a Page into
  // a stack index and back.
  for (QWidget* w : {static_cast<QWidget*>(title_), static_cast<QWidget*>(story_), static_cast<QWidget*>(preparation_),
                     static_cast<QWidget*>(battle_)})
    pages_->addWidget(w);

  // Until the preparation screen exists, it leads straight into the next battle.
  preparation_->setAction(style::text(sorvane::tr("次の戦闘へ")), [this] {
    // Each press moves on to a fresh seed, so a stage played again does not repeat the previous
    // rolls.
    const i32 stage = session_.state().storyStage;
    openBattle(stage, ++seed_);
  });
  title_->setAction(style::text(sorvane::tr("はじめから")), [this] {
    session_.newGame();
    openBattle(0, seed_);
  });

  WindowPresenter& presenter = session_.presenter();
  presenter.attach(battle_);
  presenter.onShowPage = [this](Page p) { showPage(p); };
  // run() calls this once an abort has unwound to the top, which is where a close during a battle
  // really ends the program.
  session_.onAborted = [] { QCoreApplication::quit(); };
  battle_->openSettings = [this](QPoint at) { settingsMenu(at); };
  applySettings();
  showPage(Page::Title);
}

MainWindow::~MainWindow() = default;

void MainWindow::applySettings() {
  WindowPresenter& presenter = session_.presenter();
  presenter.speed = settings_.speed;
  presenter.skipComputerAnimations = settings_.skipComputerAnimations;
  BoardMarks& marks = battle_->marks();
  marks.showSide = settings_.showSide;
  marks.showSpent = settings_.showSpent;
  marks.showHpSp = settings_.showHpSp;
  battle_->confirmEndPhase = settings_.confirmEndPhase;
  // The drawing setting (描写速度), not the animation speed: it tints the reach
  // lightly and leaves out the confirmation pictures.
  marks.fastDraw = session_.campaign().settings.fastDrawing;
  battle_->applyListSettings(session_.campaign().settings);
  battle_->refreshAll();
}

void MainWindow::settingsMenu(QPoint at) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setStyleSheet(
      QStringLiteral("QMenu { background: #262e3b; border: 1px solid #d8b45a; padding: 3px; }"
                     "QMenu::item { color: #e8e4d8; padding: 3px 14px 3px 24px; }"
                     "QMenu::item:selected { background: #46536a; }"
                     "QMenu::section { color: #d8b45a; padding: 3px 8px; }"));
  menu->setFont(style::font(13));
  // Each entry applies its setter and then applySettings(), so a change shows at once and is
  // written into the caller's WindowSettings, which the window holds by reference.
  auto choice = [&](QActionGroup* group, const QString& text, bool on, std::function<void()> set) {
    QAction* a = menu->addAction(text);
    a->setCheckable(true);
    a->setChecked(on);
    if (group) group->addAction(a);
    connect(a, &QAction::triggered, this, [this, set = std::move(set)] {
      set();
      applySettings();
    });
  };
  menu->addSection(style::text(sorvane::tr("演出の速さ")));
  // QActionGroup is exclusive by default, so exactly one of the three speeds stays checked.
  auto* speed = new QActionGroup(menu);
  const std::pair<AnimationSpeed, const char*> speeds[] = {
      {AnimationSpeed::Normal, N_("通常")}, {AnimationSpeed::Fast, N_("高速")}, {AnimationSpeed::Instant, N_("省略")}};
  for (const auto& [value, name] : speeds)
    choice(speed, style::text(sorvane::tr(name)), settings_.speed == value, [this, v = value] { settings_.speed = v; });
  choice(nullptr, style::text(sorvane::tr("敵フェイズの演出を省略")), settings_.skipComputerAnimations,
         [this] { settings_.skipComputerAnimations = !settings_.skipComputerAnimations; });
  choice(nullptr, style::text(sorvane::tr("行動できるユニットが残る時はターンエンドを確認")), settings_.confirmEndPhase,
         [this] { settings_.confirmEndPhase = !settings_.confirmEndPhase; });
  menu->addSection(style::text(sorvane::tr("戦場の表示")));
  choice(nullptr, style::text(sorvane::tr("敵味方を識別する")), settings_.showSide,
         [this] { settings_.showSide = !settings_.showSide; });
  choice(nullptr, style::text(sorvane::tr("行動済みを表示する")), settings_.showSpent,
         [this] { settings_.showSpent = !settings_.showSpent; });
  choice(nullptr, style::text(sorvane::tr("HP・SPを表示する")), settings_.showHpSp,
         [this] { settings_.showHpSp = !settings_.showHpSp; });
  // The menu opens above the point by its own height, so it grows upward from the button.
  menu->popup(at - QPoint(0, menu->sizeHint().height()));
}

void MainWindow::showPage(Page page) {
  pages_->setCurrentIndex(static_cast<int>(page));
  // The battlefield needs hints almost at once, while the other pages use the longer delay.
  hints::setDelay(page == Page::Battle ? hints::kBattleDelayMs : hints::kPagesDelayMs);
  if (page == Page::Battle) {
    battle_->refreshAll();
    battle_->setFocus();
  }
  if (onPageShown) onPageShown(page);
}

// Inserting at index i pushes the old page to i+1 before it is removed, so every index still
// matches its Page. The matching pointer is cleared because the widget is deleted later.
void MainWindow::setPage(Page which, QWidget* widget) {
  const int i = static_cast<int>(which);
  QWidget* old = pages_->widget(i);
  pages_->insertWidget(i, widget);
  pages_->removeWidget(old);
  if (old == title_) title_ = nullptr;
  if (old == story_) story_ = nullptr;
  if (old == preparation_) preparation_ = nullptr;
  old->deleteLater();
}

Page MainWindow::page() const { return static_cast<Page>(pages_->currentIndex()); }

void MainWindow::openBattle(i32 stage, std::uint32_t seed) {
  seed_ = seed;
  session_.setUpStage(stage, seed);
  battle_->centreOnMaster();
  showPage(Page::Battle);
  // The first phase plays its banners (and maybe the computer's phase) from the event loop.
  QTimer::singleShot(0, this, [this] {
    if (!session_.startBattle()) return;  // the window is closing
    battle_->refreshAll();
    if (onBattleStarted) onBattleStarted();
  });
}

void MainWindow::closeWithoutAsking() {
  quiet_ = true;
  closeOpenBoxes();
  close();  // inside a close already asking, that close goes on without its answer
}

// The close is postponed until the boxes' own event loops have returned.
void MainWindow::closeOverBoxes() {
  closeOpenBoxes();
  QTimer::singleShot(0, this, [this] { close(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close without asking may come while the question is open.
  if (!quiet_ && confirmClose && !confirmClose() && !quiet_) {
    event->ignore();
    return;
  }
  event->accept();
  // An accepted close during an engine call only aborts the presenter. The engine then unwinds to
  // GameSession::run(), and `onAborted` quits from there.
  if (session_.running()) {
    // The engine unwinds first; the program ends once it is back at the top.
    session_.presenter().abort();
    return;
  }
  QCoreApplication::quit();
}

}  // namespace sorvane
