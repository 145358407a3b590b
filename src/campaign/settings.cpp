/*
 * Reads and writes the game's INI settings file, mapping its keys to Settings fields through the
 * two key tables of member pointers, so one loop handles every flag and every integer. readIni
 * turns any read or decode exception into a warning and a default IniFile. Every write first loads
 * the current file through iniToChange, overlays the changed keys and writes it all back, so
 * unknown keys and other sections survive. Section [save] holds one story stage per slot, under
 * keys "save0" to "save9".
 */
#include "campaign/settings.h"

#include <cstdint>
#include <system_error>

#include "campaign/ini_file.h"
#include "campaign/padded_fields.h"
#include "campaign/user_files.h"
#include "text/cp932.h"

namespace sorvane {

namespace fs = std::filesystem;

namespace {

// Section names: [config] holds the Settings fields and [save] the slot stages.
constexpr std::string_view kConfig = "config";
constexpr std::string_view kSave = "save";

// The settings as a designer reads them: key, field, default comes from Settings{}.
struct FlagKey {
  const char* key;
  bool Settings::*field;
};
// A flag reads as true for any nonzero integer. A missing or unparsable value keeps the default,
// and a flag is written back as "1" or "0".
constexpr FlagKey kFlagKeys[] = {
    {"OTO", &Settings::musicPreloaded}, {"BFc", &Settings::mapTeamColours}, {"BFs", &Settings::mapMarkActed},
    {"BFh", &Settings::mapShowHpSp},    {"KLs", &Settings::listMarkActed},  {"KLh", &Settings::listShowHpSp},
    {"EFc", &Settings::fastDrawing},
};

// An integer key; values outside min..max read as `corrected`.
struct NumberKey {
  const char* key;
  i32 Settings::*field;
  i32 min, max, corrected;
};
// Left and Top accept every i32 and so are never corrected. For example, Framec=5 reads as 0 and
// SEvo=-1 as 12.
constexpr NumberKey kNumberKeys[] = {
    {"KLts", &Settings::listTab, 0, 2, 0},
    {"BGMvo", &Settings::musicVolume, 0, 25, 12},
    {"SEvo", &Settings::effectVolume, 0, 25, 12},
    {"Framec", &Settings::frameColour, 0, 4, 0},
    {"AIlv", &Settings::aiLevel, 0, 1, 0},
    {"Left", &Settings::windowLeft, INT32_MIN, INT32_MAX, -1},
    {"Top", &Settings::windowTop, INT32_MIN, INT32_MAX, -1},
};
constexpr const char* kFontKey = "Fname";
constexpr const char* kLanguageKey = "Lang";

struct ReadIni {
  IniFile ini;
  std::string warning;
};

// A missing file gives a default IniFile and no warning. An exception while reading or decoding,
// including from a file that exists but cannot be read, also leaves r.ini at its default and sets
// the warning.
ReadIni readIni(const fs::path& configFile) {
  ReadIni r;
  std::optional<std::string> bytes;
  try {
    bytes = readUserFile(configFile);
    if (bytes) r.ini = IniFile::parse(text::fromCp932(*bytes));
  } catch (const std::exception& e) {
    r.warning = configFile.string() + " cannot be read (" + e.what() + "); the default settings are used";
  }
  return r;
}

// A failure to create the folder becomes a UserFileError. The text is encoded back to CP932 before
// the atomic write.
void writeIni(const fs::path& configFile, const IniFile& ini) {
  std::error_code ec;
  fs::create_directories(configFile.parent_path(), ec);
  if (ec) throw UserFileError("cannot create " + configFile.parent_path().string() + ": " + ec.message());
  writeUserFileAtomically(configFile, text::toCp932(ini.text()));
}

// The file as an IniFile to change; an undecodable file is moved aside, so
// that writing the settings never silently destroys it.
IniFile iniToChange(const fs::path& configFile) {
  ReadIni r = readIni(configFile);
  if (!r.warning.empty()) {
    fs::path aside = configFile;
    aside += ".damaged";
    std::error_code ec;
    // A failed rename is ignored, so the settings are still written over a file that could not be
    // moved aside.
    fs::rename(configFile, aside, ec);
  }
  // After a warning this is a default IniFile, so only the keys the caller sets reach the new
  // file.
  return r.ini;
}

}  // namespace

Settings settingsFromIni(const IniFile& ini) {
  Settings s;
  for (const FlagKey& k : kFlagKeys) {
    std::optional<std::string> text = ini.get(kConfig, k.key);
    std::optional<i32> value = text ? parseNumber(*text) : std::nullopt;
    if (value) s.*k.field = *value != 0;
  }
  for (const NumberKey& k : kNumberKeys) {
    std::optional<std::string> text = ini.get(kConfig, k.key);
    std::optional<i32> value = text ? parseNumber(*text) : std::nullopt;
    if (value) s.*k.field = *value;
    // The range check also runs when the key is missing. For example, "BGMvo=30" first stores 30,
    // which is then corrected to 12.
    if (s.*k.field < k.min || s.*k.field > k.max) s.*k.field = k.corrected;
  }
  if (std::optional<std::string> face = ini.get(kConfig, kFontKey)) s.fontFace = *face;
  if (std::optional<std::string> code = ini.get(kConfig, kLanguageKey)) s.language = languageFromCode(*code);
  return s;
}

void settingsToIni(const Settings& s, IniFile& ini) {
  for (const FlagKey& k : kFlagKeys) ini.set(kConfig, k.key, s.*k.field ? "1" : "0");
  for (const NumberKey& k : kNumberKeys) ini.set(kConfig, k.key, std::to_string(s.*k.field));
  ini.set(kConfig, kFontKey, s.fontFace);
  // With no language chosen, Lang is not set, so a Lang value already in the ini is kept.
  if (s.language) ini.set(kConfig, kLanguageKey, std::string(languageCode(*s.language)));
}

SettingsLoad loadSettings(const fs::path& configFile) {
  ReadIni r = readIni(configFile);
  // A read error never throws here; it arrives only as the warning.
  return {settingsFromIni(r.ini), r.warning};
}

void saveSettings(const fs::path& configFile, const Settings& settings) {
  // Starting from the existing file keeps its other sections and keys. Only the table keys, Fname
  // and a chosen Lang are replaced.
  IniFile ini = iniToChange(configFile);
  settingsToIni(settings, ini);
  writeIni(configFile, ini);
}

std::array<i32, 10> readSlotStages(const fs::path& configFile) {
  std::array<i32, 10> stages{};
  IniFile ini = readIni(configFile).ini;
  for (int n = 0; n < 10; ++n) {
    std::optional<std::string> text = ini.get(kSave, "save" + std::to_string(n));
    // A missing key or a non-number reads as kNoSlotStage. A read error is not reported and gives
    // 99 for every slot.
    stages[n] = (text ? parseNumber(*text) : std::nullopt).value_or(kNoSlotStage);
  }
  return stages;
}

void writeSlotStage(const fs::path& configFile, int slot, i32 storyStage) {
  IniFile ini = iniToChange(configFile);
  // Slot 3 writes key "save3". The whole file is rewritten, so [config] is kept.
  ini.set(kSave, "save" + std::to_string(slot), std::to_string(storyStage));
  writeIni(configFile, ini);
}

}  // namespace sorvane
