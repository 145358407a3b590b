/*
 * Drives one story scene or the credits roll on a fixed 800×600 page, turning mouse, wheel and key
 * input into calls on a StoryPlayer and painting the frame it returns. Every input or timer step
 * ends in sync or frameTick, which copy the player's frame, repaint, start or stop the frame
 * timer, and finish the scene once the player has ended. Finishing tears the scene down before
 * calling the stored callback, so that callback may start the next scene or the credits. The pages
 * read are shared with the player by pointer and written to their file only when their count has
 * grown.
 */
#include "app/story_page.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/credits_roll.h"
#include "app/game_dialog.h"
#include "app/outlined_text.h"
#include "app/read_pages_file.h"
#include "data/game_dir.h"
#include "story/scene_numbers.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {
namespace {

// Wheels that report finer deltas add up in wheelRest_ until a whole step is reached.
constexpr int kWheelStep = 120;  // one notch of an ordinary wheel
constexpr char kCreditsBackdrop[] = "haikei13.png";

// What follows a scene at its place in the story, for a scene that cannot be read.
story::FollowUp followUpOfPlace(int scene) {
  // The first entry for the scene wins; a scene not listed gets None.
  for (const story::scenes::SceneUse& use : story::scenes::AllScenes())
    if (use.scene == scene) return use.followUp;
  return story::FollowUp::None;
}

// A file that cannot be opened gives an empty string, so the credits then start with no pages
// text.
std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

QPushButton* makeLabel(const QString& caption, QWidget* parent) {
  auto* label = new QPushButton(caption, parent);
  // Clicking a label leaves keyboard focus on the page, so Ctrl and Escape keep arriving there and
  // no focus-out drops a held Ctrl.
  label->setFocusPolicy(Qt::NoFocus);
  label->setCursor(Qt::PointingHandCursor);
  label->setFont(style::font(14, true));
  label->setStyleSheet(QStringLiteral(
      "QPushButton { color: #e8e4d8; background: rgba(20, 24, 32, 110); border: 1px solid rgba(216, 180, 90, 150);"
      " border-radius: 4px; padding: 1px 8px; }"
      "QPushButton:hover { color: #ffffff; background: rgba(216, 180, 90, 120); border-color: #d8b45a; }"
      "QPushButton:pressed { background: rgba(216, 180, 90, 180); }"));
  return label;
}

}  // namespace

// Members are initialised in their declared order, so gameDir_ is set before pictures_ reads it
// and pictures_ before painter_.
StoryPage::StoryPage(QWidget* parent, SoundOutput& sound, std::string gameDir)
    : QWidget(parent),
      gameDir_(gameDir.empty() ? findGameDir() : std::move(gameDir)),
      sound_(sound),
      storySound_(sound),
      pictures_(gameDir_),
      painter_(pictures_),
      readFile_(defaultReadPagesFile()),
      frameTimer_(new QTimer(this)),
      ctrlTimer_(new QTimer(this)),
      creditsTimer_(new QTimer(this)) {
  setFixedSize(800, 600);
  setFocusPolicy(Qt::StrongFocus);
  // Qt skips clearing the background before each paint, so every paint must cover the whole page.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frame_.blank = true;
  pictures_.setFrameColour(0);
  read_ = loadReadPages(readFile_);
  // keepReadPages compares against this count, so the file is rewritten only after new pages are
  // added.
  readSaved_ = read_.size();

  frameTimer_->setInterval(story::StoryPlayer::kTickMs);
  frameTimer_->setTimerType(Qt::PreciseTimer);
  connect(frameTimer_, &QTimer::timeout, this, &StoryPage::frameTick);
  ctrlTimer_->setInterval(story::StoryPlayer::kCtrlMs);
  connect(ctrlTimer_, &QTimer::timeout, this, &StoryPage::ctrlTick);
  creditsTimer_->setInterval(CreditsRoll::kTickMs);
  creditsTimer_->setTimerType(Qt::PreciseTimer);
  connect(creditsTimer_, &QTimer::timeout, this, &StoryPage::creditsTick);

  // In the message window's upper right corner, clear of the speaker's name.
  configLabel_ = makeLabel(style::text(sorvane::tr("コンフィグ")), this);
  configLabel_->setGeometry(604, 392, 88, 26);
  skipLabel_ = makeLabel(style::text(sorvane::tr("スキップ")), this);
  skipLabel_->setGeometry(698, 392, 76, 26);
  connect(configLabel_, &QPushButton::clicked, this, &StoryPage::settingsClicked);
  connect(skipLabel_, &QPushButton::clicked, this, &StoryPage::askSkip);
  // The labels stay hidden until a scene plays.
  showLabels(false);
}

