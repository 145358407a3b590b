// sorvane-lab [--lang ja|en] [SCRIPT]: runs lab commands from SCRIPT, or from
// standard input. Japanese by default, as every script expects; `--lang en`
// prints the texts the game shows in English.
#include <fstream>
#include <iostream>
#include <string_view>

#include "data/game_dir.h"
#include "lab.h"
#include "text/translate.h"

int main(int argc, char** argv) {
  using namespace sorvane;
  const std::string gameDir = findGameDir();
  int first = 1;
  if (argc > 1 && std::string_view(argv[1]) == "--lang") {
    const auto language = argc > 2 ? languageFromCode(argv[2]) : std::nullopt;
    if (!language) {
      std::cerr << "sorvane-lab: --lang takes ja or en\n";
      return 2;
    }
    if (*language == Language::English && !bindTranslations(gameDir + "locale")) {
      std::cerr << "sorvane-lab: no English catalogue in " << gameDir << "locale\n";
      return 1;
    }
    setLanguage(*language);
    first = 3;
  }
  if (argc > first + 1) {
    std::cerr << "usage: sorvane-lab [--lang ja|en] [SCRIPT]\n";
    return 2;
  }
  lab::Lab lab(std::cout, gameDir);
  if (argc == first + 1) {
    std::ifstream script(argv[first]);
    if (!script) {
      std::cerr << "sorvane-lab: cannot read " << argv[first] << "\n";
      return 1;
    }
    lab.run(script);
  } else {
    lab.run(std::cin);
  }
  return 0;
}
