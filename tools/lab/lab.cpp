/*
 * Runs a script through the lab one line at a time. execute strips the `#` comment and the
 * surrounding whitespace, then takes the first word as the command. It stores the rest both as
 * free text in restOfLine_ and as whitespace-split arguments. It then calls the matching member
 * through a table of member pointers. A handler's error text or exception is printed as "error:
 * ...". Each successful command that is not in kNotJournalled is appended to journal_. The
 * constructor starts a new game directly, so a game state exists before the first line runs.
 */
#include "lab.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

namespace sorvane::lab {

namespace {

// A string that is all whitespace yields an empty view; otherwise the result runs from the first
// to the last non-space character.
std::string_view trim(std::string_view s) {
  const char* space = " \t\r\n";
  std::size_t b = s.find_first_not_of(space);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(space) - b + 1);
}

}  // namespace

Lab::Lab(std::ostream& out, std::string gameDir) : out_(out), gameDir_(std::move(gameDir)) {
  // The state is created before newgame runs. That call goes straight to cmdNewGame rather than
  // through execute, so it is never journalled.
  state_ = std::make_unique<Tsyori>();
  cmdNewGame({});
}

void Lab::run(std::istream& script) {
  std::string line;
  while (std::getline(script, line)) execute(line);
}

void Lab::execute(std::string_view line) {
  // Everything from the first '#' is dropped, including a '#' inside free text. For example, "move
  // 3 5 7 # go" becomes "move 3 5 7".
  line = trim(line.substr(0, line.find('#')));
  if (line.empty()) return;

  // The command word ends at the first space or tab. A line with no arguments leaves restOfLine_
  // empty and args with no items.
  std::size_t wordEnd = line.find_first_of(" \t");
  std::string command(line.substr(0, wordEnd));
  restOfLine_ = wordEnd == std::string_view::npos ? "" : std::string(trim(line.substr(wordEnd)));
  Args args;
  std::istringstream words(restOfLine_);
  for (std::string w; words >> w;) args.push_back(w);

  using Handler = std::string (Lab::*)(const Args&);
  // clang-format off
  static const std::pair<std::string_view, Handler> kCommands[] = {
      {"seed", &Lab::cmdSeed},       {"newgame", &Lab::cmdNewGame}, {"map", &Lab::cmdMap},
      {"mapline", &Lab::cmdMapLine}, {"terrain", &Lab::cmdTerrain}, {"set", &Lab::cmdSet},
      {"place", &Lab::cmdPlace},     {"global", &Lab::cmdGlobal},   {"print", &Lab::cmdPrint},
      {"hash", &Lab::cmdHash},       {"setk", &Lab::cmdSetK},       {"stage", &Lab::cmdStage},
      {"select", &Lab::cmdSelect},   {"hosei", &Lab::cmdHosei},     {"moveReach", &Lab::cmdMoveReach},
      {"summonReach", &Lab::cmdSummonReach}, {"skillReach", &Lab::cmdSkillReach},
      {"skillArea", &Lab::cmdSkillArea},     {"specialReach", &Lab::cmdSpecialReach},
      {"specialArea", &Lab::cmdSpecialArea}, {"move", &Lab::cmdMove},
      {"skill", &Lab::cmdSkill},     {"summon", &Lab::cmdSummon},   {"return", &Lab::cmdReturn},
      {"use", &Lab::cmdUse},         {"start", &Lab::cmdStart},     {"tchange", &Lab::cmdTchange},
      {"surrender", &Lab::cmdSurrender}, {"answer", &Lab::cmdAnswer}, {"feedback", &Lab::cmdFeedback},
      {"ai", &Lab::cmdAiCheck},      {"autoplay", &Lab::cmdAutoplay}, {"battle", &Lab::cmdBattle},
      {"duel", &Lab::cmdDuel},
      {"undo", &Lab::cmdUndo},       {"order", &Lab::cmdOrder},     {"orders", &Lab::cmdOrders},
      {"rngstate", &Lab::cmdRngState},
      {"save", &Lab::cmdSave},       {"load", &Lab::cmdLoad},       {"slotline", &Lab::cmdSlotLine},
      {"progress", &Lab::cmdProgress}, {"progressline", &Lab::cmdProgressLine},
      {"formation", &Lab::cmdFormation}, {"prep", &Lab::cmdPrep},     {"export", &Lab::cmdExport},
      {"campaign", &Lab::cmdCampaign}, {"flag", &Lab::cmdFlag},      {"story", &Lab::cmdStory},
      {"texts", &Lab::cmdTexts},
  };
  // clang-format on
  // Lines that only look, and the orders (journalled by the command
  // interface in their own form), are not part of a replay's set-up.
  static constexpr std::string_view kNotJournalled[] = {
      "print",    "hash",         "feedback", "orders",    "order", "move",    "skill",  "summon",
      "return",   "use",          "tchange",  "surrender", "undo",  "newgame", "battle", "save",
      "slotline", "progressline", "export",   "campaign",  "story", "texts",
  };
  // Searches the table in order and runs the first entry whose name matches, exactly and
  // case-sensitively.
  for (const auto& [name, handler] : kCommands) {
    if (name != command) continue;
    std::string error;
    try {
      error = (this->*handler)(args);
    } catch (const std::exception& e) {
      // Exceptions from a handler become its error text, so the script continues with the next
      // line.
      error = e.what();
    }
    if (!error.empty()) {
      out_ << "error: " << error << "\n";
      return;
    }
    // Journals the trimmed line without its comment, and only when the handler succeeded and the
    // command is not a look-only or order command.
    if (std::find(std::begin(kNotJournalled), std::end(kNotJournalled), command) == std::end(kNotJournalled))
      journal_.emplace_back(line);
    return;
  }
  // Unknown commands are reported but never journalled.
  out_ << "error: unknown command " << command << "\n";
}

}  // namespace sorvane::lab
