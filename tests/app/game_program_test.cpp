// The game as a program of its own, started by the test: SIGTERM and SIGINT
// end it as its close box does (the settings written, a clean exit), and an
// archive that cannot be read at start-up is reported on standard error and,
// in a run without a person, ends the program with a failure at once.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace sorvane {
namespace {

namespace fs = std::filesystem;

constexpr int kGenerousMs = 60000;  // a bound for a busy machine, not a measure

class GameProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("sorvane-program-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  // The game's program with the player's files under the scratch folder.
  void prepare(QProcess& game, const QStringList& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((root / "config").string()));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((root / "data").string()));
    for (int i = 0; i + 1 < extra.size(); i += 2) env.insert(extra[i], extra[i + 1]);
    game.setProcessEnvironment(env);
    game.setProgram(QStringLiteral(SORVANE_GAME_DIR "sorvane"));
  }
  fs::path configFile() const { return root / "config" / "sorvane" / "config.ini"; }

  fs::path root;
};

TEST_F(GameProgram, SigtermAndSigintEndTheGameOnItsTitleWithItsSettingsWritten) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove(configFile());
    QProcess game;
    prepare(game, {QStringLiteral("SORVANE_TIMING"), QStringLiteral("1")});
    game.start();
    ASSERT_TRUE(game.waitForStarted(kGenerousMs));
    // The title has been painted once the game says so.
    QByteArray out;
    while (!out.contains("title_shown_ms=") && game.waitForReadyRead(kGenerousMs)) out += game.readAllStandardOutput();
    ASSERT_TRUE(out.contains("title_shown_ms=")) << out.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), signal), 0);
    ASSERT_TRUE(game.waitForFinished(kGenerousMs)) << "the game went on after the signal";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(fs::exists(configFile()));
  }
}

TEST_F(GameProgram, ABrokenArchiveAtStartUpIsReportedAndARunWithoutAPersonFails) {
  const fs::path data = root / "broken";
  fs::create_directories(data);
  std::ofstream(data / "bmp.qda") << "not an archive";
  const fs::path shot = root / "shot.png";
  QProcess game;
  prepare(game, {QStringLiteral("SORVANE_DATA_DIR"), QString::fromStdString(data.string())});
  game.setArguments({QStringLiteral("--screenshot"), QString::fromStdString(shot.string())});
  game.start();
  ASSERT_TRUE(game.waitForFinished(kGenerousMs)) << "the game waited on its message";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(game.exitCode(), 0);
  const QString error = QString::fromUtf8(game.readAllStandardError());
  // The reader's own message, after the program's name.
  EXPECT_TRUE(error.contains(QRegularExpression(QStringLiteral("sorvane: \\S")))) << error.toStdString();
  EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
}  // namespace sorvane
