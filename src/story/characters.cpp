/*
 * Holds the fixed list of story characters, each with a translatable name, a short id and an
 * expression count, and finds a character's index in that list by name.
 */
#include "story/characters.h"

#include "text/translate.h"

namespace sorvane::story {

// The table is built once, on the first call. A character's number elsewhere is its index here, so
// reordering entries renumbers the characters.
const std::vector<StoryCharacter>& StoryCharacters() {
  // Expressions: 0 calm, 1 glad, 2 stern or troubled.
  // clang-format off
  static const std::vector<StoryCharacter> table = {
      {N_("くらたん"),     "kura",   3},
      {N_("ナイアス"),     "nai",    3},
      {N_("ルエリア"),     "ruel",   3},
      {N_("チコリ"),       "chico",  3},
      {N_("リリィ"),       "lily",   3},
      {N_("カエデ"),       "kaede",  3},
      {N_("アヤメ"),       "ayame",  3},
      {N_("アルカネット"), "arca",   3},
      {N_("ゼロット"),     "zelot",  3},
      {N_("エネルゲイア"), "energ",  3},
      {N_("シレネ"),       "sirene", 3},
      {N_("カシア"),       "kasia",  3},
      {N_("ミレット"),     "millet", 3},
      {N_("エンジュ"),     "enju",   3},
      {N_("チーゼル"),     "teasel", 3},
      {N_("アリス"),       "alice",  3},
      {N_("エンテレケイア"), "entel", 3},
  };
  // clang-format on
  return table;
}

// A linear search on the stored name; the first matching index is returned, or -1 when no entry
// matches.
int FindStoryCharacter(std::string_view name) {
  const auto& table = StoryCharacters();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace sorvane::story
