// The records view (戦歴) over the preparation page's board: the lifetime
// counters, the cleared jobs, the creature collection and the master
// characters with how each is unlocked. A right click closes it.
#pragma once

#include <QFont>
#include <QScrollArea>
#include <QString>
#include <functional>
#include <string>

#include "data/deta.h"

namespace sorvane {

class BattleArt;
class RecordsSheet;

// A creature's name as the collection writes it in `font`: in half-width
// characters when it is wider than its place.
QString collectionName(const std::string& name, const QFont& font);

class RecordsPanel : public QScrollArea {
  Q_OBJECT

 public:
  RecordsPanel(const Tdeta& d, const BattleArt& art, QWidget* parent);
  // Draws the records as they stand now and scrolls to the top.
  void refresh();
  std::function<void()> onClose;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const Tdeta& d_;
  RecordsSheet* sheet_;
};

}  // namespace sorvane
