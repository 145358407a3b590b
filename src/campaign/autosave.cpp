/*
 * Writes, loads and inspects the autosave, a slot file with a fixed name in the save folder.
 * Writing builds the same lines as a numbered slot and then writes the progress file. Loading
 * hands the lines to the same takeOver step that slots use. autosaveStage only reads and parses
 * the file for the load-menu label, turning every failure into kNoSlotStage instead of throwing.
 */
#include "campaign/autosave.h"

#include "campaign/progress_file.h"
#include "campaign/settings.h"
#include "text/translate.h"

namespace sorvane {

std::filesystem::path autosaveFile(const UserFolders& folders) { return folders.saveFolder / "autosave.dat"; }

void writeAutosave(Tsyori& state, Campaign& campaign, const UserFolders& folders) {
  ensureSaveFolder(folders);
  const std::vector<std::string> lines = slotLines(state, state.Random(150000000));
  // The slot file is written before the progress file.
  writeUserFileAtomically(autosaveFile(folders), joinFileLines(lines));
  rcsave(state, campaign, folders);
}

SlotLoad loadAutosave(Tsyori& state, Campaign& campaign, const UserFolders& folders) {
  const auto path = autosaveFile(folders);
  const std::optional<std::string> bytes = readUserFile(path);
  if (!bytes) throw UserFileError(tr("自動セーブがありません"));
  const std::vector<std::string> lines = fileLines(*bytes);
  // A file with fewer lines than a slot holds is rejected before parsing, and the error names its
  // path.
  if (lines.size() < kSlotLines) throw UserFileError(path.string() + " is too short for a save");
  return takeOverSlot(lines, state, campaign, folders);
}

i32 autosaveStage(const UserFolders& folders, const Tdeta& catalogue) {
  std::optional<std::string> bytes;
  try {
    bytes = readUserFile(autosaveFile(folders));
  } catch (const UserFileError&) {
    // A read error only hides the label here.
    return kNoSlotStage;  // loading it will say why
  }
  if (!bytes) return kNoSlotStage;
  const std::vector<std::string> lines = fileLines(*bytes);
  if (lines.size() < kSlotLines) return kNoSlotStage;
  const SlotParse parsed = parseSlotLines(lines, catalogue);
  return parsed.error == 0 ? parsed.data.storyStage : kNoSlotStage;
}

}  // namespace sorvane
