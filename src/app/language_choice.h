// Which language the game speaks this run, and how it starts again in
// another one: the language is chosen once at start-up, so a change made on
// the title or in the settings takes effect through a restart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/translate.h"

namespace sorvane {

// --lang on the command line wins; else the player's choice kept in
// config.ini; else the desktop's locale (a first start).
Language startLanguage(std::optional<Language> commandLine, std::optional<Language> kept);

// The arguments for starting the game again in the kept language: the
// program's own arguments without a --lang that would override it.
std::vector<std::string> restartArguments(const std::vector<std::string>& arguments);

}  // namespace sorvane
