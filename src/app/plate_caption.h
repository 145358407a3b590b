// The title's menu plates carry their Japanese caption in the picture. For
// another language the caption is wiped with the plate's own face and the
// translated one written in its place, in the look of each state.
#pragma once

#include <QImage>
#include <QString>

namespace sorvane {

// `plate`: one state picture (0 base, 1 at rest, 2 lit) as the title art draws it.
QImage recaptionedPlate(const QImage& plate, const QString& caption, int state);

}  // namespace sorvane
