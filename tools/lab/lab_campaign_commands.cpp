// The lab's commands over the player's files: save slots, the progress file,
// formations and the records view. The files go to the folders the XDG
// variables name, so a script run can point them at a scratch folder.
#include <ostream>
#include <utility>

#include "campaign/formations.h"
#include "campaign/progress_file.h"
#include "campaign/records_view.h"
#include "campaign/save_slot.h"
#include "lab.h"
#include "lab_parse.h"
#include "text/translate.h"

namespace sorvane::lab {

namespace {

// A message box's lines on one line of the lab's output.
std::string oneLine(std::string text) {
  // Each newline is replaced by a space, and the search starts again from the beginning every
  // time. For example, "a\nb\nc" becomes "a b c" after two passes, and text with no newline comes
  // back unchanged.
  for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, " ");
  return text;
}

// The limit itself is refused, so a limit of kSlotCount accepts 0 through kSlotCount - 1.
bool parseBelow(const std::string& text, int limit, i32& value) {
  return parseInt(text, value) && value >= 0 && value < limit;
}

// Replaces line `line` of `file` with `text` (adding empty lines up to it when the file is shorter).
std::string replaceLine(const std::filesystem::path& file, const std::string& lineText, const std::string& text) {
  i32 line = 0;
  // The line number is bounded before the resize below, so a large number cannot grow the line
  // vector without limit.
  if (!parseInt(lineText, line) || line < 0 || line > 100000) return "line numbers are 0..100000: " + lineText;
  // Only an existing, readable file is edited; a missing file is reported and is not created.
  std::optional<std::string> bytes = readUserFile(file);
  if (!bytes) return "no file " + file.string();
  std::vector<std::string> lines = fileLines(*bytes);
  if (std::size_t(line) >= lines.size()) lines.resize(std::size_t(line) + 1);
  lines[std::size_t(line)] = text;
  writeUserFileAtomically(file, joinFileLines(lines));
  return {};
}

// The text after the first `words` words of the command's arguments.
std::string textAfter(const std::string& rest, std::size_t words) {
  // Each pass skips blanks and then one word. If the arguments run out before `words` words, the
  // result is empty.
  std::size_t at = 0;
  for (std::size_t w = 0; w < words; ++w) {
    at = rest.find_first_not_of(" \t", at);
    at = rest.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
  }
  // For rest "3 7 hello  world" and two words, start lands on "hello", so "hello  world" is
  // returned with its inner spacing kept. If only blanks follow, the result is empty.
  std::size_t start = rest.find_first_not_of(" \t", at);
  return start == std::string::npos ? std::string() : rest.substr(start);
}

// The returned word follows "progress " in the output; the final return covers a value outside the
// four listed outcomes.
const char* outcomeName(ProgressLoad::Outcome o) {
  switch (o) {
    case ProgressLoad::Outcome::Loaded: return "loaded";
    case ProgressLoad::Outcome::Missing: return "missing, cleared";
    case ProgressLoad::Outcome::RestoredFromBackup: return "restored from save.dat.bak";
    case ProgressLoad::Outcome::Cleared: return "cleared";
  }
  return "";
}

}  // namespace

std::string Lab::cmdSave(const Args& a) {
  i32 n = 0;
  if (a.size() != 1 || !parseBelow(a[0], kSlotCount, n)) return "usage: save N (slot 0..9)";
  // The folders are looked up again for every command, so each save uses the folders in force at
  // that moment.
  saveSlot(n, *state_, campaign_, UserFolders::fromEnvironment());
  out_ << "saved slot " << n << "\n";
  return {};
}

