// What a skill or a usable ability looks like as it lands: a short effect over
// each target's cell in the skill's element colour, and the acting unit's
// lunge toward its target. Pictures only; the presenter plays them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

namespace sorvane {

enum class EffectKind {
  Slash,     // a physical skill: a cut across the cell and a flash of impact
  Burst,     // a special skill: a ring that bursts outward with rays
  Sparkles,  // healing and support: sparks rising over the unit
  Miss,      // a dim pulse that fades
};

inline constexpr int kEffectFrames = 8, kEffectFrameMs = 25;
inline constexpr int kLungeFrames = 6, kLungeFrameMs = 16;
inline constexpr int kLungeMargin = 12;  // the lunge's picture reaches this far past its cell

// Frame `frame` (0 .. kEffectFrames - 1) of an effect, 60 x 60 on a transparent ground.
QImage effectFrame(EffectKind kind, QColor colour, int frame);

// Frame `frame` (0 .. kLungeFrames - 1) of the acting unit's lunge: the cell's
// ground with the unit's picture (and its team ring) pushed toward `direction`
// (a unit step, or zero for a unit acting on its own cell) and glowing in
// `colour`; (60 + 2 margins) pixels square, its cell at (margin, margin).
QImage lungeFrame(const QImage& ground, const QImage& picture, const QImage& ring, QPoint direction, QColor colour,
                  int frame);

}  // namespace sorvane