StoryPage::~StoryPage() {
  // stopScene already saves the read pages when a scene is open; the second call writes only if
  // pages were added without a scene.
  stopScene();  // a scene still open takes its looping effect along
  keepReadPages();
}

// --- Scenes --------------------------------------------------------------------------

void StoryPage::playScene(int scene, std::function<void(story::FollowUp)> done) {
  playScene(scene, story::ScenePlayer{}, std::move(done));
}

void StoryPage::playScene(int scene, story::ScenePlayer who, std::function<void(story::FollowUp)> done) {
  // A scene or credits still running are dropped without their callbacks being called.
  stopScene();
  if (roll_) {
    creditsTimer_->stop();
    roll_.reset();
    creditsDone_ = nullptr;
  }
  story::SceneScript loaded;
  try {
    loaded = story::LoadSceneScript(gameDir_ + "dat.qda", scene, who);
  } catch (const std::exception& e) {
    frame_ = {};
    frame_.blank = true;
    update();
    // The message is modal, so done runs only after it is closed.
    ask(QString::fromUtf8(e.what()), false);
    if (done) done(followUpOfPlace(scene));
    return;
  }
  pictures_.openScene(loaded.script);
  sceneDone_ = std::move(done);
  // The player keeps a pointer to read_, which outlives it: player_ is reset in stopScene before
  // the page is destroyed.
  player_ = std::make_unique<story::StoryPlayer>(loaded.entry.readKey, std::move(loaded.script), storySound_, settings_,
                                                 &read_);
  player_->start();
  // Leftover scroll from an earlier scene must not count as a step in this one.
  wheelRest_ = 0;
  showLabels(true);
  setFocus();
  sync();
}

void StoryPage::stopScene() {
  // Ctrl is released before the player goes, so the player is told while it still exists.
  frameTimer_->stop();
  setCtrl(false);
  if (!player_) return;
  keepReadPages();
  if (!player_->ended()) storySound_.stopEffect(2, false);  // a looping effect ends with its scene
  player_.reset();
  sceneDone_ = nullptr;
  pictures_.release();
}

void StoryPage::sync() {
  // Starts the frame timer only when the player ticks, no dialog is open and the timer is not
  // already running, so a running interval is not restarted.
  if (!player_) return;
  frame_ = player_->frame();
  update();
  if (player_->ended()) {
    finishScene();
    return;
  }
  if (player_->ticking() && !asking_ && !frameTimer_->isActive()) frameTimer_->start();
}

void StoryPage::frameTick() {
  // A dialog open in a nested event loop stops the timer; sync starts it again afterwards.
  if (!player_ || asking_) {
    frameTimer_->stop();
    return;
  }
  frame_ = player_->tick();
  update();
  if (player_->ended()) {
    finishScene();
    return;
  }
  // The player is waiting for input, so nothing needs a tick until sync sees it ticking again.
  if (!player_->ticking()) frameTimer_->stop();
}

