/*
 * Leads the game between its pages: the constructor builds the title and preparation pages, hangs
 * the records and formation panels over the preparation page, and wire() connects every page
 * callback to a Shell method. start() loads the settings and progress and shows the title; from
 * there the callbacks drive new games, scenes, battles, slots, overlays and the settings dialog.
 * The flag unsaved_ is shared by most paths: progress sets it, a successful save or load clears
 * it, and the close question reads it. Settings are written by shutDown(), at the end and after
 * every accepted settings dialog.
 */
#include "app/shell.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/battle_page.h"
#include "app/formation_panel.h"
#include "app/game_session.h"
#include "app/job_dialog.h"
#include "app/main_window.h"
#include "app/preparation_page.h"
#include "app/records_panel.h"
#include "app/settings_dialog.h"
#include "app/shell_art.h"
#include "app/slot_captions.h"
#include "app/story_page.h"
#include "app/title_page.h"
#include "campaign/autosave.h"
#include "campaign/enemy_export.h"
#include "campaign/formations.h"
#include "campaign/new_game.h"
#include "campaign/preparation.h"
#include "campaign/progress_file.h"
#include "campaign/save_slot.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

namespace {

// When the file was last written; nothing when it is not there.
std::optional<QDateTime> fileDate(const std::filesystem::path& file) {
  // An absent path and a directory both give nothing, so a folder named like a save never counts
  // as a saved slot.
  const QFileInfo info(QString::fromStdString(file.string()));
  if (!info.isFile()) return std::nullopt;
  return info.lastModified();
}

}  // namespace

Shell::Shell(MainWindow& window, GameSession& session, const BattleArt& art, WindowSettings& windowSettings,
             UserFolders folders, std::string gameDir)
    : QObject(&window),
      window_(window),
      session_(session),
      art_(art),
      windowSettings_(windowSettings),
      folders_(std::move(folders)),
      gameDir_(std::move(gameDir)) {
  // The story page belongs to the window already; only the title and preparation pages are made
  // here and handed to it.
  title_ = new TitlePage(gameDir_);
  story_ = &window_.storyPage();
  story_->setReadPagesFile(folders_.saveFolder.parent_path() / "story_read.txt");
  story_->setOpenSettings([this] { openSettings(); });
  prep_ = new PreparationPage(session_.state(), session_.campaign(), session_.presenter(), art_, gameDir_);
  window_.setPage(Page::Title, title_);
  window_.setPage(Page::Preparation, prep_);
  // Both panels are children of the preparation page and share its side area, so at most one is
  // meant to show at a time (see toggleRecords and toggleFormations).
  records_ = new RecordsPanel(*session_.state().D, art_, prep_);
  formations_ = new FormationPanel(*session_.state().D, art_, prep_);
  for (QWidget* w : {static_cast<QWidget*>(records_), static_cast<QWidget*>(formations_)}) {
    w->setGeometry(prep_->sideArea());
    w->hide();
  }
  // Runs last because its callbacks use every page and panel pointer set above.
  wire();
}

Shell::~Shell() = default;

