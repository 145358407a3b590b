// Every text the game can show that does not stand in the code as a marked
// literal: the catalogues' names and descriptions, the names the stages give
// their masters, and the story's pages and speakers. Listed by the area whose
// po/en file translates it; the keys are the Japanese texts in UTF-8, exactly
// as the game looks them up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/deta.h"
#include "story/scene_variants.h"

namespace sorvane::lab {

struct ShownText {
  std::string key;
  std::string where;  // the first place that shows it, for a translator
};

// "catalogue", "abilities", "story", "speakers".
const std::vector<std::string_view>& textAreas();

// The texts of one area, each once, in the order they are first met. The
// story areas read the scenes from `datArchive`. Throws for an unknown area.
std::vector<ShownText> shownTexts(std::string_view area, const Tdeta& d, const std::string& datArchive);

// Every script some player can see, each once: every scene for nobody in
// particular and for every job and character a new game can give the master.
std::vector<story::SceneScript> playedScripts(const std::string& datArchive);

// A po template of the texts (header included), for msgmerge.
std::string potOf(const std::vector<ShownText>& texts);

// A text as a po string body: backslash, quote, tab, CR and LF escaped.
std::string poEscape(std::string_view text);

}  // namespace sorvane::lab