void StoryPage::finishScene() {
  // Read before stopScene destroys the player. The callback is taken out first because stopScene
  // clears sceneDone_, and it is called last so it may start another scene.
  const story::FollowUp followUp = player_->followUp();
  auto done = std::exchange(sceneDone_, nullptr);
  stopScene();
  showLabels(false);
  frame_ = {};
  frame_.blank = true;
  update();
  if (done) done(followUp);
}

void StoryPage::keepReadPages() {
  if (read_.size() == readSaved_) return;
  // A page read but not written down only costs the reader a slower Ctrl next time.
  if (saveReadPages(readFile_, read_)) readSaved_ = read_.size();
}

void StoryPage::setFrameColour(int colour) {
  pictures_.setFrameColour(colour);
  update();
}

void StoryPage::setStoryFace(const QString& face) {
  face_ = face;
  painter_.setFace(face);
  update();
}

void StoryPage::setReaderSettings(const story::StorySettings& settings) {
  settings_ = settings;
  if (player_) {
    player_->setSettings(settings);
    // New settings may change whether the player ticks, so the timer state is checked again.
    sync();
  }
}

void StoryPage::setReadPagesFile(std::filesystem::path file) {
  // Pages read so far go to the old file before the new one is loaded.
  keepReadPages();
  readFile_ = std::move(file);
  read_ = loadReadPages(readFile_);
  readSaved_ = read_.size();
}

void StoryPage::setOpenSettings(std::function<void()> open) {
  openSettings_ = std::move(open);
  showLabels(player_ != nullptr);
}

void StoryPage::showLabels(bool sceneOn) {
  skipLabel_->setVisible(sceneOn);
  // The settings label appears only when a scene plays and an opener is set.
  configLabel_->setVisible(sceneOn && openSettings_);
}

bool StoryPage::ask(const QString& text, bool question) {
  if (dialog) return dialog(text, question);
  GameDialog box(text, question, window());
  // exec runs a nested event loop, so timers and input can arrive while it is open; asking_ holds
  // the page still during that time.
  return box.exec() == QDialog::Accepted;
}

void StoryPage::askSkip() {
  if (!player_ || player_->ended() || player_->inputLocked() || asking_) return;
  const story::StoryPlayer* asked = player_.get();
  // Ctrl is released first because its key release would go to the dialog.
  setCtrl(false);
  sound_.effect(Sound::Open);
  asking_ = true;
  frameTimer_->stop();  // the page holds still while the question is open
  const bool yes = ask(style::text(sorvane::tr("お話を飛ばします。よろしいですか？")), true);
  asking_ = false;
  if (player_.get() != asked) return;  // the page moved on meanwhile
  sound_.effect(yes ? Sound::Confirm : Sound::Cancel);
  if (yes) player_->skip();
  sync();
}

void StoryPage::settingsClicked() {
  if (!player_ || !openSettings_) return;
  sound_.effect(Sound::Open);
  setCtrl(false);
  // The player is told before the settings open, and synced again after they close, because they
  // may change its settings.
  player_->settingsOpening();
  sync();
  openSettings_();
  sync();
}

// --- Input -----------------------------------------------------------------------------

void StoryPage::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (roll_) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
      creditsInput(event->button() == Qt::RightButton);
    return;
  }
  if (!player_ || event->button() != Qt::LeftButton) return;
  player_->click();
  sync();
}

void StoryPage::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!player_) return;
  wheelRest_ += event->angleDelta().y();
  // player_ is checked on each step because sync may finish the scene and reset it. Example: a
  // delta of 240 makes two wheelUp calls; two deltas of 60 make one, on the second.
  while (player_ && wheelRest_ >= kWheelStep) {
    wheelRest_ -= kWheelStep;
    player_->wheelUp();
    sync();
  }
  while (player_ && wheelRest_ <= -kWheelStep) {
    wheelRest_ += kWheelStep;
    player_->wheelDown();
    sync();
  }
}

