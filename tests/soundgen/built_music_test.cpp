// The music the build rendered: every track at the music's loudness, every
// song's instruments in the soundfont, and the same bytes from a second run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "loudness.h"
#include "render.h"
#include "song.h"
#include "sound/ogg_data.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;

// Each song source here must have a built ogg of the same stem in the game's ogg folder.
const fs::path kMusicSources = fs::path(SORVANE_SOURCE_DIR) / "assets/music";
const fs::path kBuiltMusic = fs::path(SORVANE_GAME_DIR) / "ogg";

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened yields an empty string, which the byte comparison guards against.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole file as the decoder gives it, loop jumps aside.
Audio decoded(const fs::path& file) {
  auto pcm = sorvane::sound::PcmBuffer::decode(file);
  // The buffer holds two interleaved channels, so length() frames take twice as many int16
  // samples; dividing by 32768 maps them into [-1, 1).
  std::vector<int16_t> frames(static_cast<size_t>(pcm->length()) * 2);
  pcm->read(frames.data(), static_cast<int>(pcm->length()));
  Audio a;
  for (int16_t s : frames) a.samples.push_back(static_cast<float>(s) / 32768);
  return a;
}

// Each track must last over 20 s at 44100 frames a second and peak below 32767/32768. Exactly 10
// sources are expected.
TEST(BuiltMusic, EveryTrackIsWithinOneLUOfTheMusicLevelAndUnclipped) {
  int tracks = 0;
  for (const auto& song : fs::directory_iterator(kMusicSources)) {
    const fs::path ogg = kBuiltMusic / song.path().stem().replace_extension(".ogg");
    SCOPED_TRACE(ogg.filename());
    Audio a = decoded(ogg);
    ASSERT_GT(a.frames(), 44100 * 20);
    EXPECT_NEAR(integratedLoudness(a), kMusicLoudness, 1.0);
    EXPECT_LT(samplePeak(a), 32767.0 / 32768);
    ++tracks;
  }
  EXPECT_EQ(tracks, 10);
}

TEST(BuiltMusic, ASecondRunWritesTheSameFileByteForByte) {
  // The process id in the name keeps concurrent runs from sharing the temporary file.
  const fs::path again = fs::temp_directory_path() / ("sorvane-music-again-" + std::to_string(::getpid()) + ".ogg");
  // The command renders battle1.txt again with the same soundfont, wrapping each path in single
  // quotes for the shell and discarding the output.
  const std::string command = std::string("'") + SORVANE_SOUNDGEN + "' music '" +
                              (kMusicSources / "battle1.txt").string() + "' '" + SORVANE_MUSIC_SOUNDFONT + "' '" +
                              again.string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string built = readBytes(kBuiltMusic / "battle1.ogg");
  ASSERT_FALSE(built.empty());
  EXPECT_TRUE(built == readBytes(again));
  fs::remove(again);
}

// Channel 9 asks for drum program 127, so renderSong must throw. ADD_FAILURE catches the case
// where it returns.
TEST(Soundfont, AnInstrumentItLacksStopsTheSongNamingIt) {
  // Bank 128 holds drum kits up to the marching ones; 127 is none.
  Song song = parseSong(R"(tempo 120
instrument piano channel=0 program=0
instrument kit channel=9 program=127
groove beat k=X...............
section A
piano | o4 c1 |
kit | beat |
form | A
)");
  try {
    renderSong(song, SORVANE_MUSIC_SOUNDFONT);
    ADD_FAILURE() << "rendered without its drum kit";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the soundfont has no preset 128:127 for the kit");
  }
}

}  // namespace
}  // namespace soundgen
