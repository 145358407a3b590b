/*
 * Turns the saved data into a RecordsView the page can draw. Counters are copied through a
 * placement table, and the seven jobs are marked cleared or not. The creature collection is built
 * in element order and totalled, and the eleven master characters get their unlock text. Nothing
 * in the data is changed, and nothing is drawn here.
 */
#include "campaign/records_view.h"

#include "text/translate.h"

namespace sorvane {

namespace {

using R = RecordCounters;

struct CounterPlace {
  const char* label;
  i32 R::*counter;
  int x, y;
};
// Each row pairs a label with a pointer to a RecordCounters member and its page position. Adding a
// counter takes one row here, because recordsView reads every row through d.records.*counter.
constexpr CounterPlace kCounterPlaces[] = {
    {N_("戦闘回数："), &R::recBattles, 0, 3},
    {N_("ｲﾍﾞﾝﾄﾊﾞﾄﾙ："), &R::recEventBattles, 0, 27},
    {N_("ﾌﾘｰﾊﾞﾄﾙ："), &R::recFreeBattles, 170, 27},
    {N_("勝利回数："), &R::recWins, 0, 63},
    {N_("敗北回数："), &R::recLosses, 170, 63},
    {N_("引き分け回数："), &R::recDraws, 0, 87},
    {N_("移動回数："), &R::recMoves, 0, 123},
    {N_("技回数："), &R::recSkills, 170, 123},
    {N_("召喚回数："), &R::recSummons, 0, 147},
    {N_("帰還回数："), &R::recReturns, 170, 147},
    {N_("与ﾀﾞﾒｰｼﾞ："), &R::recDamageDealt, 0, 183},
    {N_("被ﾀﾞﾒｰｼﾞ："), &R::recDamageTaken, 170, 183},
    {N_("移動歩数："), &R::recSteps, 0, 207},
    {N_("HP回復量："), &R::recHealed, 170, 207},
    {N_("味方ﾏｽﾀｰ死亡回数："), &R::recOwnMasterDeaths, 0, 243},
    {N_("ｸﾘｰﾁｬｰ："), &R::recOwnCreatureDeaths, 0, 267},
    {N_("ﾌｧﾐﾘｱ："), &R::recOwnFamiliarDeaths, 170, 267},
    {N_("相手ﾏｽﾀｰ死亡回数："), &R::recEnemyMasterDeaths, 0, 303},
    {N_("ｸﾘｰﾁｬｰ："), &R::recEnemyCreatureDeaths, 0, 327},
    {N_("ﾌｧﾐﾘｱ："), &R::recEnemyFamiliarDeaths, 170, 327},
    {N_("最大ダメージ："), &R::recMaxDamage, 0, 363},
    {N_("同時に死亡させたキャラ数："), &R::recMaxKills, 0, 387},
};

// Positions of jobs 0..6 by index. Jobs 0..2 share y 424 and 3..6 share y 446, so the first row
// starts one column to the right.
constexpr int kJobX[] = {85, 170, 255, 0, 85, 170, 255};
constexpr int kJobY[] = {424, 424, 424, 446, 446, 446, 446};

// The first is translated with its own context: the title's はじめから is "New Game".
constexpr const char* kUnlockConditions[] = {
    "はじめから",
    N_("召喚回数150回以上"),
    N_("HP回復量500以上"),
    N_("戦闘回数100回以上"),
    N_("3ターン以内に勝利"),
    N_("同時に4キャラ以上死亡させる"),
    N_("最大ダメージ200突破"),
    N_("★を100個以上"),
    N_("BP500以上"),
    N_("全ての職業で全クリ"),
    N_("レベル32以下で全クリ"),
};

constexpr int kLastCreature = 103;

}  // namespace

RecordsView recordsView(const Tdeta& d) {
  RecordsView view;
  for (const CounterPlace& c : kCounterPlaces) view.counters.push_back({tr(c.label), d.records.*c.counter, c.x, c.y});

  for (int j = 0; j < 7; ++j) {
    const bool cleared = d.jobOpen[j] != 0;
    view.jobs.push_back(
        {std::string(cleared ? "◎" : "▲") + tr(std::string(kJobNames[j].name)), cleared, kJobX[j], kJobY[j]});
  }

  // Element outside, type inside, so rows come grouped by element and then by type. A creature
  // whose Elem is not 0..6 gets no row.
  for (int element = 0; element < 7; ++element) {
    for (int t = 1; t <= kLastCreature; ++t) {
      const Tcst& entry = d.creatures[t];
      if (entry.Elem != element) continue;
      CollectionRow row;
      row.type = t;
      row.element = element;
      row.defeated = d.defeated[t] != 0;
      row.acquired = d.acquired[t] != 0;
      row.summoned = d.summoned[t] != 0;
      if (row.defeated || row.acquired) row.name = tr(entry.Name);
      // Acquired outranks defeated: a creature both defeated and acquired gets 255.
      row.iconAlpha = row.acquired ? 255 : row.defeated ? 70 : 17;
      // Each bool adds 0 or 1, so the totals count rows with the flag set.
      view.defeatedCount += row.defeated;
      view.acquiredCount += row.acquired;
      view.summonedCount += row.summoned;
      view.creatures.push_back(std::move(row));
    }
  }

  for (int c = 0; c < 11; ++c) {
    CharacterRow row;
    row.character = c;
    row.unlocked = d.charOpen[c] != 0;
    if (row.unlocked) row.name = tr(d.creatures[masterEntry(c, 0)].Name);
    // Entry 0 goes through trc so that its shared text gets the unlock-condition context.
    row.condition = c == 0 ? trc("unlock condition", "はじめから") : tr(kUnlockConditions[c]);
    view.characters.push_back(std::move(row));
  }
  return view;
}

}  // namespace sorvane
