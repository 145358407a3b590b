// The key to the battlefield's markings, shown over the view while the
// player asks for it (H): the team rings, the darkened cells out of reach, the
// other team's zone of control, the frames of a skill's area, the opponents'
// reach (T), the distance rings of the wheel and the marks on a token. Every
// sample is drawn by the painters the field itself uses, on a dark plate, so it
// reads the same over any terrain.
#pragma once

#include <QPainter>
#include <QSize>

#include "view/battle_art.h"

namespace sorvane {

QSize legendSize();
// The key with its top left corner at `at` (view coordinates).
void paintLegend(QPainter& p, const BattleArt& art, QPoint at);

}  // namespace sorvane