void Shell::wire() {
  Campaign& c = session_.campaign();
  c.playScene = [this](i32 scene) { playScene(scene); };
  // A failed progress write is shown to the player instead of escaping into the campaign code that
  // asked for it.
  c.saveProgress = [this] {
    try {
      rcsave(session_.state(), session_.campaign(), folders_);
    } catch (const UserFileError& e) {
      session_.presenter().message(e.what());
    }
  };
  session_.onBattleEnded = [this](AfterBattle next) { afterBattle(static_cast<int>(next)); };
  window_.onPageShown = [this](Page page) {
    if (page == Page::Preparation) prep_->refreshAll();
    if (page == Page::Battle) window_.battlePage().centreOnMaster();
  };
  // The battle page's 設定 opens the same dialog, so every choice is kept in the settings files.
  window_.battlePage().openSettings = [this](QPoint) { openSettings(); };
  window_.confirmClose = [this] {
    // No question when the program ends on its own, when nothing is unsaved, or while the
    // presenter is aborting; otherwise the close goes ahead only on a yes.
    if (quitting || !unsaved_ || session_.presenter().aborting()) return true;
    return session_.presenter().question(sorvane::tr("セーブしていない進行があります。\r終了してよろしいですか？"));
  };

  title_->onNewGame = [this] { chooseJob(); };
  title_->onContinue = [this] { slotMenu(false, QCursor::pos()); };
  title_->onExtra = [this] {
    prep::Preparation prep(session_.state(), session_.campaign(), session_.presenter());
    // Work that can wait for the player runs inside session_.run; progress counts as unsaved only
    // when the step reports done.
    session_.run([&] {
      if (prep.enterExtraStages().done()) {
        prep_->reset();
        unsaved_ = true;
      }
    });
  };
  title_->onSettings = [this] { openSettings(); };
  title_->onLanguage = [this](Language language) {
    session_.presenter().SE(Sound::Confirm);
    restartIn(language);
  };
  title_->onQuit = [this] { window_.close(); };
  title_->onHover = [this] { session_.presenter().SE(Sound::Open); };

  prep_->onNext = [this] { nextBattle(false); };
  prep_->onFree = [this] { nextBattle(true); };
  prep_->onSave = [this](QPoint at) { slotMenu(true, at); };
  prep_->onLoad = [this](QPoint at) { slotMenu(false, at); };
  prep_->onRecords = [this] { toggleRecords(); };
  prep_->onFormationSave = [this] { toggleFormations(true); };
  prep_->onFormationLoad = [this] { toggleFormations(false); };
  prep_->onSettings = [this] { openSettings(); };
  prep_->onTitle = [this] { backToTitle(); };
  prep_->onExport = [this] { exportParty(); };
  prep_->onCloseOverlays = [this] { closeOverlays(); };
  prep_->onChanged = [this] { unsaved_ = true; };
  records_->onClose = [this] {
    session_.presenter().SE(Sound::Cancel);
    records_->hide();
  };
  formations_->onClose = [this] {
    session_.presenter().SE(Sound::Cancel);
    formations_->hide();
  };
  formations_->onRow = [this](int row) { formationRow(row); };
}

void Shell::start() {
  Campaign& c = session_.campaign();
  const SettingsLoad loaded = loadSettings(folders_.configFile);
  c.settings = loaded.settings;
  // loadWindowSettings would overwrite the scale with the file's, so the scale in force is kept
  // and put back after the load.
  const SceneScale scale = windowSettings_.scale;  // the command line's, already in force
  loadWindowSettings(windowFile(), windowSettings_);
  windowSettings_.scale = scale;
  const Settings& s = c.settings;
  // Both coordinates at -1 mean no position was stored: the window is centred and lifted 20
  // pixels, e.g. a 1920×1080 screen and a 1000×700 frame give 460, 170.
  if (s.windowLeft == -1 && s.windowTop == -1) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      window_.move((area.width() - window_.frameGeometry().width()) / 2,
                   (area.height() - window_.frameGeometry().height()) / 2 - 20);
    }
  } else {
    window_.move(s.windowLeft, s.windowTop);
  }
  // Applied before the progress load so the pages and sound already follow the player's choices
  // when the title appears.
  applySettings();
  const ProgressLoad progress = rcload(session_.state(), c, folders_);
  session_.state().SetK(kPlayerMaster, masterEntry(0, 0), 0);
  AAA(session_.state(), c);
  showTitle();
  // The warnings wait until the title is up, so they show over it rather than over an empty
  // window.
  if (!loaded.warning.empty()) session_.presenter().message(loaded.warning);
  if (!progress.message.empty()) session_.presenter().message(progress.message);
}

void Shell::shutDown() {
  Settings& s = session_.campaign().settings;
  s.windowLeft = window_.x();
  s.windowTop = window_.y();
  // A failed settings write is swallowed here, but the window settings below are written without a
  // guard.
  try {
    saveSettings(folders_.configFile, s);
  } catch (const UserFileError&) {
    // Nothing more can be done while the program ends; the previous file stays whole.
  }
  saveWindowSettings(windowFile(), windowSettings_);
}

std::filesystem::path Shell::windowFile() const { return folders_.configFile.parent_path() / "window.ini"; }

void Shell::applySettings() {
  const Settings& s = session_.campaign().settings;
  windowSettings_.showSide = s.mapTeamColours;
  windowSettings_.showSpent = s.mapMarkActed;
  windowSettings_.showHpSp = s.mapShowHpSp;
  // Fast drawing only raises Normal to Fast; a speed the player set elsewhere is left alone, and
  // clearing the option never lowers it back.
  if (s.fastDrawing && windowSettings_.speed == AnimationSpeed::Normal) windowSettings_.speed = AnimationSpeed::Fast;
  window_.applySettings();
  story_->setFrameColour(s.frameColour);
  story_->setStoryFace(style::text(s.fontFace));
  // 描写速度 halves the story's pauses and the title's steps as well as the battle's waits.
  story::StorySettings reading = windowSettings_.story;
  reading.fastDrawing = s.fastDrawing;
  story_->setReaderSettings(reading);
  title_->setFastDrawing(s.fastDrawing);
  if (applySound) applySound(s);
}

