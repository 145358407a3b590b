// The name at the foot of a unit's portrait and large picture. One picture
// serves every unit drawn alike (a stage's master may wear a guardian's
// picture), so the window writes the unit's own name on it.
#pragma once

#include <QImage>
#include <QString>

namespace sorvane {

// `picture` with `name` written centred on its dark band at the foot: light
// letters with a dark outline, smaller for a name too wide for the band.
QImage withCaption(QImage picture, const QString& name);

// A terrain's large picture (360 x 480) with its name written on the band at its foot.
QImage withTerrainCaption(QImage picture, const QString& name);

}  // namespace sorvane
