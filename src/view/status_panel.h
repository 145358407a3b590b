// The right-hand panel: the portrait and values of one unit (name, element or
// job, level, HP, SP, stats with their modifiers, summon values, abilities,
// statuses with their hints), or the picture and values of one terrain.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "data/unit.h"
#include "view/battle_art.h"
#include "view/panel_text.h"

namespace sorvane {

class Battle;

class StatusPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 195, kHeight = 432;

  StatusPanel(const Battle& battle, const BattleArt& art, QWidget* parent = nullptr);

  void showUnit(int u);           // a unit
  void showTerrain(int terrain);  // the terrain of an empty cell
  // Takes the shown unit's record as it stands now (it comes with every
  // redraw of the battlefield, so the panel shows what the field shows).
  void refresh();
  int shownUnit() const { return unit_; }
  // The shown unit's record as of the last refresh.
  const Tkst& shownRecord() const { return shown_; }
  // The picture area, where the skill panel goes while a skill is chosen.
  static QRect pictureArea() { return {0, 0, kWidth, 206}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void paintUnit(QPainter& p);
  void paintTerrain(QPainter& p);

  const Battle& battle_;
  const BattleArt& art_;
  int unit_ = -1;
  int terrain_ = -1;
  Tkst shown_;
  QImage picture_;
  std::vector<HintRegion> hints_;
};

}  // namespace sorvane
