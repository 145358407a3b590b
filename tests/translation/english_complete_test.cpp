// The English catalogue the build compiled (game/locale/en/LC_MESSAGES/sorvane.mo)
// translates every text the game can show: the texts marked in the code, the
// catalogues, the stages' names, the story's pages and speakers. A missing or
// empty translation fails, named with the place that shows it; every story
// page's English fits the message window; every scene plays in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "data/archive/qda.h"
#include "data/syori.h"
#include "shown_texts.h"
#include "story/english_page.h"
#include "story/story_player.h"
#include "text/translate.h"

namespace sorvane {
namespace {

const std::string kGameDir = SORVANE_GAME_DIR;

// A compiled catalogue: key ("context\4key" for a msgctxt) to translation.
// Untranslated and fuzzy entries never reach a .mo file.
std::map<std::string, std::string> readMo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  auto word = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return v;
  };
  std::map<std::string, std::string> entries;
  if (bytes.size() < 20 || word(0) != 0x950412de) return entries;
  const std::uint32_t count = word(8), keys = word(12), values = word(16);
  auto string = [&](std::uint32_t table, std::uint32_t i) {
    return bytes.substr(word(table + 8 * i + 4), word(table + 8 * i));
  };
  for (std::uint32_t i = 0; i < count; ++i) entries[string(keys, i)] = string(values, i);
  return entries;
}

// The body of a po string: "\n", "\r", "\t", "\"" and "\\" read back.
std::string poUnescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
  }
  return out;
}

// The keys of a po template, with their first source reference.
std::vector<lab::ShownText> potKeys(const std::string& pot) {
  std::vector<lab::ShownText> keys;
  std::istringstream in(pot);
  std::string line, where, context, id, *field = nullptr;
  auto flush = [&] {
    if (!id.empty()) keys.push_back({context.empty() ? id : context + '\4' + id, where});
    where.clear(), context.clear(), id.clear(), field = nullptr;
  };
  while (std::getline(in, line)) {
    if (line.starts_with("#: ")) {
      flush();
      where = line.substr(3, line.find(' ', 3) - 3);
    } else if (line.starts_with("msgctxt \"")) {
      field = &context;
      *field = poUnescape(line.substr(9, line.size() - 10));
    } else if (line.starts_with("msgid \"")) {
      field = &id;
      *field = poUnescape(line.substr(7, line.size() - 8));
    } else if (line.starts_with("\"") && field) {
      *field += poUnescape(line.substr(1, line.size() - 2));
    } else if (line.starts_with("msgstr")) {
      field = nullptr;
    }
  }
  flush();
  return keys;
}

// Every text marked in the code (tr, trf, trc, N_, NC_), as xgettext finds it.
std::vector<lab::ShownText> markedTexts() {
  const std::string command = std::string("cd '") + SORVANE_SOURCE_DIR + "' && " + SORVANE_XGETTEXT +
                              " --qt --language=C++ --from-code=UTF-8 --keyword= --keyword=tr --keyword=trf:1"
                              " --keyword=trc:1c,2 --keyword=N_ --keyword=NC_:1c,2 --no-wrap --add-location=file -o -"
                              " $(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort) 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string pot;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) pot.append(buffer, n);
  pclose(pipe);
  return potKeys(pot);
}

class EnglishCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    english_ = readMo(kGameDir + "locale/en/LC_MESSAGES/sorvane.mo");
    state_ = new Tsyori;
    state_->D->InitSkills();
    state_->D->InitAbilities();
    state_->D->InitCreatures();
  }
  static void TearDownTestSuite() { delete state_; }

  std::vector<lab::ShownText> area(std::string_view name) const {
    return lab::shownTexts(name, *state_->D, kGameDir + "dat.qda");
  }
  // Fails once for the area, naming every text without English.
  void expectTranslated(std::string_view areaName, const std::vector<lab::ShownText>& texts) const {
    std::string missing;
    int count = 0;
    for (const lab::ShownText& t : texts) {
      const auto found = english_.find(t.key);
      if (found != english_.end() && !found->second.empty()) continue;
      ++count;
      missing += "\n  " + t.where + ": \"" + lab::poEscape(t.key) + "\"";
    }
    EXPECT_EQ(count, 0) << count << " of " << texts.size() << " texts of " << areaName
                        << " have no English:" << missing;
  }

  static inline std::map<std::string, std::string> english_;
  static inline Tsyori* state_ = nullptr;
};

TEST_F(EnglishCatalogue, TheCatalogueWasBuilt) { EXPECT_GT(english_.size(), 100u); }

TEST_F(EnglishCatalogue, EveryTextMarkedInTheCodeHasEnglish) {
  const std::vector<lab::ShownText> marked = markedTexts();
  ASSERT_GT(marked.size(), 100u) << "xgettext found too little in " << SORVANE_SOURCE_DIR << "src";
  expectTranslated("the code", marked);
}

TEST_F(EnglishCatalogue, EveryCatalogueAndStageTextHasEnglish) {
  for (std::string_view name : {"catalogue", "abilities"}) expectTranslated(name, area(name));
}

TEST_F(EnglishCatalogue, EveryStoryPageAndSpeakerHasEnglish) {
  for (std::string_view name : {"story", "speakers"}) expectTranslated(name, area(name));
}

TEST_F(EnglishCatalogue, EveryEnglishPageFitsTheMessageWindow) {
  for (const lab::ShownText& page : area("story")) {
    const auto found = english_.find(page.key);
    if (found == english_.end()) continue;
    const std::vector<std::string> lines = story::wrapWords(found->second);
    EXPECT_LE(lines.size(), story::kPageLines) << page.where << ": \"" << found->second << "\" takes " << lines.size()
                                               << " lines of " << story::kEnglishLineWidth;
  }
}

bool hasPicture(const std::string& name) {
  try {
    return !qda::LoadEntry(kGameDir + "png.qda", name + ".png").empty();
  } catch (const std::exception&) {
    return false;
  }
}

// Every scene clicked through in English: it reads without a problem, every
// backdrop it shows exists, and no line leaves the message window.
TEST(EnglishStory, EveryScenePlaysInEnglish) {
  ASSERT_TRUE(bindTranslations(kGameDir + "locale"));
  setLanguage(Language::English);
  for (const story::SceneScript& scene : lab::playedScripts(kGameDir + "dat.qda")) {
    SCOPED_TRACE(scene.entry.name);
    for (const story::Problem& p : story::CheckScript(scene.script))
      ADD_FAILURE() << "line " << p.line << ": " << p.message;
    story::SilentStorySound sound;
    story::StoryPlayer player(scene.entry.readKey, scene.script, sound);
    player.start();
    for (int click = 0; click < 2000 && !player.ended(); ++click) {
      for (int tick = 0; tick < 2000 && player.ticking(); ++tick) player.tick();
      const story::StoryFrame frame = player.frame();
      if (!frame.blank) {
        EXPECT_TRUE(hasPicture(frame.backdrop)) << frame.backdrop;
      }
      for (const std::string& line : frame.lines) {
        if (std::all_of(line.begin(), line.end(), [](unsigned char c) { return c < 0x80; })) {
          EXPECT_LE(line.size(), story::kEnglishLineWidth) << line;
        }
      }
      player.click();
    }
    EXPECT_TRUE(player.ended());
  }
  setLanguage(Language::Japanese);
}

}  // namespace
}  // namespace sorvane
