// Small helpers for the hand-painted panels: a text run at a place, a text
// narrowed to fit its box, and the hint regions that become tooltips.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

namespace sorvane {

struct HintRegion {
  QRect rect;
  QString hint;
};

// Draws `text` with its top left at (x, y) in `colour`; returns its box.
QRect drawRun(QPainter& p, int x, int y, const QString& text, QColor colour);

// Draws `text` whole in `box` (aligned by `flags`): one wider than the box is
// narrowed to its width, never cut.
void drawFitted(QPainter& p, const QRect& box, int flags, const QString& text);

// The dark slate face of a panel with its gold-edged border.
void paintPanelFace(QPainter& p, QRect r);

// The hint under `pos`, or an empty text.
QString hintAt(const std::vector<HintRegion>& hints, QPoint pos);

}  // namespace sorvane
