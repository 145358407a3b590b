// The whole game in an offscreen window, from the title, with the player's
// files in a scratch folder and every question answered by a dialog keeper.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_dialog.h"
#include "app/game_session.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "app/story_page.h"
#include "view/battle_art.h"

namespace sorvane::testing {

// Answers the modal dialogs that open while a test runs, remembering their texts.
class DialogKeeper {
 public:
  bool answerYes = true;
  // While set, a box is left open (for what the test does to it); its text is read.
  bool holding = false;
  std::vector<QString> texts;

  DialogKeeper() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    timer_.start();
  }
  void answer() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    auto* dialog = qobject_cast<GameDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == held_) return;
    QString text;
    for (const QLabel* l : dialog->findChildren<QLabel*>()) text += l->text();
    texts.push_back(text);
    if (holding) {
      held_ = dialog;
      return;
    }
    if (answerYes) dialog->accept();
    else dialog->reject();
  }
  bool saw(const QString& part) const {
    for (const QString& t : texts)
      if (t.contains(part)) return true;
    return false;
  }
  // The box left open while holding, until it closes.
  GameDialog* held() const { return held_ && held_->isVisible() ? held_.data() : nullptr; }

 private:
  QTimer timer_;
  QPointer<GameDialog> held_;
};

// Remembers the sound effects played, by number.
class HeardSound : public SoundOutput {
 public:
  explicit HeardSound(std::vector<int>& heard) : heard_(heard) {}
  void effect(Sound sound) override { heard_.push_back(static_cast<int>(sound)); }
  void effect(int channel) override { heard_.push_back(channel); }
  void music(Music) override {}

 private:
  std::vector<int>& heard_;
};

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("sorvane-shell-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    folders = UserFolders::inside(root);
    art = std::make_unique<BattleArt>(SORVANE_GAME_DIR);
    open();
  }
  // A fresh program over the same files, as a restart.
  void open() {
    shell.reset();
    window.reset();
    session = std::make_unique<GameSession>(SORVANE_GAME_DIR, std::make_unique<HeardSound>(heard));
    settings = WindowSettings{};
    settings.speed = AnimationSpeed::Instant;
    settings.story.skipStory = true;  // these tests walk the campaign, not its scenes
    window = std::make_unique<MainWindow>(*session, *art, settings);
    shell = std::make_unique<Shell>(*window, *session, *art, settings, folders, SORVANE_GAME_DIR);
    shell->start();
  }
  void TearDown() override {
    shell.reset();
    window.reset();
    session.reset();
    std::filesystem::remove_all(root);
  }
  Tsyori& s() { return session->state(); }
  // Lets the window handle what is queued for `ms` milliseconds.
  static void settle(int ms = 30) {
    QTimer t;
    t.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&t, &QTimer::timeout, &loop, &QEventLoop::quit);
    t.start(ms);
    loop.exec();
  }

  std::filesystem::path root;
  UserFolders folders;
  std::vector<int> heard;  // the effects played, by number
  DialogKeeper keeper;
  std::unique_ptr<BattleArt> art;
  std::unique_ptr<GameSession> session;
  WindowSettings settings;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<Shell> shell;
};

}  // namespace sorvane::testing
