/*
 * Decides the language from the command line, the kept setting or the locale, in that order, and
 * removes --lang when restarting.
 */
#include "app/language_choice.h"

namespace sorvane {

Language startLanguage(std::optional<Language> commandLine, std::optional<Language> kept) {
  if (commandLine) return *commandLine;
  if (kept) return *kept;
  return languageFromEnvironment();
}

std::vector<std::string> restartArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Index 0, the program path, is kept even when it reads "--lang".
    if (i > 0 && arguments[i] == "--lang") {
      ++i;  // and its value
      continue;
    }
    kept.push_back(arguments[i]);
  }
  return kept;
}

}  // namespace sorvane
