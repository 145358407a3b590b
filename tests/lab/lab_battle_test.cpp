// The lab's battle commands: orders and their refusals, the flow of phases,
// surrender, answers, feedback, and the battle fields of `global` and `print`.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "lab_script.h"

namespace sorvane::lab {
namespace {

// Story stage 0, begun with the player first: アリス on (3, 3) with コウ in
// slot 1, ルエリア on (14, 10) with two creatures waiting. The computer's
// phases pass without actions.
const std::string kStoryZero =
    "ai off\n"
    "seed 7\n"
    "setk 1 25 0\n"
    "global storyStage 0\n"
    "global storyBattle 1\n"
    "stage\n"
    "start 1\n"
    "feedback\n";

// What `script` prints after the set-up has run.
std::string after(const std::string& setup, const std::string& script) {
  // Each call replays the set-up in a new run, so no state passes between tests; the prefix check
  // makes sure that cutting at before.size() drops only what the set-up printed.
  std::string before = runScript(setup);
  std::string all = runScript(setup + script);
  EXPECT_EQ(all.substr(0, before.size()), before);
  return all.substr(before.size());
}

bool has(const std::string& out, const std::string& line) {
  // Matches whole lines only: the added leading newline lets the first line match, and the
  // required trailing newline stops "turn=1" from matching "turn=12".
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST(LabBattle, StartOpensTheFirstPhase) {
  std::vector<std::string> l = lines(runScript(
      "seed 7\nsetk 1 25 0\nglobal storyStage 0\nglobal storyBattle 1\nstage\nstart 1\nfeedback\nprint battle\n"));
  ASSERT_GE(l.size(), 8u);
  // The first eight lines are the stage's page, animation and music feedback, followed by the
  // first four fields of print battle.
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 8),
            (std::vector<std::string>{"PAGE 3", "DLAnime ステージ 800", "BGM 10", "DLAnime 自フェイズ 500",
                                      "phaseTeam=1", "firstTeam=1", "turn=1", "battleResult=0"}));
  // start takes only 1 or 2; a 3 and a missing argument each get the same usage error.
  EXPECT_EQ(runScript("start 3\nstart\n"), "error: usage: start 1|2\nerror: usage: start 1|2\n");
}

TEST(LabBattle, MoveGoesWhereTheReachAllows) {
  std::string out = after(kStoryZero, "select 0\nmove 3 5\nprint units\nmove 3 6\n");
  // After one move, the unit's line ends with its new cell 3 5, and a second move in the same
  // phase is refused.
  EXPECT_TRUE(has(out, "0 アリス 251 1 1 1 10 3 5")) << out;
  EXPECT_TRUE(has(out, "error: unit 0 cannot move now")) << out;

  // Out of reach and off the grid are told apart: 17,13 exists but is too far, while 18,0 is no
  // cell at all.
  EXPECT_EQ(after(kStoryZero, "select 0\nmove 17 13\nmove 18 0\n"),
            "error: cell 17,13 is out of reach\nerror: no cell 18,0\n");
}

TEST(LabBattle, OnlyUnitsOnTheFieldInTheirPhaseTakeOrders) {
  // Unit 1 is コウ, still waiting in its slot, and unit 16 is ルエリア, whose team does not have the
  // phase after start 1.
  EXPECT_EQ(after(kStoryZero, "select 1\nmove 4 4\nselect 16\nmove 13 10\nreturn\n"),
            "error: unit 1 is not on the field\n"
            "error: unit 16 is not of the team whose phase it is\n"
            "error: unit 16 is not of the team whose phase it is\n");
}

TEST(LabBattle, SummonRefusesWhatTheMenuDisables) {
  std::string out = after(kStoryZero,
                          "select 0\n"
                          "summon 3 4 4\n"    // empty slot
                          "summon 7 4 4\n"    // no such slot
                          "summon 1 17 13\n"  // too far
                          "summon 1 4 4 5\n"  // a chanting master offers nobody
                          "summon 1 4 4\n"
                          "feedback\n"
                          "print units\n"
                          "summon 1 4 5\n");
  // The refusals follow the order of the commands: an empty slot, a slot outside 1..6, a cell out
  // of reach, and a sacrifice offered by a master that is not a sacrifice summoner.
  EXPECT_EQ(lines(out)[0], "error: creature slot 3 cannot be summoned now");
  EXPECT_EQ(lines(out)[1], "error: creature slot 1..6: 7");
  EXPECT_EQ(lines(out)[2], "error: cell 17,13 is out of reach");
  EXPECT_EQ(lines(out)[3], "error: only a sacrifice summoner offers a sacrifice");
  // A successful summon gives KAnime feedback and puts コウ on 4,4; after that, the master cannot
  // summon again in this phase.
  EXPECT_TRUE(has(out, "KAnime 1 3")) << out;
  EXPECT_TRUE(has(out, "1 コウ 25 1 2 2 10 4 4")) << out;
  EXPECT_EQ(lines(out).back(), "error: unit 0 cannot summon now");
}

TEST(LabBattle, ReturnSendsACreatureBack) {
  std::string out = after(kStoryZero,
                          "select 0\nreturn\n"
                          "set 1 State 1\nplace 1 4 4\nselect 1\nreturn\nfeedback\nprint units\n");
  // set and place put コウ on the field directly, without a summon; after return, its line shows no
  // cell ("- -").
  EXPECT_EQ(lines(out)[0], "error: unit 0 cannot return");
  EXPECT_TRUE(has(out, "SE 7")) << out;
  EXPECT_TRUE(has(out, "KAnime 1 2")) << out;
  EXPECT_TRUE(has(out, "1 コウ 25 1 2 3 10 - -")) << out;
}

TEST(LabBattle, UseNeedsAUsableAbility) {
  // A well-formed use is refused for the missing ability, while a malformed one gets the usage
  // error instead.
  EXPECT_EQ(after(kStoryZero, "select 0\nuse 3 4\nuse 3\n"),
            "error: unit 0 has no usable ability\nerror: usage: use X Y\n");
}

TEST(LabBattle, SkillRefusals) {
  // SP is raised back to 16 before the seal is set, so the last refusal comes from SkillSeal
  // alone.
  EXPECT_EQ(after(kStoryZero,
                  "select 0\n"
                  "skill 999 3 4\n"  // not one of its skills
                  "skill 201 9 9\n"  // スラッシュ reaches one cell
                  "skill 201 3 4\n"  // nobody there
                  "set 0 SP 2\n"
                  "skill 201 3 4\n"  // a master keeps its last SP
                  "set 0 SP 16\n"
                  "set 0 SkillSeal 2\n"
                  "skill 201 3 4\n"),
            "error: unit 0 has no skill 999\n"
            "error: cell 9,9 is out of reach\n"
            "error: skill 201 has nothing to act on at 3,4\n"
            "error: skill 201 cannot be chosen now\n"
            "error: unit 0 cannot use skills now\n");
}

TEST(LabBattle, ASkillThatFellsTheLastEnemyMasterWinsTheBattle) {
  // ルエリア is moved next to アリス with 1 HP and EvaP -100, so the one-cell skill 201 ends the battle
  // with a single hit.
  std::string out = after(kStoryZero,
                          "place 16 3 4\n"
                          "set 16 HP 1\n"
                          "set 16 EvaP -100\n"
                          "select 0\n"
                          "skill 201 3 4\n"
                          "feedback\n"
                          "print battle\n"
                          "print state\n");
  EXPECT_EQ(out.find("error"), std::string::npos) << out;
  EXPECT_TRUE(has(out, "DLAnime win 2300")) << out;
  EXPECT_TRUE(has(out, "battleResult=1")) << out;
  EXPECT_TRUE(has(out, "recWins=1")) << out;
  // A win moves storyStage from 0 to 1, counts one win and leads to the preparation page.
  EXPECT_TRUE(has(out, "storyStage=1")) << out;
  EXPECT_TRUE(has(out, "PAGE 2")) << out;
}

TEST(LabBattle, SettingTheResultBackToRunningGivesTheBattleItsEndAgain) {
  // Both answers are queued before surrender: yes for the surrender question and no for the retry
  // question that follows.
  std::string out = after(kStoryZero,
                          "place 16 3 4\n"
                          "set 16 HP 1\n"
                          "set 16 EvaP -100\n"
                          "select 0\n"
                          "skill 201 3 4\n"  // won: the first battle end
                          "feedback\n"
                          "global battleResult 0\n"
                          "answer yes\n"
                          "answer no\n"
                          "surrender\n"  // the second battle end
                          "feedback\n");
  EXPECT_TRUE(has(out, "QUESTION 降参しますか？")) << out;
  EXPECT_TRUE(has(out, "QUESTION もう一度挑戦しますか？")) << out;
  const std::vector<std::string> l = lines(out);
  EXPECT_EQ(std::count(l.begin(), l.end(), "PAGE 2"), 2) << "each end leads back to the preparation page";
}

TEST(LabBattle, TchangePassesThePhaseOn) {
  // With ai off, the computer's phase does nothing, so the second feedback already shows turn 2
  // with team 1 to act again.
  std::string out = after(kStoryZero, "tchange\nfeedback\nfeedback\nprint battle\n");
  std::vector<std::string> l = lines(out);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "SE 7");
  EXPECT_EQ(l[1], "DLAnime 敵フェイズ 500");
  EXPECT_TRUE(has(out, "turn=2")) << out;
  EXPECT_TRUE(has(out, "phaseTeam=1")) << out;
}

