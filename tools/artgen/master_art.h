// The masters' pictures with their faces: the medallion, and the portrait and
// large picture in the character's own clothes or in a job's, with the job's
// emblem on a badge. A master picture G wears the bust that faces.txt names.
#pragma once

#include <QImage>
#include <QSize>

#include "art_tables.h"
#include "face_library.h"
#include "icon_library.h"

namespace sorvane::artgen {

// G.bmp: the face, calm, inside the master's gold-rimmed medallion.
QImage PaintMasterToken(FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const UnitArt& unit,
                        const StoryPortraitArt& bust);

// s<G>.png, <G>.png (`job` null: the character's own clothes), s<G>_<job>.png,
// <G>_<job>.png and the job cards (the job's clothes and emblem).
QImage PaintMasterPortrait(FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const UnitArt& unit,
                           const StoryPortraitArt& bust, const JobArt* job, QSize size);

}  // namespace sorvane::artgen
