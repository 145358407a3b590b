/*
 * Gathers the texts the game shows from its data and writes them as a po template. The catalogue
 * and ability areas walk the loaded Tdeta and the stage, terrain and name tables. The story areas
 * load every scene variant some player could see and read its page lines. Every area feeds a
 * TextList, which drops empty and repeated keys and keeps each key's first place. potOf then
 * renders that list with poEscape.
 */
#include "shown_texts.h"

#include <set>
#include <stdexcept>

#include "campaign/new_game.h"
#include "data/stages/stage_definition.h"
#include "data/syori.h"
#include "data/tables/creature_table.h"
#include "data/terrain.h"
#include "data/types.h"
#include "data/unit.h"
#include "story/characters.h"
#include "story/english_page.h"
#include "story/scene_numbers.h"
#include "story/scene_variants.h"
#include "story/script.h"
#include "text/cp932.h"

namespace sorvane::lab {

namespace {

// Each key is kept once, with the place where it was first added. Empty keys are ignored, so
// missing descriptions never become entries.
class TextList {
 public:
  void add(std::string_view key, const std::string& where) {
    if (key.empty() || !seen_.insert(std::string(key)).second) return;
    texts_.push_back({std::string(key), where});
  }
  std::vector<ShownText> take() { return std::move(texts_); }

