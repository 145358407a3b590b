// A game window on the offscreen platform, opened into story stage 0 with the
// animations and the end-of-phase question off, for the window's tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ai/auto_battle.h"
#include "app/battle_page.h"
#include "app/game_session.h"
#include "app/main_window.h"
#include "view/battle_art.h"

namespace sorvane::testing {

// Remembers the effects the window plays, and lets a test look at the window
// at the moment each one plays.
class RecordingSound : public SoundOutput {
 public:
  void effect(Sound sound) override {
    effects.push_back(sound);
    played.push_back(static_cast<int>(sound));
    if (onEffect) onEffect();
  }
  void effect(int channel) override {
    played.push_back(channel);
    if (onEffect) onEffect();
  }
  void music(Music) override {}

  std::vector<Sound> effects;
  std::vector<int> played;  // every effect channel, named or not, in order
  std::function<void()> onEffect;
};

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    art = std::make_unique<BattleArt>(SORVANE_GAME_DIR);
    auto recorder = std::make_unique<RecordingSound>();
    sounds = recorder.get();
    session = std::make_unique<GameSession>(SORVANE_GAME_DIR, std::move(recorder));
    settings.speed = AnimationSpeed::Instant;
    settings.confirmEndPhase = false;  // the tests that need the question turn it on
    window = std::make_unique<MainWindow>(*session, *art, settings);
    session->setUpStage(0, 1);
    window->showPage(Page::Battle);
    ASSERT_TRUE(session->startBattle());
    page().refreshAll();
  }
  void TearDown() override {
    window.reset();
    session.reset();
  }

  Battle& b() { return session->battle(); }
  BattlePage& page() { return window->battlePage(); }
  CommandFlow& flow() { return page().flow(); }
  std::uint64_t hash() { return positionHash(b(), 0); }
  // The cell of unit u.
  std::pair<int, int> cellOf(int u) {
    int x = -1, y = -1;
    b().findCell(b().s.unitAt, u, x, y);
    return {x, y};
  }

  std::unique_ptr<BattleArt> art;
  std::unique_ptr<GameSession> session;
  RecordingSound* sounds = nullptr;  // owned by the session
  WindowSettings settings;
  std::unique_ptr<MainWindow> window;
};

}  // namespace sorvane::testing
