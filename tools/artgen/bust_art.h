// A character's bust as the story page shows it: the face (assets/faces/)
// over a body and clothes painted here, in a 320 × 600 frame. The same bust,
// scaled, is the masters' portraits, large pictures, job cards and medallions.
#pragma once

#include <QColor>
#include <QSizeF>

#include "art_tables.h"
#include "face_library.h"
#include "icon_library.h"

class QPainter;

namespace sorvane::artgen {

inline constexpr QSizeF kBustFrame(320, 600);

// Paints the bust into `p` in frame coordinates (callers scale and move the
// painter). `cloth` is the colour of the clothes: the character's own robe in
// the story, a job's colour on a master's portrait; the robe then trims them.
// Only the face changes with the expression, so every expression has one outline.
void PaintBust(QPainter& p, FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const StoryPortraitArt& who,
               int expression, const QColor& cloth);

}  // namespace sorvane::artgen
