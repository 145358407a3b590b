// Paints the 1080 x 840 battlefield picture from the game state: terrain,
// zones of control, units with their bars and spent-action markers, the
// reach of the command being chosen and the frames of chosen cells.
#pragma once

#include <QImage>
#include <QPainter>

#include "rules/battle.h"
#include "view/battle_art.h"
#include "view/board_marks.h"
#include "view/token_marks.h"

namespace sorvane {

inline constexpr int kCell = 60;
inline constexpr int kFieldWidth = kMapW * kCell, kFieldHeight = kMapH * kCell;

// The whole picture, layer by layer, over `ground`: the terrain with its
// blended edges and the grid (GroundLayer).
void paintBattlefield(QPainter& p, const Battle& b, const BattleArt& art, const QImage& ground,
                      const BoardMarks& marks);

// One unit's cell as the battlefield draws it (picture or circle, team ring,
// frame, marks and bars as token_marks.h places them), at picture position (px, py).
void paintUnit(QPainter& p, const Battle& b, const BattleArt& art, const BoardMarks& marks, int u, int px, int py);

// The markings of the field, one cell each, for the field and its legend.
// The other team's zone of control: its tint crossed by hatching, so that it
// never looks like the plain darkening of cells out of reach.
void paintZoneCell(QPainter& p, const BattleArt& art, i32 zoneTeam, int x, int y);
inline const QColor kOutOfReach{8, 10, 16, 140};
// A cell an opponent can reach: a red wash, with a bright edge on the sides in `open`.
void paintThreatCell(QPainter& p, int px, int py, bool openTop, bool openBottom, bool openLeft, bool openRight);
// The 5-pixel frame that inverts what lies under it (chosen cells, a skill's area).
void paintDestinationFrame(QPainter& p, int x, int y);

// Where the 400 x 80 confirmation picture of chosen cell (cellX, cellY) goes
// in the visible view scrolled to `scroll`: above the cell (below it near the
// top edge), moved inside the view, and clear of the chosen cell and of the
// acting unit's cell (unitX, unitY) wherever some place beside them allows.
QPoint confirmationPlace(int cellX, int cellY, int unitX, int unitY, QPoint scroll);
inline constexpr int kConfirmationWidth = 400, kConfirmationHeight = 80;

}  // namespace sorvane
