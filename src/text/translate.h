// The game's languages. Japanese is the game's own voice: every text is
// written in Japanese in the code, the tables and the scenes, and that text is
// the key under which the English catalogue (po/en/*.po, compiled into
// locale/en/LC_MESSAGES/sorvane.mo beside the archives) holds its translation.
//
// Mark a shown text where it is written: tr("…") for a fixed text, trf("…%1…",
// x) for one with values, trc("context", "…") where one Japanese word needs two
// English ones, and N_("…") in a table that is translated where it is shown
// (NC_("context", "…") when it is shown through trc).
// A runtime text (a unit's name, a catalogue entry) goes through tr(std::string).
// In Japanese every call returns its key untouched, so nothing the lab or a
// save prints changes unless English is chosen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Marks a text in a table for the catalogue extractor; it is translated where it is shown.
#define N_(text) text
// The same for a text translated under a context where it is shown (trc(context, text)).
#define NC_(context, text) text

namespace sorvane {

enum class Language { Japanese, English };

Language currentLanguage();

// Chooses the language for every later tr(). English needs bindTranslations() first.
void setLanguage(Language language);

// Reads the English catalogue from `localeDir`/en/LC_MESSAGES/sorvane.mo.
// Returns false (and keeps Japanese for every text) when it is missing.
bool bindTranslations(const std::string& localeDir);

// The language the desktop asks for: LC_ALL, else LC_MESSAGES, else LANG.
// Japanese for a Japanese locale, for C/POSIX and for none; English otherwise.
Language languageFromEnvironment();

// "ja" / "en" (as on the command line and in config.ini), or nothing.
std::optional<Language> languageFromCode(std::string_view code);
std::string_view languageCode(Language language);

// The text in the current language; the Japanese key when there is no translation.
const char* tr(const char* japanese);
std::string tr(const std::string& japanese);

// As tr(), for a key that needs its own translation in `context` (a po msgctxt).
const char* trc(const char* context, const char* japanese);

// Fills %1 … %9 in the translated text with the values, in any order the
// language needs ("%1は%2の経験値を得ました。" → "%1 gained %2 experience.").
std::string fillArguments(std::string_view text, const std::string* values, std::size_t count);

template <typename... Values>
std::string trf(const char* japanese, const Values&... values) {
  auto text = [](const auto& value) -> std::string {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
      return std::to_string(value);
    } else {
      return std::string(value);
    }
  };
  const std::string filled[] = {text(values)..., std::string()};
  return fillArguments(tr(japanese), filled, sizeof...(Values));
}

}  // namespace sorvane