void Shell::showTitle() {
  closeOverlays();
  window_.showPage(Page::Title);
  const Tdeta& d = *session_.state().D;
  bool anyJob = false;
  // True when any job slot is open, which start() uses on the title.
  for (byte j : d.jobOpen) anyJob = anyJob || j != 0;
  // Preloading happens at most once per run; processEvents lets the loading notice paint before
  // the blocking preload begins.
  if (session_.campaign().settings.musicPreloaded && preloadMusic && !musicLoaded_) {
    title_->showLoading();
    QCoreApplication::processEvents();
    preloadMusic();
    musicLoaded_ = true;
  }
  session_.presenter().BGM(Music::title());
  title_->start(anyJob);
  // A fresh title has nothing to save, so leaving it later asks no close question.
  unsaved_ = false;
}

void Shell::chooseJob() {
  WindowPresenter& screen = session_.presenter();
  screen.SE(Sound::Open);
  JobDialog dialog(*session_.state().D, &window_);
  dialog.onChoice = [&screen] { screen.SE(Sound::Open); };
  // A cancelled job dialog leaves the game untouched and only plays the cancel sound.
  if (dialog.exec() != QDialog::Accepted) {
    screen.SE(Sound::Cancel);
    return;
  }
  newGame(dialog.job(), dialog.character());
}

void Shell::newGame(int job, int character) {
  prep::Preparation prep(session_.state(), session_.campaign(), session_.presenter());
  session_.run([&] {
    if (prep.newGame(job, character).done()) {
      prep_->reset();
      unsaved_ = true;
    }
  });
}

void Shell::playScene(int scene) {
  // The campaign waits for the scene: a local loop runs until the story page is done.
  struct Wait {
    bool finished = false;
    QEventLoop loop;
  };
  // Shared because the story page keeps the completion callback and may call it after this frame
  // has returned.
  auto wait = std::make_shared<Wait>();
  window_.showPage(Page::Story);
  // The variant is chosen by the player's master as it stands when the scene starts.
  const story::ScenePlayer who = story::ScenePlayerOf(session_.state().D->k[kPlayerMaster]);
  story_->playScene(scene, who, [wait](story::FollowUp) {
    wait->finished = true;
    wait->loop.quit();
  });
  // Every 50 ms the loop checks whether the presenter is aborting, since the story page alone
  // would keep it waiting.
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, &wait->loop, [this, wait] {
    if (session_.presenter().aborting()) wait->loop.quit();
  });
  poll.start();
  // The callback may already have run inside playScene; entering the loop then would wait forever.
  if (!wait->finished) wait->loop.exec();
  // Leaving the loop without the scene finishing means an abort, thrown so the campaign's own flow
  // unwinds.
  if (!wait->finished) throw BattleAborted{};
}

void Shell::nextBattle(bool free) {
  closeOverlays();
  Tsyori& s = session_.state();
  try {
    // A failed autosave is reported but the battle still starts.
    writeAutosave(s, session_.campaign(), folders_);
  } catch (const UserFileError& e) {
    session_.presenter().message(trf("自動セーブできませんでした。\r%1", e.what()));
  }
  // The battle commands are reset before the stage or free battle is set up.
  session_.commands().newBattle();
  prep::Preparation prep(s, session_.campaign(), session_.presenter());
  session_.run([&] {
    const prep::Result r = free ? prep.freeBattle(session_.battle()) : prep.nextStage(session_.battle());
    if (r.done()) unsaved_ = true;
  });
  // The first phase ran with the page's buttons locked; they follow the player's phase now.
  if (window_.page() == Page::Battle) window_.battlePage().refreshAll();
}

void Shell::afterBattle(int next) {
  // Every battle outcome leaves progress to save; only the credits outcome changes the page here.
  unsaved_ = true;
  if (static_cast<AfterBattle>(next) != AfterBattle::Credits) return;
  // The credits roll, then the title; the progress file was written by the battle end.
  // The campaign's levels, skills and abilities stay for うらめん: only はじめ starts afresh.
  story_->playCredits([this] { showTitle(); });
}

