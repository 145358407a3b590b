// The memory a long play of the real game takes: the window with its pages,
// the sound (SDL's dummy driver where there is no card) with the music
// decoded into memory or streamed, a new game played through several story
// battles, every scene read to its end, with a save and a load after each
// battle. The computer plays both sides and prepares the party between
// battles. Prints the peak resident size of the process and the largest
// resident size seen on each page.
//
//   sorvane_long_play [--battles N] [--seed S] [--streamed] [--skip-story]
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ai/opponent.h"
#include "app/game_dialog.h"
#include "app/game_session.h"
#include "app/main_window.h"
#include "app/preparation_page.h"
#include "app/shell.h"
#include "app/story_page.h"
#include "campaign/campaign_autoplay.h"
#include "campaign/settings.h"
#include "sound/game_sound.h"
#include "view/battle_art.h"
#include "view/view_style.h"

namespace {

using namespace sorvane;

struct Options {
  int battles = 6;
  std::uint32_t seed = 1;
  bool streamed = false;
  bool skipStory = false;
};

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  while (status >> name) {
    double kb = 0;
    if (name == std::string(key) + ":" && status >> kb) return kb / 1024.0;
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

const char* pageName(Page p) {
  switch (p) {
    case Page::Title: return "title";
    case Page::Story: return "story";
    case Page::Preparation: return "preparation";
    case Page::Battle: return "battle";
  }
  return "other";
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--battles" && i + 1 < argc) o.battles = std::atoi(argv[++i]);
    else if (a == "--seed" && i + 1 < argc) o.seed = static_cast<std::uint32_t>(std::atol(argv[++i]));
    else if (a == "--streamed") o.streamed = true;
    else if (a == "--skip-story") o.skipStory = true;
    else return false;
  }
  return o.battles > 0;
}

}  // namespace

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // as the game does
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: sorvane_long_play [--battles N] [--seed S] [--streamed] [--skip-story]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("sorvane-long-play-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const UserFolders folders = UserFolders::inside(root);

  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  style::loadGameFonts(SORVANE_GAME_DIR);
  BattleArt art(SORVANE_GAME_DIR);
  auto sound = std::make_unique<GameSound>(SORVANE_GAME_DIR);
  GameSound* audio = sound.get();
  GameSession session(SORVANE_GAME_DIR, std::move(sound));
  WindowSettings settings;
  settings.speed = AnimationSpeed::Instant;
  MainWindow window(session, art, settings);
  window.show();

  // The settings a player picks: the music method, and the story read at once, page after page.
  Settings chosen;
  chosen.musicPreloaded = !o.streamed;
  saveSettings(folders.configFile, chosen);
  Shell shell(window, session, art, settings, folders, SORVANE_GAME_DIR);
  shell.applySound = [audio](const Settings& s) { audio->setMusicMethod(s.musicPreloaded); };
  shell.preloadMusic = [audio] { audio->preloadStandardMusic(); };
  shell.start();
  story::StorySettings reader = shell.story().readerSettings();
  reader.bytesPerTick = 0;
  reader.autoAdvance = true;
  reader.autoHoldMs = reader.autoHoldMsPerByte = 0;
  reader.skipStory = o.skipStory;
  shell.story().setReaderSettings(reader);

  // Every question the game asks (save, load, the retry) is answered yes.
  QTimer answers;
  answers.setInterval(5);
  QObject::connect(&answers, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<GameDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  answers.start();

  std::map<std::string, double> peakOnPage;
  QTimer sampler;
  sampler.setInterval(20);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    double& peak = peakOnPage[pageName(window.page())];
    peak = std::max(peak, statusMb("VmRSS"));
  });
  sampler.start();

  int won = 0, fought = 0;
  QTimer::singleShot(0, &window, [&] {
    shell.newGame(0, 0);
    session.opponent().everyUnit = true;  // the computer plays the player's side too
    Battle& b = session.battle();
    for (; fought < o.battles && window.page() == Page::Preparation; ++fought) {
      autoPrepare(session.state(), session.campaign());
      shell.preparation().refreshAll();
      shell.preparation().button(QStringLiteral("進む"))->click();
      if (window.page() != Page::Battle) break;
      session.presenter().autoAnswer = true;  // the retry question: no, back to the preparation
      session.run([&] {
        while (!b.resultPending() && b.battleResult == Running && b.turn < 60) b.Tchange();
        if (b.battleResult == Running) b.surrender();
      });
      session.presenter().autoAnswer = false;
      won += b.battleResult == Won;
      shell.saveTo(1);
      shell.loadFrom(1);
    }
    shell.quitting = true;
    QCoreApplication::quit();
  });
  app.exec();
  std::filesystem::remove_all(root);

  std::printf("battles=%d won=%d music=%s story=%s\n", fought, won, o.streamed ? "streamed" : "in-memory",
              o.skipStory ? "skipped" : "played");
  for (const auto& [page, mb] : peakOnPage) std::printf("rss_mb_max_%s=%.1f\n", page.c_str(), mb);
  std::printf("peak_rss_mb=%.1f\n", statusMb("VmHWM"));
  return 0;
}