 private:
  std::set<std::string> seen_;
  std::vector<ShownText> texts_;
};

// Builds a place label such as at("skill", 3) giving "skill 3".
std::string at(std::string_view table, std::size_t i) { return std::string(table) + " " + std::to_string(i); }

void addStageNames(TextList& list, const std::vector<stages::StageDef>& stages) {
  for (const stages::StageDef& stage : stages) {
    const std::string where = "stage " + std::to_string(stage.stage);
    // Units whose N tests false are skipped, both in a stage and in its side variants.
    for (const stages::UnitDef& u : stage.units)
      if (u.N) list.add(u.N, where);
    for (const stages::SideVariant& v : stage.variants)
      for (const stages::UnitDef& u : v.units)
        if (u.N) list.add(u.N, where);
  }
}

std::vector<ShownText> catalogueTexts(const Tdeta& d) {
  TextList list;
  for (std::size_t i = 0; i < d.skills.size(); ++i) {
    list.add(d.skills[i].Name, at("skill", i));
    list.add(d.skills[i].Desc, at("skill", i));
  }
  for (std::size_t i = 0; i < d.specials.size(); ++i) {
    list.add(d.specials[i].Name, at("special", i));
    list.add(d.specials[i].Desc, at("special", i));
  }
  for (std::size_t i = 0; i < d.creatures.size(); ++i) list.add(d.creatures[i].Name, at("creature", i));
  addStageNames(list, stages::mainStoryStages());
  addStageNames(list, stages::extraStoryStages());
  for (const stages::FreeGroup& g : stages::freeBattleGroups())
    for (const stages::PartyDef& p : g.parties) list.add(p.N, "free battle " + std::to_string(g.group * 100 + p.party));
  for (std::size_t i = 0; i < kTerrain.size(); ++i) {
    list.add(kTerrain[i].name, at("terrain", i));
    list.add(kTerrain[i].strengthens, at("terrain", i));
    list.add(kTerrain[i].weakens, at("terrain", i));
  }
  for (std::size_t i = 0; i < kElementNames.size(); ++i) list.add(kElementNames[i], at("element", i));
  for (std::size_t i = 0; i < kJobNames.size(); ++i) {
    list.add(kJobNames[i].name, at("job", i));
    list.add(kJobNames[i].listed, at("job", i));
  }
  for (std::size_t i = 0; i < story::StoryCharacters().size(); ++i)
    list.add(story::StoryCharacters()[i].name, at("story character", i));
  for (std::size_t i = 0; i < kSummonMethodNames.size(); ++i) list.add(kSummonMethodNames[i], at("summoning", i));
  for (std::size_t i = 0; i < kWeatherNames.size(); ++i) list.add(kWeatherNames[i], at("weather", i));
  for (std::size_t i = 0; i < kStatusNames.size(); ++i) list.add(kStatusNames[i], at("status", i));
  return list.take();
}

std::vector<ShownText> abilityTexts(const Tdeta& d) {
  TextList list;
  for (std::size_t i = 0; i < d.abilities.size(); ++i) {
    list.add(d.abilities[i].Name, at("ability", i));
    list.add(d.abilities[i].Desc, at("ability", i));
  }
  return list.take();
}

}  // namespace

std::vector<story::SceneScript> playedScripts(const std::string& datArchive) {
  Tsyori s;
  SetUpNewGame(s);
  // The first, default player stands for nobody in particular. One more player follows for each
  // character and job pair, taken from the master that SetK builds.
  std::vector<story::ScenePlayer> players{{}};
  for (int c = 0; c < tables::kMasterCharacters; ++c)
    for (int job = 0; job < tables::kJobCount; ++job) {
      s.SetK(kPlayerMaster, masterEntry(c, job), 0);
      players.push_back(story::ScenePlayerOf(s.D->k[kPlayerMaster]));
    }
  std::set<std::string> seen;
  std::vector<story::SceneScript> scripts;
  for (const story::scenes::SceneUse& use : story::scenes::AllScenes())
    for (const story::ScenePlayer& who : players) {
      story::SceneScript script = story::LoadSceneScript(datArchive, use.scene, who);
      // Different players often load the same entry, so scripts are kept by unique entry name and
      // each variant is listed once.
      if (seen.insert(script.entry.name).second) scripts.push_back(std::move(script));
    }
  return scripts;
}

namespace {

// A page is its "#txt@" line and the text lines after it, up to three, until a line holding "#".
std::vector<ShownText> storyTexts(const std::string& datArchive, bool speakers) {
  TextList list;
  for (const story::SceneScript& scene : playedScripts(datArchive)) {
    const std::vector<std::string>& lines = scene.script.lines;
    // Scanning starts at the script's second line, and the place uses i + 1 so that it reads as a
    // 1-based line number.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const story::ScriptLine line = story::ParseLine(lines[i]);
      if (line.command != story::Command::Page) continue;
      const std::string where = scene.entry.name + ":" + std::to_string(i + 1);
      if (speakers) {
        // For speakers the key is the page command's argument, converted from Shift-JIS; the page
        // text is not read.
        list.add(text::fromCp932(line.argument), where);
        continue;
      }
      std::vector<std::string> page;
      // At most kPageLines text lines are read; any line containing "#" ends the page early.
      for (std::size_t k = i + 1; k < lines.size() && page.size() < story::kPageLines; ++k) {
        if (lines[k].find('#') != std::string::npos) break;
        page.push_back(text::fromCp932(lines[k]));
      }
      list.add(story::pageKey(page), where);
    }
  }
  return list.take();
}

}  // namespace

const std::vector<std::string_view>& textAreas() {
  static const std::vector<std::string_view> areas = {"catalogue", "abilities", "story", "speakers"};
  return areas;
}

std::vector<ShownText> shownTexts(std::string_view area, const Tdeta& d, const std::string& datArchive) {
  if (area == "catalogue") return catalogueTexts(d);
  if (area == "abilities") return abilityTexts(d);
  if (area == "story") return storyTexts(datArchive, false);
  if (area == "speakers") return storyTexts(datArchive, true);
  // Any other area name throws, so a mistyped area never yields an empty template.
  throw std::invalid_argument("no text area " + std::string(area));
}

std::string poEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

// Starts with the empty-msgid header that declares UTF-8. Then each text gets a "#:" place comment
// and an empty msgstr for translators to fill.
std::string potOf(const std::vector<ShownText>& texts) {
  std::string pot =
      "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: "
      "8bit\\n\"\n";
  for (const ShownText& t : texts) {
    pot += "\n#: " + t.where + "\n";
    pot += "msgid \"" + poEscape(t.key) + "\"\nmsgstr \"\"\n";
  }
  return pot;
}

}  // namespace sorvane::lab