void Shell::slotMenu(bool saving, QPoint at) {
  WindowPresenter& screen = session_.presenter();
  screen.SE(Sound::Open);
  QMenu menu(&window_);
  menu.setStyleSheet(
      QStringLiteral("QMenu { background: #262e3b; border: 1px solid #d8b45a; padding: 3px; }"
                     "QMenu::item { color: #e8e4d8; padding: 4px 18px; }"
                     "QMenu::item:selected { background: #46536a; }"
                     "QMenu::item:disabled { color: #7a7a7a; }"));
  menu.setFont(style::monoFont(14));
  const auto present = slotsPresent(folders_);
  const auto stages = readSlotStages(folders_.configFile);
  // The autosave entry, carrying -1, is offered only for loading, and is greyed out when its file
  // is absent.
  if (!saving) {
    const auto saved = fileDate(autosaveFile(folders_));
    QAction* a =
        menu.addAction(slotCaption(style::text(sorvane::tr("[自動]")),
                                   saved ? autosaveStage(folders_, *session_.state().D) : kNoSlotStage, saved));
    a->setEnabled(saved.has_value());
    a->setData(-1);
    menu.addSeparator();
  }
  for (int n = 0; n < kSlotCount; ++n) {
    const auto saved = present[std::size_t(n)] ? fileDate(folders_.slotFile(n)) : std::nullopt;
    QAction* a = menu.addAction(slotCaption(QStringLiteral("[%1]").arg(n), stages[std::size_t(n)], saved));
    a->setData(n);
    // Any slot may be saved to, but only slots with a file may be loaded.
    a->setEnabled(saving || present[std::size_t(n)]);
  }
  QAction* chosen = menu.exec(at);
  if (!chosen) return;
  // The action's data picks the slot; -1 sends loadFrom to the autosave.
  const int n = chosen->data().toInt();
  if (saving) saveTo(n);
  else loadFrom(n);
}

void Shell::saveTo(int n) {
  WindowPresenter& screen = session_.presenter();
  Campaign& c = session_.campaign();
  if (!screen.question(trf("[%1]番にセーブします。よろしいですか？", n))) {
    screen.SE(Sound::Cancel);
    return;
  }
  screen.SE(Sound::Confirm);
  // Saving over a slot other than the one in use asks a second time.
  if (n != c.currentSlot) {
    if (!screen.question(sorvane::tr("別のデータに上書きします。よろしいですか？"))) {
      screen.SE(Sound::Cancel);
      return;
    }
    screen.SE(Sound::Confirm);
  }
  try {
    saveSlot(n, session_.state(), c, folders_);
    // Cleared only when the write succeeded; a failure keeps the progress marked unsaved.
    unsaved_ = false;
  } catch (const UserFileError& e) {
    screen.message(trf("セーブできませんでした。\r%1", e.what()));
  }
}

void Shell::loadFrom(int n) {
  WindowPresenter& screen = session_.presenter();
  const std::string question = n < 0 ? sorvane::tr("自動セーブをロードします。よろしいですか？")
                                     : trf("[%1]番をロードします。よろしいですか？", n);
  if (!screen.question(question)) {
    screen.SE(Sound::Cancel);
    return;
  }
  screen.SE(Sound::Success);
  SlotLoad r;
  try {
    r = n < 0 ? loadAutosave(session_.state(), session_.campaign(), folders_)
              : loadSlot(n, session_.state(), session_.campaign(), folders_);
  } catch (const UserFileError& e) {
    screen.message(e.what());
    return;
  }
  reportLoad(r.error, r.message, r.progressMessage);
  if (r.error != 0) return;  // the game stays as it was
  unsaved_ = false;
  closeOverlays();
  prep_->reset();
  // Music and page change only when coming from another page, so loading from preparation does not
  // restart the music.
  if (window_.page() != Page::Preparation) {
    screen.BGM(Music::preparation());
    window_.showPage(Page::Preparation);
  }
}

void Shell::reportLoad(int error, const std::string& message, const std::string& progressMessage) {
  // The progress message is shown even when the slot itself failed.
  if (error != 0) session_.presenter().message(message);
  if (!progressMessage.empty()) session_.presenter().message(progressMessage);
}

