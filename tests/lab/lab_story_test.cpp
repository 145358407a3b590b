#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lab_script.h"
#include "text/cp932.h"

namespace sorvane::lab {
namespace {

TEST(LabStory, PlaysASceneFromTheArchive) {
  const std::string out = runScript("story 0\nstory 999\nstory\n");
  const auto l = lines(out);
  ASSERT_GE(l.size(), 7u) << out;
  EXPECT_EQ(l[0], "entry story0.dat");  // the lab's master, アリス the warrior, has no variant of it
  EXPECT_EQ(l[1], "music fade");        // the scene opens in silence
  EXPECT_EQ(l[2], "music 2");           // and begins at once, with no click
  EXPECT_EQ(l[3], "background haikei2");
  EXPECT_NE(out.find("portraits 0:くらたん/1 4:ルエリア/0\n"), std::string::npos) << out;
  EXPECT_NE(
      out.find(
          "[ルエリア] 来ましたわね、新米さん。 わたくしはルエリア。学院始まって以来の 才女と呼ばれておりますの。\n"),
      std::string::npos);
  EXPECT_NE(
      out.find("followup=battle\nerror: アーカイブ内には指定されたID 'story999.dat' を持つデータが見つかりません\n"
               "error: usage: story N|file PATH [JOB [PORTRAIT]]\n"),
      std::string::npos)
      << out;
  EXPECT_EQ(out.find("problem"), std::string::npos);
}

// The variant follows the master given, else the lab's own player master.
TEST(LabStory, PlaysTheVariantOfTheMasterGivenOrOfTheLabsPlayer) {
  struct Case {
    const char* script;
    const char* entry;
  };
  const Case cases[] = {
      {"story 5 1\n", "entry story5_j1.dat\n"},                  // a knight meets the earth creatures
      {"story 9 5 172\n", "entry story9_p172.dat\n"},            // リリィ fights beside アリス
      {"story 9 5 171\n", "entry story9.dat\n"},                 // ルエリア has no variant of it
      {"prep newgame 1 0\nstory 5\n", "entry story5_j1.dat\n"},  // the lab's player is a knight now
      {"story 5 x\n", "error: usage: story N|file PATH [JOB [PORTRAIT]]\n"},
  };
  for (const Case& c : cases) {
    const std::string out = runScript(std::string("answer yes\n") + c.script);
    EXPECT_NE(out.find(c.entry), std::string::npos) << c.script << out;
    EXPECT_EQ(out.find("problem"), std::string::npos) << c.script << out;
  }
}

// A script's source file plays exactly as the scene packed from it, the
// variant of the master given (or of the lab's player) looked for beside it.
TEST(LabStory, PlaysASourceFileAsTheScenePackedFromIt) {
  const std::string folder = std::string(SORVANE_SOURCE_DIR) + "assets/story/";
  struct Case {
    std::string packed, file;
  };
  const Case cases[] = {
      {"story 0", "story0.txt"},
      {"story 5 1", "story5.txt 1"},          // a knight's variant, story5_j1.txt
      {"story 9 5 172", "story9.txt 5 172"},  // リリィ's, story9_p172.txt
      {"story 15", "story15.txt"},            // the credits follow
      {"story 999", "story999.txt"},          // no such scene: an error either way
  };
  for (const Case& c : cases) {
    const std::string packed = runScript(c.packed + "\n");
    const std::string file = runScript("story file " + folder + c.file + "\n");
    if (c.packed == "story 999") {
      EXPECT_EQ(file, "error: cannot read " + folder + "story999.txt\n");
      continue;
    }
    ASSERT_NE(packed.find("followup="), std::string::npos) << packed;
    EXPECT_EQ(file, packed) << c.file;
  }
}

// Shift-JIS with CR LF reads as dat.qda holds it; a file not named after a
// scene plays by itself under its own name, its problems listed.
TEST(LabStory, PlaysAPackedFileAndADraft) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("lab_story_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ifstream in(std::string(SORVANE_SOURCE_DIR) + "assets/story/story3.txt", std::ios::binary);
  std::ostringstream source;
  source << in.rdbuf();
  std::ofstream(folder / "story3.dat", std::ios::binary) << text::toCp932Lines(source.str());
  std::ofstream(folder / "draft.txt", std::ios::binary)
      << "#sentou@くらたん\n#txt@くらたん\nまだ途中。\n#ci@9_00くらたん\n";

  const std::string packed = runScript("story 3\n");
  EXPECT_EQ(runScript("story file " + (folder / "story3.dat").string() + "\n"), packed);

  const auto draft = lines(runScript("story file " + (folder / "draft.txt").string() + "\n"));
  ASSERT_GE(draft.size(), 3u);
  EXPECT_EQ(draft[0], "entry draft.dat");
  EXPECT_NE(draft[1].find("problem line 3:"), std::string::npos) << draft[1];  // slot 9 is off the stage
  EXPECT_EQ(draft.back(), "followup=battle");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace sorvane::lab
