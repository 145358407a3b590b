// What the battlefield draws on and around a unit's 60 x 60 token, each in a
// place of its own so that every mark can be on at once, at any scale:
//
//   place                 cell pixels               holds
//   medallion             disc r 26.5 at (30, 30)   the unit's picture
//   face                  r 19 at (30, 30)          its silhouette, or a master's
//                                                     face; no mark covers it above row 46
//   team ring             r 27.7..30 round the disc always: a plain ring for team 1,
//                                                     a toothed one (to r 34.5) for team 2
//   crown                 (21, 0)-(39, 11)          masters (in the picture)
//   status                (0, 0)-(14, 14)           the first ailment's code
//   spent actions         (50, 0)-(60, 45)          move, skill, summon, ability
//                                                     pips, top to bottom
//   HP / SP               (0, 46)-(60, 60)          two rows on a dark plate:
//                                                     number (1..17), bar (19..58)
//   summon countdown      (44, 44)-(60, 60)         a circle's turns left
//   side frame            the cell's edge           the 敵味方識別 setting
//
// Later marks draw over earlier ones only where a place says so: the ring
// runs under the corners.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "data/unit.h"
#include "view/battle_art.h"

namespace sorvane::token {

inline constexpr QRect kStatus{0, 0, 14, 14};
inline constexpr QPoint kFaceCentre{30, 30};
inline constexpr int kFaceRadius = 19;
inline constexpr int kSpentLeft = 50, kSpentPip = 10, kSpentStep = 11;
inline constexpr QRect kBars{0, 46, 60, 14};
inline constexpr QRect kCountdown{44, 44, 16, 16};

// The team ring of `team` (1 or 2) on a transparent 60 x 60 picture; the two
// differ in shape, so they tell the teams apart without their colours.
const QImage& teamMark(i32 team);

}  // namespace sorvane::token

namespace sorvane {

// HP and SP rows with their numbers; `dx` shifts them (the creature list draws them one pixel left).
void paintBars(QPainter& p, const Tkst& unit, int px, int py, int dx, QColor framePen);

// The four spent-action pips, cut from the quarters of the marker picture.
void paintSpent(QPainter& p, const BattleArt& art, const Tkst& unit, int px, int py);

// The first ailment's code in the status corner ("" when the unit has none).
void paintStatusMark(QPainter& p, const Tkst& unit, int px, int py);

// A summoning circle's turns left.
void paintCountdown(QPainter& p, const Tkst& unit, int px, int py);

}  // namespace sorvane
