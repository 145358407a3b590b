/*
 * Checks how the game's settings are read from and written to its INI config file. Missing files
 * and unknown or out-of-range keys fall back to the Settings defaults. Written files keep every
 * line the game does not own, and the slot stages kept beside the settings in a [save] section can
 * be read and replaced. Key parsing is tested on in-memory IniFile text through settingsFromIni
 * and settingsToIni. The SettingsFile tests run loadSettings, saveSettings and the slot-stage
 * calls against folders.configFile on disk.
 */
#include "campaign/settings.h"

#include <gtest/gtest.h>

#include "campaign/ini_file.h"
#include "campaign_fixture.h"
#include "text/cp932.h"

namespace sorvane {
namespace {

// Reuses CampaignFilesTest, whose folders.configFile is the file these tests load and save.
class SettingsFile : public CampaignFilesTest {};

TEST_F(SettingsFile, AMissingFileGivesTheDefaults) {
  SettingsLoad load = loadSettings(folders.configFile);
  EXPECT_EQ(load.settings, Settings{});
  EXPECT_TRUE(load.warning.empty());
  EXPECT_TRUE(load.settings.musicPreloaded);
  EXPECT_EQ(load.settings.fontFace, "HGS創英角ｺﾞｼｯｸUB");
  // With no file, every one of the ten slot stages reads as 99.
  EXPECT_EQ(readSlotStages(folders.configFile), (std::array<i32, 10>{99, 99, 99, 99, 99, 99, 99, 99, 99, 99}));
}

// Each case parses one [config] line and compares it with the defaults plus at most one changed
// field. A value outside its accepted range, such as BGMvo=26 or -1 beside the accepted 25, falls
// back to that field's default rather than being clamped.
TEST(SettingsKeys, ValuesAreReadAndCorrected) {
  struct Case {
    const char* line;
    Settings expected;
  };
  // Builds the expected Settings by applying one change to a default-constructed value.
  auto with = [](auto change) {
    Settings s;
    change(s);
    return s;
  };
  const std::vector<Case> cases = {
      {"OTO=0", with([](Settings& s) { s.musicPreloaded = false; })},
      {"oto = 0", with([](Settings& s) { s.musicPreloaded = false; })},  // names match in any case
      {"OTO=true", Settings{}},                                          // not a number: the default
      {"BFc=1", with([](Settings& s) { s.mapTeamColours = true; })},
      {"EFc=5", with([](Settings& s) { s.fastDrawing = true; })},
      {"BGMvo=25", with([](Settings& s) { s.musicVolume = 25; })},
      {"BGMvo=26", Settings{}},
      {"BGMvo=-1", Settings{}},
      {"SEvo=0", with([](Settings& s) { s.effectVolume = 0; })},
      {"SEvo=99", Settings{}},
      {"Framec=4", with([](Settings& s) { s.frameColour = 4; })},
      {"Framec=5", Settings{}},
      {"AIlv=1", with([](Settings& s) { s.aiLevel = 1; })},
      {"AIlv=2", Settings{}},
      {"KLts=2", with([](Settings& s) { s.listTab = 2; })},
      {"KLts=3", Settings{}},
      {"Left=-1", Settings{}},
      {"Left=40", with([](Settings& s) { s.windowLeft = 40; })},
      {"Top=100", with([](Settings& s) { s.windowTop = 100; })},
      {"Fname=ＭＳ ゴシック", with([](Settings& s) { s.fontFace = "ＭＳ ゴシック"; })},
      {"Lang=en", with([](Settings& s) { s.language = Language::English; })},
      {"Lang=ja", with([](Settings& s) { s.language = Language::Japanese; })},
      {"Lang=fr", Settings{}},  // unknown: the desktop's locale decides, as with no key
      {"Unknown=3", Settings{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The CRLF line ends match what the game writes, so parsing is tested on that same form.
    EXPECT_EQ(settingsFromIni(IniFile::parse(std::string("[config]\r\n") + c.line + "\r\n")), c.expected);
  }
  // Keys of another section are not settings.
  EXPECT_EQ(settingsFromIni(IniFile::parse("[save]\r\nOTO=0\r\n")), Settings{});
}

TEST(SettingsKeys, AFaceThatReadingWouldTrimOrUnquoteIsWrittenInQuotes) {
  // Leading or trailing spaces and surrounding quotes would be lost on reading unless the writer
  // quotes them; the plain and empty faces check that quoting leaves ordinary values unchanged.
  for (const char* face : {" spaced ", "\"quoted\"", "plain", ""}) {
    Settings s;
    s.fontFace = face;
    IniFile ini;
    settingsToIni(s, ini);
    EXPECT_EQ(settingsFromIni(IniFile::parse(ini.text())).fontFace, face);
  }
}

TEST(SettingsKeys, TheLanguageIsWrittenOnlyOnceChosen) {
  IniFile unset;
  settingsToIni(Settings{}, unset);
  EXPECT_FALSE(unset.get("config", "Lang"));  // a first start keeps following the locale
  for (Language language : {Language::Japanese, Language::English}) {
    Settings s;
    s.language = language;
    IniFile ini;
    settingsToIni(s, ini);
    EXPECT_EQ(settingsFromIni(IniFile::parse(ini.text())).language, language);
  }
}

TEST_F(SettingsFile, WritingKeepsWhatTheGameDoesNotKnowAndUsesShiftJisWithCrLf) {
  // The comment line, the unknown Mine key, the blank line and the [sorvane] section all lie
  // outside what Settings holds, so they must survive the save.
  const std::string original = "; comment\r\n[config]\r\nOTO=0\r\nMine=keep me\r\n\r\n[sorvane]\r\nscale=200\r\n";
  std::filesystem::create_directories(folders.configFile.parent_path());
  writeUserFileAtomically(folders.configFile, original);
  Settings s;
  s.musicVolume = 20;
  s.fontFace = "ＭＳ ゴシック";
  saveSettings(folders.configFile, s);
  // Slot stages live in the same file, so this write must keep the settings just saved.
  writeSlotStage(folders.configFile, 4, 52);

  const std::string bytes = read(folders.configFile);
  // OTO=1 comes from the default musicPreloaded of true, replacing the file's 0 in its original
  // place.
  EXPECT_NE(bytes.find("; comment\r\n[config]\r\nOTO=1\r\nMine=keep me\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("[sorvane]\r\nscale=200\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(text::toCp932("Fname=ＭＳ ゴシック") + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("[save]\r\nsave4=52\r\n"), std::string::npos);
  // A CRLF blank line is \r\n\r\n, so finding \n\n would mean a bare LF line end had slipped in.
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
  // Reading back gives exactly what was saved, including the font face stored as CP932.
  EXPECT_EQ(loadSettings(folders.configFile).settings, s);
  EXPECT_EQ(readSlotStages(folders.configFile)[4], 52);
  // The slot stage is replaced in place, not added again.
  writeSlotStage(folders.configFile, 4, 3);
  EXPECT_EQ(readSlotStages(folders.configFile)[4], 3);
  const std::string again = read(folders.configFile);
  // The first and last positions agree only when save4= appears once.
  EXPECT_EQ(again.find("save4="), again.rfind("save4="));
}

TEST_F(SettingsFile, AFileThatIsNotShiftJisGivesDefaultsAndIsKeptAside) {
  std::filesystem::create_directories(folders.configFile.parent_path());
  // The Fname byte does not form a complete Shift JIS character, so the whole file cannot be
  // decoded even though BGMvo=3 is valid.
  const std::string broken = "[config]\r\nBGMvo=3\r\nFname=\x81\r\n";
  writeUserFileAtomically(folders.configFile, broken);
  SettingsLoad load = loadSettings(folders.configFile);
  EXPECT_EQ(load.settings, Settings{});
  EXPECT_FALSE(load.warning.empty());
  // Saving over an undecodable file keeps its bytes unchanged beside it under a .damaged suffix,
  // which the next check reads back.
  saveSettings(folders.configFile, load.settings);
  EXPECT_EQ(read(folders.configFile.string() + ".damaged"), broken);
  EXPECT_EQ(loadSettings(folders.configFile).settings, Settings{});
}

}  // namespace
}  // namespace sorvane
