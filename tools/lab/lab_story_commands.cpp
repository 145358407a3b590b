// `story N [JOB [PORTRAIT]]`: plays scene N from dat.qda without a window,
// clicking through it, and prints what the story page would show and play.
// The variant is the one a player master of that job and portrait would see;
// what is not given comes from the lab's player master (unit record 0).
// `story file PATH [JOB [PORTRAIT]]` plays a script file the same way, so a
// scene can be checked while it is written, before it is packed.
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "data/archive/qda.h"
#include "lab.h"
#include "lab_parse.h"
#include "story/characters.h"
#include "story/scene_variants.h"
#include "story/story_player.h"
#include "text/cp932.h"

namespace sorvane::lab {
namespace {

using namespace story;

struct PrintingSound : StorySound {
  explicit PrintingSound(std::ostream& out) : out(out) {}
  std::ostream& out;
  void playMusic(Music m) override { out << "music " << m.track << "\n"; }
  void stopMusic(bool fade) override { out << (fade ? "music fade\n" : "music stop\n"); }
  void playEffect(int channel, Sound s, bool loop) override {
    out << "effect" << channel << " " << static_cast<int>(s) << (loop ? " loop\n" : "\n");
  }
  void stopEffect(int channel, bool fade) override { out << "effect" << channel << (fade ? " fade\n" : " stop\n"); }
  int effectHoldMs(Sound) override { return 0; }
};

std::string portraitsOf(const StoryFrame& f) {
  std::ostringstream s;
  for (const PortraitDraw& d : f.portraits)
    s << " " << d.slot << ":" << StoryCharacters()[d.character].name << "/" << d.expression;
  return s.str();
}

const char* followUpName(FollowUp f) {
  switch (f) {
    case FollowUp::Battle: return "battle";
    case FollowUp::Preparation: return "preparation";
    case FollowUp::Credits: return "credits";
    case FollowUp::None: break;
  }
  return "none";
}

namespace fs = std::filesystem;

// A script file as dat.qda holds it: a source in UTF-8 (as in assets/story/)
// is packed to Shift-JIS with CR LF; bytes that are no UTF-8 are taken as
// packed already.
qda::Bytes readScriptFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string script = bytes.str();
  try {
    script = text::toCp932Lines(script);
  } catch (const text::EncodingError&) {
  }
  return qda::Bytes(script.begin(), script.end());
}

// The scene number of a plain script's file name, "story<N>.txt" or
// "story<N>.dat"; -1 for any other name.
int sceneOfFileName(const fs::path& file) {
  const std::string stem = file.stem().string();
  i32 scene = -1;
  if (!stem.starts_with("story") || !parseInt(stem.substr(5), scene) || scene < 0) return -1;
  return scene;
}

// The file plays as the archive's entry of the same name would: beside a
// plain scene's file, the variants for `who` are looked for in the same folder
// and with the same extension, the most particular first.
SceneScript loadScriptFile(const fs::path& file, ScenePlayer who) {
  const int scene = sceneOfFileName(file);
  if (scene < 0) {
    const qda::Bytes bytes = readScriptFile(file);
    return {{file.stem().string() + ".dat", 0}, LoadScript(std::string(bytes.begin(), bytes.end()))};
  }
  const std::string extension = file.extension().string();
  return LoadSceneScript(scene, who, [&](const std::string& entry) {
    fs::path source = file.parent_path() / entry;
    return readScriptFile(source.replace_extension(extension));
  });
}

}  // namespace

std::string Lab::cmdStory(const Args& a) {
  const bool fromFile = !a.empty() && a[0] == "file";
  const std::size_t first = fromFile ? 2 : 1;  // the arguments before JOB
  i32 scene = 0;
  ScenePlayer who = ScenePlayerOf(state().D->k[kPlayerMaster]);
  if (a.size() < first || a.size() > first + 2 || (!fromFile && !parseInt(a[0], scene)) ||
      (a.size() > first && !parseInt(a[first], who.job)) ||
      (a.size() > first + 1 && !parseInt(a[first + 1], who.portrait)))
    return "usage: story N|file PATH [JOB [PORTRAIT]]";
  const SceneScript loaded = fromFile ? loadScriptFile(a[1], who) : LoadSceneScript(gameDir_ + "dat.qda", scene, who);
  const Script& script = loaded.script;
  out_ << "entry " << loaded.entry.name << "\n";
  for (const Problem& p : CheckScript(script)) out_ << "problem line " << p.line << ": " << p.message << "\n";

  PrintingSound sound(out_);
  StoryPlayer player(loaded.entry.readKey, script, sound);
  player.start();
  std::string backdrop, portraits;
  int printedPage = -1;
  for (int step = 0; step < 5000 && !player.ended(); ++step) {
    while (player.ticking()) player.tick();
    const StoryFrame f = player.frame();
    if (f.blank) break;
    if (f.backdrop != backdrop) out_ << "background " << (backdrop = f.backdrop) << "\n";
    if (portraitsOf(f) != portraits)
      out_ << "portraits" << ((portraits = portraitsOf(f)).empty() ? " none" : portraits) << "\n";
    const StoryPage& page = player.pages()[player.pageIndex()];
    if (page.textLine >= 0 && page.textLine != printedPage) {
      printedPage = page.textLine;
      out_ << "[" << f.speaker << "]";
      for (const std::string& line : f.lines)
        if (!line.empty()) out_ << " " << line;
      out_ << "\n";
    }
    const int line = player.lineIndex(), pageIndex = player.pageIndex();
    player.click();
    if (!player.ended() && !player.ticking() && player.lineIndex() == line && player.pageIndex() == pageIndex) {
      out_ << "no #end: the last page waits\n";
      break;
    }
  }
  out_ << "followup=" << followUpName(player.followUp()) << "\n";
  return "";
}

}  // namespace sorvane::lab