void Shell::openSettings() {
  WindowPresenter& screen = session_.presenter();
  Campaign& c = session_.campaign();
  screen.SE(Sound::Open);
  SettingsDialog dialog(c.settings, windowSettings_, &window_);
  // Volumes go straight into the live settings while the slider moves, which is why a cancel
  // cannot undo them.
  dialog.onVolume = [this, &c](i32 music, i32 effects) {
    c.settings.musicVolume = music;
    c.settings.effectVolume = effects;
    if (applySound) applySound(c.settings);
  };
  dialog.onChoice = [&screen] { screen.SE(Sound::Open); };
  if (dialog.exec() != QDialog::Accepted) {
    screen.SE(Sound::Cancel);
    return;
  }
  const std::optional<Language> language = dialog.chosenLanguage();
  c.settings = dialog.settings();
  windowSettings_ = dialog.windowSettings();
  applySettings();
  // Turning on preloading converts the music as soon as the dialog closes, once per run.
  if (c.settings.musicPreloaded && preloadMusic && !musicLoaded_) {
    screen.SE(Sound::Confirm);
    screen.message(sorvane::tr("BGMをwavに変換します。\r少し時間が掛かります。"));
    preloadMusic();
    musicLoaded_ = true;
  }
  screen.SE(Sound::Confirm);
  // Writes both settings files at once.
  shutDown();  // written now as well, so a crash keeps the choice
  // The pages are built in one language; another takes a new start, now or later.
  if (language &&
      screen.question(sorvane::tr("言語の変更はゲームの再起動の後に反映されます。\r今すぐ再起動しますか？")))
    restartIn(*language);
}

void Shell::restartIn(Language language) {
  Settings& s = session_.campaign().settings;
  const std::optional<Language> before = s.language;
  s.language = language;
  // Set before closing so the close path knows this close leads to a new start.
  restarting = true;
  if (window_.close()) return;
  // The player stayed for unsaved progress: the game goes on as it was.
  restarting = false;
  s.language = before;
}

void Shell::backToTitle() {
  WindowPresenter& screen = session_.presenter();
  if (!screen.question(sorvane::tr("タイトル画面に戻ります。よろしいですか？"))) {
    screen.SE(Sound::Cancel);
    return;
  }
  screen.SE(Sound::Confirm);
  // Music stops before the title restarts it.
  screen.BGM(Music::stop());
  AAA(session_.state(), session_.campaign());
  showTitle();
}

void Shell::closeOverlays() {
  records_->hide();
  formations_->hide();
}

void Shell::toggleRecords() {
  WindowPresenter& screen = session_.presenter();
  if (records_->isVisible()) {
    screen.SE(Sound::Cancel);
    records_->hide();
    return;
  }
  formations_->hide();
  screen.SE(Sound::Open);
  records_->refresh();
  records_->show();
  records_->raise();
}

void Shell::toggleFormations(bool storing) {
  WindowPresenter& screen = session_.presenter();
  // The same list open in the same mode closes; open in the other mode, it is refilled in place
  // for the new mode.
  if (formations_->isVisible() && formations_->storing() == storing) {
    screen.SE(Sound::Cancel);
    formations_->hide();
    return;
  }
  records_->hide();
  screen.SE(Sound::Open);
  std::string bytes;
  try {
    // A missing formations file reads as empty; a read error is shown and the list still opens,
    // empty.
    bytes = readUserFile(folders_.formationsFile()).value_or(std::string());
  } catch (const UserFileError& e) {
    screen.message(e.what());
  }
  formations_->refresh(storing, parseFormations(bytes));
  formations_->show();
  formations_->raise();
}

void Shell::formationRow(int row) {
  WindowPresenter& screen = session_.presenter();
  const bool storing = formations_->storing();
  const std::string text = storing ? trf("現在の編成を%1番にセーブします。よろしいですか？", row)
                                   : trf("%1番の編成をロードします。よろしいですか？", row);
  if (!screen.question(text)) {
    screen.SE(Sound::Cancel);
    return;
  }
  screen.SE(storing ? Sound::Confirm : Sound::Success);
  try {
    if (storing) saveFormation(row, session_.state(), folders_);
    else loadFormation(row, session_.state(), folders_);
  } catch (const UserFileError& e) {
    screen.message(e.what());
    return;
  }
  // Only loading changes the party, so only loading marks progress unsaved and refreshes the
  // preparation page.
  if (!storing) {
    unsaved_ = true;
    prep_->reset(false);  // the creature list keeps its element
  }
  try {
    // Re-read after the change so the list shows the row just stored.
    formations_->refresh(storing, parseFormations(readUserFile(folders_.formationsFile()).value_or(std::string())));
  } catch (const UserFileError& e) {
    screen.message(e.what());  // the list stays as it was shown
  }
}

void Shell::exportParty() {
  const std::filesystem::path file = folders_.saveFolder.parent_path() / "teki.txt";
  try {
    exportPartyTo(file, session_.state());
    session_.presenter().message(trf("敵のデータを書き出しました。\r%1", file.string()));
  } catch (const std::exception& e) {
    session_.presenter().message(e.what());
  }
}

}  // namespace sorvane