TEST(LabBattle, SurrenderAsksAndTheAnswersComeInOrder) {
  // With no answer queued, the question is shown and no battle end follows.
  EXPECT_EQ(after(kStoryZero, "surrender\nfeedback\n"), "SE 6\nQUESTION 降参しますか？\nSE 8\n");

  std::string out = after(kStoryZero,
                          "set 17 State 0\n"  // a fallen enemy creature pays 5 experience and 1 BP
                          "answer yes\nanswer no\n"
                          "surrender\nfeedback\nprint battle\nsurrender\ntchange\nanswer maybe\n");
  EXPECT_TRUE(has(out, "DLAnime give 3300")) << out;
  EXPECT_TRUE(has(out, "MESSAGE アリスは5の経験値を得ました。\\n\\nコウは5の経験値を得ました。\\n\\n1のBPを得ました。"))
      << out;
  EXPECT_TRUE(has(out, "QUESTION もう一度挑戦しますか？")) << out;
  // Surrender leaves battleResult 4; the recorded battles stay at 0, and the single BP comes from
  // the fallen creature.
  EXPECT_TRUE(has(out, "battleResult=4")) << out;
  EXPECT_TRUE(has(out, "recBattles=0")) << out;
  EXPECT_TRUE(has(out, "BP=1")) << out;
  std::vector<std::string> l = lines(out);
  ASSERT_GE(l.size(), 3u);
  // Once the battle is over, surrender and tchange are both refused, and an answer other than yes
  // or no gets the usage error.
  EXPECT_EQ(std::vector<std::string>(l.end() - 3, l.end()),
            (std::vector<std::string>{"error: the battle is over", "error: the battle is over",
                                      "error: usage: answer yes|no"}));
}

