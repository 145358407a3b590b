// sorvane-soundgen: builds the game's music and effects from their text
// sources in assets/sound.
//   sorvane-soundgen music SONG.txt SOUNDFONT.sf2 OUT.ogg
//   sorvane-soundgen effects EFFECTS.txt OUTDIR
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "effects.h"
#include "loudness.h"
#include "render.h"
#include "song.h"

namespace {
// Reads the whole file in binary, so its bytes are kept as they are. A file that cannot be opened
// throws, and main reports it.
std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Written beside the target and renamed, so a failed run leaves no half file.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  std::filesystem::rename(tmp, path);
}
}  // namespace

// Exits with 0 on success, 2 on a usage error and 1 on any exception, after printing its message.
int main(int argc, char** argv) {
  try {
    std::string mode = argc > 1 ? argv[1] : "";
    // The five arguments are the program, the mode, the song, the soundfont and the output file.
    if (mode == "music" && argc == 5) {
      soundgen::Song song = soundgen::parseSong(readText(argv[2]));
      soundgen::Rendered music = soundgen::renderSong(song, argv[3]);
      // Peaks stay 1 dB under full scale: the encoder's rounding can overshoot a little.
      soundgen::Levelled level = soundgen::levelTo(music.audio, soundgen::kMusicLoudness, 0.89);
      writeFile(argv[4], soundgen::encodeMusic(music, 0.3f));
      // Frames are divided by 44,100, the rate Audio uses. A peak of 0.89 prints as about -1.01
      // dBFS.
      std::cout << std::filesystem::path(argv[4]).filename().string() << ": "
                << static_cast<double>(music.audio.frames()) / 44100 << " s, loops from "
                << static_cast<double>(music.loopFrom) / 44100 << " s to " << static_cast<double>(music.loopTo) / 44100
                << " s; " << std::fixed << std::setprecision(2) << level.before << " LUFS from the synthesiser, "
                << level.after << " LUFS written, peak " << 20 * std::log10(level.peak) << " dBFS; presets";
      for (const soundgen::Instrument& i : song.instruments) std::cout << ' ' << i.bank() << ':' << i.program;
      std::cout << '\n';
      return 0;
    }
    if (mode == "effects" && argc == 4) {
      // The output directory is created first, and each effect is then written there as a WAV file
      // under its own name.
      std::filesystem::create_directories(argv[3]);
      for (const auto& [name, samples] : soundgen::synthesiseEffects(readText(argv[2])))
        writeFile(std::filesystem::path(argv[3]) / name, soundgen::wavFile(samples));
      return 0;
    }
    std::cerr << "usage: sorvane-soundgen music SONG.txt SOUNDFONT OUT.ogg\n"
                 "       sorvane-soundgen effects EFFECTS.txt OUTDIR\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "sorvane-soundgen: " << e.what() << '\n';
    return 1;
  }
}