void StoryPage::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (roll_) {
    if (key == Qt::Key_Escape) creditsInput(true);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) creditsInput(false);
    return;
  }
  if (!player_) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (key) {
    case Qt::Key_Control:
      // Auto-repeat presses are ignored so a held Ctrl stays one press.
      if (!event->isAutoRepeat()) setCtrl(true);
      break;
    case Qt::Key_Escape:
      if (player_->state() == story::StoryState::Backlog) {
        player_->click();  // back to the page being read
        sync();
      } else {
        askSkip();
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      player_->click();
      sync();
      break;
    default: QWidget::keyPressEvent(event);
  }
}

void StoryPage::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Control && !event->isAutoRepeat()) setCtrl(false);
  QWidget::keyReleaseEvent(event);
}

void StoryPage::focusOutEvent(QFocusEvent* event) {
  setCtrl(false);  // its release would go elsewhere
  QWidget::focusOutEvent(event);
}

void StoryPage::showEvent(QShowEvent* event) {
  // The keys (Ctrl, Esc, Enter) come to the page whenever it is shown with something playing.
  if (player_ || roll_) setFocus();
  QWidget::showEvent(event);
}

void StoryPage::hideEvent(QHideEvent* event) {
  setCtrl(false);
  // Only a hide the program makes itself forgets the outlined text; a hide from the window system
  // does not.
  if (!event->spontaneous()) forgetOutlinedText();
  QWidget::hideEvent(event);
}

void StoryPage::setCtrl(bool held) {
  // Repeated calls with the same state neither restart the timer nor add a step.
  if (held == ctrlHeld_) return;
  ctrlHeld_ = held;
  if (player_) player_->setCtrlHeld(held);
  if (held) {
    ctrlTimer_->start();
    ctrlTick();  // the first step at once, then about eight a second
  } else {
    ctrlTimer_->stop();
  }
}

void StoryPage::ctrlTick() {
  // No hurried steps while a dialog is open.
  if (!player_ || asking_) return;
  player_->ctrl();
  sync();
}

void StoryPage::advanceFrame() {
  // One step without the timers; the credits take precedence over a scene.
  if (roll_) creditsTick();
  else if (player_) frameTick();
}

// --- Credits ---------------------------------------------------------------------------

void StoryPage::playCredits(std::function<void()> done) {
  stopScene();
  showLabels(false);
  // A missing file gives empty text to creditsPages.
  std::string file = readWholeFile(gameDir_ + "CREDITS.txt");
  roll_ = std::make_unique<CreditsRoll>(creditsPages(file), pictures_.load(kCreditsBackdrop), face_);
  creditsDone_ = std::move(done);
  sound_.music(Music::credits());
  creditsTimer_->start();
  setFocus();
  update();
}

void StoryPage::creditsTick() {
  if (!roll_) return;
  roll_->tick();
  update();
  if (roll_->ended()) finishCredits();
}

void StoryPage::creditsInput(bool toTheEnd) {
  // roll_ must exist: every caller checks it first.
  if (toTheEnd) roll_->skipToEnd();
  else roll_->nextPage();
  update();
  if (roll_->ended()) finishCredits();
}

void StoryPage::finishCredits() {
  creditsTimer_->stop();
  roll_.reset();
  frame_ = {};
  frame_.blank = true;
  update();
  // The callback is taken out and called last, after the page is blank and the roll gone, so it
  // may start a scene.
  if (auto done = std::exchange(creditsDone_, nullptr)) done();
}

// --- Painting ---------------------------------------------------------------------------

void StoryPage::paintEvent(QPaintEvent*) {
  QElapsedTimer clock;
  clock.start();
  QPainter painter(this);
  if (roll_) roll_->paint(painter);
  else painter_.paint(painter, frame_);
  // Ending the painter before reading the clock counts the whole paint in the statistics that
  // paintMsMax and paintMsMean report.
  painter.end();
  paintNsMax_ = std::max(paintNsMax_, clock.nsecsElapsed());
  paintNsAll_ += clock.nsecsElapsed();
  ++paints_;
}

}  // namespace sorvane
