// Portraits: the silhouette large over a painted backdrop of the element, with
// a vignette and a band at the foot for the name (left empty for a unit
// without one). One painter serves the small portrait (180 × 240), the large
// picture (360 × 480) and the job cards; everything scales with the width.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

#include "art_tables.h"
#include "icon_library.h"

namespace sorvane::artgen {

inline constexpr QSize kPortraitSize(180, 240);
inline constexpr QSize kLargePictureSize(360, 480);

// `subject`, when given, paints what stands in the circle instead of the unit's
// silhouette (a master's bust), in the picture's own coordinates.
using PortraitSubject = std::function<void(QPainter&, QSizeF)>;
QImage PaintPortrait(IconLibrary& icons, const Palette& palette, const UnitArt& unit, QSize size,
                     const PortraitSubject& subject = {});

}  // namespace sorvane::artgen
