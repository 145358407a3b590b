/*
 * Carries out the player's choices on the preparation screen: acquiring defeated creatures for BP,
 * placing them in circles, learning or forgetting skills and abilities, choosing the master,
 * summoning method or extra stage, and starting a new game, a story stage or a free battle. Each
 * action first checks its input and returns a refusal. Then it plays the open sound and asks the
 * player, and only on a yes spends BP and changes the catalogue or state. A no returns cancelled
 * with nothing changed. Lists on catalogue entries are replaced whole through setListValue, never
 * written in place.
 */
#include "campaign/preparation.h"

#include <vector>

#include "campaign/flow.h"
#include "campaign/scenes.h"
#include "data/stages/stage_definition.h"
#include "text/translate.h"

namespace sorvane::prep {

namespace {

enum AbilityState : i32 { Innate = 0, Learned = 1, Learnable = 2 };

constexpr int kJobs = 7;
constexpr int kCharacters = 11;

// Copies a list before changing one value, so that a copy of the game state
// (a snapshot, an undo) keeps the list it had.
template <class T>
void setListValue(SharedArray<T>& list, std::size_t i, T value) {
  std::vector<T> items = list.toVector();
  items[i] = value;
  list = SharedArray<T>(std::move(items));
}

int learnedSkills(const Tcst& entry) {
  int n = 0;
  // A row counts only when it both holds a skill and is marked learned.
  for (std::size_t i = 0; i < entry.SkL.size(); ++i) n += entry.SkL[i] != 0 && entry.Sk.at(i) != 0;
  return n;
}

int heldAbilities(const Tcst& entry) {
  // A nonzero TU counts as one held ability alongside innate and learned rows; rows still
  // Learnable do not count.
  int n = entry.TU != 0 ? 1 : 0;
  for (std::size_t i = 0; i < entry.AbL.size(); ++i) n += entry.AbL[i] == Innate || entry.AbL[i] == Learned;
  return n;
}

bool validCircle(int slot) { return slot >= 1 && slot <= kCircles; }

}  // namespace

// For example, SumT 12 and SumC 4 give (12 + 4 − 1) × 5 = 75 BP.
i32 acquirePrice(const Tcst& entry) { return (entry.SumT + entry.SumC - 1) * 5; }

// The refusal the player sees: the message appears between the open and cancel sounds. Plain
// Result::refused only returns the text.
Result Preparation::refuse(const std::string& text) {
  screen_.SE(Sound::Open);
  screen_.message(text);
  screen_.SE(Sound::Cancel);
  return Result::refused(text);
}

bool Preparation::ask(const std::string& text) {
  if (screen_.question(text)) return true;
  screen_.SE(Sound::Cancel);
  return false;
}

bool Preparation::shownEntry(i32 entry) const {
  const Tdeta& d = *s_.D;
  // The master's own entry counts only when it is a master type. Creatures must be in
  // 1..kLastCreatureType and acquired.
  if (entry == d.k[kPlayerMaster].Type && entry >= kFirstMaster) return true;
  return entry >= 1 && entry <= kLastCreatureType && d.acquired[entry] != 0;
}

Result Preparation::acquire(i32 type) {
  Tdeta& d = *s_.D;
  if (type < 1 || type > kLastCreatureType) return Result::refused("creature types are 1..103");
  if (d.acquired[type] != 0) return Result::refused(d.creatures[type].Name + " is already acquired");
  if (d.defeated[type] == 0) return Result::refused(d.creatures[type].Name + " has not been defeated yet");
  Tcst& entry = d.creatures[type];
  const i32 price = acquirePrice(entry);
  screen_.SE(Sound::Open);
  // The price check comes before the question, so a player short of BP only sees the needed amount
  // and is never asked.
  if (c_.BP < price) {
    const std::string text = trf("[%1]を取得するには[%2]のBPが必要です。", tr(entry.Name), price);
    screen_.message(text);
    screen_.SE(Sound::Cancel);
    return Result::refused(text);
  }
  if (!ask(trf("BPを[%1]消費して[%2]を取得します。", price, tr(entry.Name)))) return Result::cancelled();
  c_.BP -= price;
  d.acquired[type] = 1;
  // A newly acquired creature takes the master's current catalogue level, replacing whatever level
  // its entry held.
  entry.Lv = d.creatures[d.k[kPlayerMaster].Type].Lv;
  screen_.SE(Sound::Success);
  return Result::ok();
}

Result Preparation::place(int slot, i32 type) {
  Tdeta& d = *s_.D;
  if (!validCircle(slot)) return Result::refused("circles are 1..6");
  if (type < 0 || type > kLastCreatureType) return Result::refused("creature types are 0..103");
  if (type > 0) {
    // Every circle is searched, `slot` included, so putting a type into the circle it already sits
    // in is refused too. Type 0 skips the search because several circles may be empty.
    for (int i = 1; i <= kCircles; ++i)
      if (d.k[i].Type == type)
        return Result::refused(d.creatures[type].Name + " already sits in circle " + std::to_string(i));
  }
  // The placing sound plays only for an acquired type; SetK below runs either way, and type 0
  // empties the circle.
  if (type > 0 && d.acquired[type] != 0) screen_.SE(Sound::Place);
  s_.SetK(slot, type, 0);
  return Result::ok();
}

Result Preparation::remove(int slot) {
  if (!validCircle(slot)) return Result::refused("circles are 1..6");
  // Removing from an empty circle is refused with the cancel sound, and nothing is changed.
  if (s_.D->k[slot].Type == 0) {
    screen_.SE(Sound::Cancel);
    return Result::refused("circle " + std::to_string(slot) + " is empty");
  }
  screen_.SE(Sound::Remove);
  s_.SetK(slot, 0, 0);
  return Result::ok();
}

Result Preparation::learnSkill(i32 entryNo, int row) {
  Tdeta& d = *s_.D;
  if (!shownEntry(entryNo))
    return Result::refused("entry " + std::to_string(entryNo) + " is neither the master's nor an acquired creature");
  Tcst& entry = d.creatures[entryNo];
  // The row must exist in Sk and hold a nonzero skill number; the same number then indexes the
  // skill catalogue.
  if (row < 0 || std::size_t(row) >= entry.Sk.size() || entry.Sk[row] == 0)
    return Result::refused(entry.Name + " has no skill in row " + std::to_string(row));
  const Twst& skill = d.skills[entry.Sk[row]];
  if (entry.SkL.at(row) != 0) return Result::refused(entry.Name + " already knows " + skill.Name);
  // Entries from kFirstMaster up are masters and are held to the master skill limit; all others to
  // the creature limit.
  const bool master = entryNo >= kFirstMaster;
  if (!master && learnedSkills(entry) >= kCreatureSkillLimit)
    return refuse(tr("クリーチャーが覚えられる技は5つまでです。"));
  if (master && learnedSkills(entry) >= kMasterSkillLimit) return refuse(tr("マスターが覚えられる技は8つまでです。"));
  const i32 price = skill.Cost;
  // BP is checked before the question but only taken after a yes.
  if (c_.BP < price) return refuse(tr("BPが足りません。"));
  screen_.SE(Sound::Open);
  if (!ask(trf("[%1]がBPを[%2]消費して[%3]を覚えます。", tr(entry.Name), price, tr(skill.Name))))
    return Result::cancelled();
  c_.BP -= price;
  setListValue(entry.SkL, std::size_t(row), byte{1});
  screen_.SE(Sound::Success);
  return Result::ok();
}

Result Preparation::forgetSkill(i32 entryNo, int row) {
  Tdeta& d = *s_.D;
  if (!shownEntry(entryNo))
    return Result::refused("entry " + std::to_string(entryNo) + " is neither the master's nor an acquired creature");
  Tcst& entry = d.creatures[entryNo];
  if (row < 0 || std::size_t(row) >= entry.Sk.size() || entry.Sk[row] == 0)
    return Result::refused(entry.Name + " has no skill in row " + std::to_string(row));
  const Twst& skill = d.skills[entry.Sk[row]];
  if (entry.SkL.at(row) == 0) return Result::refused(entry.Name + " does not know " + skill.Name);
  screen_.SE(Sound::Open);
  if (!ask(trf("[%1]が[%2]を忘れます。", tr(entry.Name), tr(skill.Name)))) return Result::cancelled();
  setListValue(entry.SkL, std::size_t(row), byte{0});  // no BP comes back
  screen_.SE(Sound::Confirm);
  return Result::ok();
}

Result Preparation::toggleAbility(i32 entryNo, int row) {
  Tdeta& d = *s_.D;
  if (!shownEntry(entryNo))
    return Result::refused("entry " + std::to_string(entryNo) + " is neither the master's nor an acquired creature");
  Tcst& entry = d.creatures[entryNo];
  if (row < 0 || std::size_t(row) >= entry.Ab.size())
    return Result::refused(entry.Name + " has no ability in row " + std::to_string(row));
  const std::string& name = d.abilityName(entry.Ab[row]);
  // Learned goes back to Learnable on forgetting, with no BP returned. Learnable becomes Learned
  // for kAbilityPrice BP while the held count is below kAbilityLimit. Innate rows cannot change.
  switch (entry.AbL[row]) {
    case Learned:
      screen_.SE(Sound::Open);
      if (!ask(trf("%1を忘れます。", tr(name)))) return Result::cancelled();
      setListValue(entry.AbL, std::size_t(row), i32{Learnable});
      screen_.SE(Sound::Confirm);
      return Result::ok();
    case Learnable:
      // The held count includes the TU value, as heldAbilities counts it.
      if (heldAbilities(entry) >= kAbilityLimit) return refuse(tr("マスターが覚えられる特殊能力は2つまでです。"));
      if (c_.BP < kAbilityPrice) return refuse(tr("BPが足りません。"));
      screen_.SE(Sound::Open);
      if (!ask(trf("BPを%1消費して%2を覚えます。", kAbilityPrice, tr(name)))) return Result::cancelled();
      c_.BP -= kAbilityPrice;
      setListValue(entry.AbL, std::size_t(row), i32{Learned});
      screen_.SE(Sound::Success);
      return Result::ok();
    default: return Result::refused(name + " is innate");
  }
}

Result Preparation::setMethod(i32 method) {
  if (method != MagicStone && method != MagicCircle)
    return Result::refused("summoning methods are 1 (魔石召喚) and 2 (魔法円召喚)");
  screen_.SE(Sound::Filter);
  s_.D->k[kPlayerMaster].SH = method;
  return Result::ok();
}

Result Preparation::chooseMaster(i32 job, i32 character) {
  Tdeta& d = *s_.D;
  // Allowed only inside the extra stages, that is at story stage 50 and up.
  if (s_.storyStage < flow::kFirstExtraStage)
    return Result::refused("the job and character are chosen in the extra stages");
  if (job < 0 || job >= kJobs || character < 0 || character >= kCharacters)
    return Result::refused("jobs are 0..6, characters 0..10");
  const i32 current = d.k[kPlayerMaster].Type;
  // The current master's job stays selectable even with its jobOpen flag unset, so changing only
  // the character is never blocked by the job.
  const bool currentJob = current >= kFirstMaster && jobOf(current) == job;
  if (d.jobOpen[job] == 0 && !currentJob) {
    screen_.SE(Sound::Cancel);
    return Result::refused("job " + std::to_string(job) + " has not cleared the campaign");
  }
  if (d.charOpen[character] == 0) {
    screen_.SE(Sound::Cancel);
    return Result::refused("character " + std::to_string(character) + " is not open");
  }
  screen_.SE(Sound::Filter);
  s_.SetK(kPlayerMaster, masterEntry(character, job), 0);
  return Result::ok();
}

Result Preparation::chooseExtraStage(i32 n) {
  if (s_.storyStage < flow::kFirstExtraStage) return Result::refused("extra stages are chosen in the extra stages");
  if (s_.D->extraOpen == 0) return Result::refused("the extra stages are chosen once the last one has been won");
  // n counts from 1 over the stages 50..69: n = 1 selects 50 and n = 20 selects 69.
  if (n < 1 || n > flow::kLastExtraStage - flow::kFirstExtraStage + 1) return Result::refused("extra stages are 1..20");
  screen_.SE(Sound::Filter);
  s_.storyStage = flow::kFirstExtraStage + n - 1;
  return Result::ok();
}

Result Preparation::newGame(i32 job, i32 character) {
  if (job < 0 || job >= kJobs || character < 0 || character >= kCharacters)
    return Result::refused("jobs are 0..6, characters 0..10");
  // Character 0 needs no open flag, so a new game can always start with it.
  if (character != 0 && s_.D->charOpen[character] == 0)
    return Result::refused("character " + std::to_string(character) + " is not open");
  screen_.SE(Sound::Success);
  s_.SetK(kPlayerMaster, masterEntry(character, job), 0);
  AAA(s_, c_);
  c_.scene(scene::Prologue);
  screen_.BGM(Music::preparation());
  screen_.showPage(Page::Preparation);
  return Result::ok();
}

Result Preparation::enterExtraStages() {
  // The extra stages open as soon as any job has its jobOpen flag set.
  const auto& open = s_.D->jobOpen;
  bool any = false;
  for (byte j : open) any = any || j != 0;
  if (!any) return Result::refused("the extra stages open once the campaign has been cleared");
  screen_.SE(Sound::Open);
  if (!ask(tr("うらめんに入ります。よろしいですか？"))) return Result::cancelled();
  screen_.SE(Sound::Success);
  UUU(s_, c_);
  screen_.BGM(Music::preparation());
  screen_.showPage(Page::Preparation);
  return Result::ok();
}

Result Preparation::nextStage(Battle& b) {
  // When no story stage is defined for the current number, the action is refused before any
  // question or sound.
  if (!stages::FindStoryStage(s_.storyStage)) return Result::refused("no story stage " + std::to_string(s_.storyStage));
  screen_.SE(Sound::Open);
  if (!ask(tr("次のステージに進みます。よろしいですか？"))) return Result::cancelled();
  screen_.BGM(Music::stop());
  screen_.SE(Sound::Confirm);
  // storyBattle is set and the opening scene played before StageSetup builds the field; the battle
  // then opens with the team openingTeam picks.
  s_.storyBattle = 1;
  c_.scene(flow::openingScene(s_.storyStage));
  s_.StageSetup();
  b.startBattle(b.openingTeam());
  return Result::ok();
}

Result Preparation::freeBattle(Battle& b, i32 stageNo) {
  // stageNo is GROUP * 100 + PARTY, so 305 looks up group 3, party 5. -1 passes without a lookup,
  // and other numbers below 100 are refused.
  if (stageNo != -1 && (stageNo < 100 || !stages::FindParty(stageNo / 100, stageNo % 100)))
    return Result::refused("no free-battle party " + std::to_string(stageNo));
  screen_.SE(Sound::Open);
  if (!ask(tr("[フリーバトル]に入ります。よろしいですか？"))) return Result::cancelled();
  screen_.BGM(Music::stop());
  screen_.SE(Sound::Confirm);
  // storyBattle is cleared and mapNo set to -1 before StageSetup, so the field is set up as a free
  // battle for stageNo.
  s_.storyBattle = 0;
  s_.stageNo = stageNo;
  s_.mapNo = -1;
  s_.StageSetup();
  b.startBattle(b.openingTeam());
  return Result::ok();
}

}  // namespace sorvane::prep