std::string Lab::cmdLoad(const Args& a) {
  i32 n = 0;
  if (a.size() != 1 || !parseBelow(a[0], kSlotCount, n)) return "usage: load N (slot 0..9)";
  SlotLoad load = loadSlot(n, *state_, campaign_, UserFolders::fromEnvironment());
  // On failure the message becomes the command's error, and the battle is left as it was.
  if (load.error != 0) return oneLine(load.message);
  // The next battle() call builds a new Battle and command interface over the loaded state.
  battle_.reset();  // the party changed under it
  out_ << "loaded slot " << n << "\n";
  if (!load.progressMessage.empty()) out_ << "progress: " << oneLine(load.progressMessage) << "\n";
  return {};
}

std::string Lab::cmdSlotLine(const Args& a) {
  i32 n = 0;
  if (a.size() < 2 || !parseBelow(a[0], kSlotCount, n)) return "usage: slotline N LINE TEXT";
  // The text is taken from the raw line after the slot and line number, so its spacing survives.
  // With exactly two arguments the text is empty, which blanks that line.
  return replaceLine(UserFolders::fromEnvironment().slotFile(n), a[1], textAfter(restOfLine_, 2));
}

std::string Lab::cmdProgress(const Args& a) {
  if (a.size() != 1 || (a[0] != "save" && a[0] != "load")) return "usage: progress save|load";
  const UserFolders folders = UserFolders::fromEnvironment();
  if (a[0] == "save") {
    rcsave(*state_, campaign_, folders);
    out_ << "progress saved\n";
    return {};
  }
  ProgressLoad load = rcload(*state_, campaign_, folders);
  // Any error is printed before the outcome, and the outcome line is printed in every case.
  if (!load.message.empty()) out_ << "error: " << oneLine(load.message) << "\n";
  out_ << "progress " << outcomeName(load.outcome) << "\n";
  return {};
}

std::string Lab::cmdProgressLine(const Args& a) {
  if (a.empty()) return "usage: progressline LINE TEXT";
  // This works like slotline but skips only the line number; replaceLine parses and bounds that
  // number.
  return replaceLine(UserFolders::fromEnvironment().progressFile(), a[0], textAfter(restOfLine_, 1));
}

std::string Lab::cmdFormation(const Args& a) {
  i32 r = 0;
  // The formation index must be below kFormationCount.
  if (a.size() != 2 || (a[0] != "save" && a[0] != "load") || !parseBelow(a[1], kFormationCount, r))
    return "usage: formation save|load N (0..19)";
  const UserFolders folders = UserFolders::fromEnvironment();
  if (a[0] == "save") {
    saveFormation(r, *state_, folders);
    out_ << "formation " << r << " saved\n";
  } else {
    loadFormation(r, *state_, folders);
    out_ << "formation " << r << " loaded\n";
  }
  return {};
}

// The output comes in five parts: counters, the cleared-job row, the creature list, the three
// totals, and the characters.
std::string Lab::printRecords(const Args& a) {
  if (a.size() != 1) return "usage: print records";
  const RecordsView view = recordsView(*state_->D);
  for (const CounterRow& c : view.counters) out_ << c.label << c.value << "\n";
  out_ << tr("全ｸﾘ職業");
  for (const JobRow& j : view.jobs) out_ << " " << j.text;
  out_ << "\n";
  for (const CollectionRow& c : view.creatures) {
    // A creature type with none of the three marks is left out of the list, but the totals below
    // come from the view as it stands.
    if (!c.defeated && !c.acquired && !c.summoned) continue;
    out_ << c.type << " " << c.name;
    const std::pair<bool, const char*> marks[] = {
        {c.defeated, "倒した"}, {c.acquired, "取得した"}, {c.summoned, "召喚した"}};
    for (const auto& [done, label] : marks)
      if (done) out_ << " " << tr(label);
    out_ << "\n";
  }
  out_ << tr("倒した") << "X" << view.defeatedCount << " " << tr("取得した") << "X" << view.acquiredCount << " "
       << tr("召喚した") << "X" << view.summonedCount << "\n";
  for (const CharacterRow& c : view.characters)
    out_ << c.character << " " << (c.unlocked ? c.name : "?") << " " << c.condition << "\n";
  return {};
}

}  // namespace sorvane::lab