TEST(LabBattle, GlobalSetsBattleFieldsRecordsAndBattlePoints) {
  std::string out = runScript(
      "global phaseTeam 2\n"
      "global turn x\n"
      "global BP 50\n"
      "global recWins 3\n"
      "global pickMode 1\n"
      "global weather 4\n"
      "print battle\n"
      "print state\n");
  // The value that is not a number is refused, and the later assignments still apply; curTarget
  // shows -1 because nothing sets it.
  EXPECT_EQ(lines(out)[0], "error: not a number: x");
  for (const char* line : {"phaseTeam=2", "BP=50", "recWins=3", "weather=4", "pickMode=1", "curTarget=-1"})
    EXPECT_TRUE(has(out, line)) << line << "\n" << out;
}

TEST(LabBattle, PrintBattleListsItsFieldsInOrder) {
  std::vector<std::string> l = lines(runScript("print battle\n"));
  // Exactly 31 lines: the first eight end at BP, and the other 23 run from recBattles to
  // recMaxKills.
  ASSERT_EQ(l.size(), 8u + 23u);
  const char* first[] = {"phaseTeam",  "firstTeam",  "turn", "battleResult", "weather",
                         "zokuseiti1", "zokuseiti2", "BP",   "recBattles"};
  for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(l[i].substr(0, l[i].find('=')), first[i]);
  EXPECT_EQ(l.back(), "recMaxKills=0");
}

TEST(LabBattle, NewGameStartsANewBattleButKeepsTheBattlePoints) {
  // newgame sets turn back to 0 but leaves the BP as they were.
  std::string out = runScript("global turn 5\nglobal BP 40\nnewgame\nprint battle\n");
  EXPECT_TRUE(has(out, "turn=0")) << out;
  EXPECT_TRUE(has(out, "BP=40")) << out;
}

TEST(LabBattle, ReachCommandsSetTheirSelectionFields) {
  std::string out = after(kStoryZero,
                          "select 0\n"
                          "skillReach 201\n"
                          "skillArea 3 4\n"
                          "summonReach 2\n"
                          "specialArea 5 6\n"
                          "summonReach 0\n"
                          "skillReach 400\n"
                          "print state\n"
                          "print grid areaPath\n");
  std::vector<std::string> l = lines(out);
  // The two bad arguments are the only output lines, so the valid reach commands set their fields
  // without printing.
  EXPECT_EQ(l[0], "error: creature slot 1..6: 0");
  EXPECT_EQ(l[1], "error: skill id 0..318: 400");
  for (const char* line : {"selSkill=201", "tgtX=3", "tgtY=4", "sumUnit=2", "spTgtX=5", "spTgtY=6"})
    EXPECT_TRUE(has(out, line)) << line;
}

TEST(LabBattle, AiSwitch) {
  // on and off print nothing; maybe and a missing argument each give a usage error.
  std::vector<std::string> l = lines(runScript("ai on\nai off\nai maybe\nai\n"));
  ASSERT_EQ(l.size(), 2u);
  for (const std::string& line : l) EXPECT_EQ(line.rfind("error: usage: ai", 0), 0u) << line;
}

TEST(LabBattle, PrintProgress) {
  // A fresh run's progress: only the first charOpen flag is set, entries 25 and 92 are acquired,
  // and the other lists are empty.
  std::string out = runScript("print progress\n");
  EXPECT_EQ(out,
            "jobOpen=0,0,0,0,0,0,0\n"
            "extraOpen=0\n"
            "charOpen=1,0,0,0,0,0,0,0,0,0,0\n"
            "defeated=\n"
            "acquired=25,92\n"
            "summoned=\n");
}

}  // namespace
}  // namespace sorvane::lab
