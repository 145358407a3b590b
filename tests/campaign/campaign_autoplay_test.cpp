// A short campaign played by the computer: the scenes come in the order of
// the story, and the same seed plays the same campaign.
#include "campaign/campaign_autoplay.h"

#include <vector>

#include "campaign/scenes.h"
#include "campaign_fixture.h"
#include "text/translate.h"

namespace sorvane {
namespace {

struct ShortRun {
  CampaignRun run;
  std::vector<i32> scenes;
  std::vector<CampaignBattle> battles;
};

// One try per stage and no training: the run ends at the first stage lost
// (or stands at `stopAt`).
ShortRun playShortCampaign(i32 stopAt = -1, int retries = 0) {
  auto s = newGame();
  s->gameDir = SORVANE_GAME_DIR;
  Campaign c;
  ShortRun r;
  c.playScene = [&](i32 n) { r.scenes.push_back(n); };
  CampaignAutoplay options;
  options.retries = retries;
  options.rounds = 1;
  options.stopAtStage = stopAt;
  options.onBattle = [&](const CampaignBattle& b) { r.battles.push_back(b); };
  r.run = playCampaign(*s, c, 1, 0, 0, options);
  return r;
}

TEST(CampaignAutoplay, ScenesFollowTheStoryAndTheSameSeedPlaysTheSameCampaign) {
  const ShortRun r = playShortCampaign();
  ASSERT_GE(r.run.battles, 1);
  ASSERT_LE(r.run.reached, 14) << "one try per stage does not get through the campaign";
  std::vector<i32> expected = {scene::Prologue};
  for (i32 stage = 0; stage <= r.run.reached; ++stage) expected.push_back(scene::beforeStage(stage));
  EXPECT_EQ(r.scenes, expected);
  ASSERT_EQ(int(r.battles.size()), r.run.battles);
  for (std::size_t i = 0; i < r.battles.size(); ++i) {
    EXPECT_EQ(r.battles[i].stage, i32(i));
    EXPECT_EQ(r.battles[i].result == Won, i + 1 < r.battles.size());
  }
  EXPECT_FALSE(r.run.completed);

  const ShortRun again = playShortCampaign();
  EXPECT_EQ(again.run.hash, r.run.hash);
  EXPECT_EQ(again.scenes, r.scenes);
}

TEST(CampaignAutoplay, ARunToAStageStandsOnItsPreparationScreen) {
  const ShortRun r = playShortCampaign(1);
  EXPECT_TRUE(r.run.stopped);
  EXPECT_EQ(r.run.reached, 0);
  ASSERT_EQ(r.battles.size(), 1u);  // stage 0 only: stage 1's scene and battle are still to come
  EXPECT_EQ(r.battles[0].result, Won);
  EXPECT_EQ(r.scenes, (std::vector<i32>{scene::Prologue, scene::beforeStage(0)}));
}

// The battles, their questions answered the same way, and so the whole course
// of the campaign do not depend on the language the player reads.
TEST(CampaignAutoplay, EnglishPlaysTheSameCampaign) {
  ASSERT_TRUE(bindTranslations(SORVANE_GAME_DIR "locale"));
  auto playIn = [](Language language) {
    setLanguage(language);
    const ShortRun r = playShortCampaign(-1, 1);
    setLanguage(Language::Japanese);
    return r.run;
  };
  const CampaignRun japanese = playIn(Language::Japanese);
  const CampaignRun english = playIn(Language::English);
  ASSERT_GE(japanese.retries, 1) << "a lost battle asks the retry question";
  EXPECT_EQ(english.retries, japanese.retries);
  EXPECT_EQ(english.battles, japanese.battles);
  EXPECT_EQ(english.reached, japanese.reached);
  EXPECT_EQ(english.hash, japanese.hash);
}

}  // namespace
}  // namespace sorvane
