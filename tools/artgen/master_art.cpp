#include "master_art.h"

#include <QPainter>

#include "bust_art.h"
#include "portrait_art.h"
#include "style.h"
#include "token_art.h"

namespace sorvane::artgen {

QImage PaintMasterToken(FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const UnitArt& unit,
                        const StoryPortraitArt& bust) {
  return PaintUnitToken(palette, unit, [&](QPainter& p) {
    // The whole head, hair and all, with the top of the shoulders.
    p.translate(30, 31);
    p.scale(0.15, 0.15);
    p.translate(-160, -235);
    PaintBust(p, faces, icons, palette, bust, 0, toColor(bust.robe));
  });
}

QImage PaintMasterPortrait(FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const UnitArt& unit,
                           const StoryPortraitArt& bust, const JobArt* job, QSize size) {
  const QColor cloth = toColor(job ? job->cloth : bust.robe);
  QImage image = PaintPortrait(icons, palette, unit, size, [&](QPainter& p, QSizeF at) {
    // Head and shoulders: the bust from the top of the hair down to the brooch, clothes in sight above the band.
    const double s = 0.45 * at.width() / 180.0;
    p.save();
    p.translate(at.width() / 2, at.width() / 180.0 * 16);
    p.scale(s, s);
    p.translate(-kBustFrame.width() / 2, -40);
    PaintBust(p, faces, icons, palette, bust, 0, cloth);
    p.restore();
  });
  if (job) {
    // The job's emblem on a badge in the corner, where a creature shows its element.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = size.width() / 180.0;
    const QPointF centre(27 * s, 29 * s);
    const QColor gold = toColor(palette.colour("gold"));
    p.setPen(QPen(gold, 2 * s));
    p.setBrush(darker(cloth, 0.45));
    p.drawEllipse(centre, 18 * s, 18 * s);
    const int side = static_cast<int>(24 * s);
    p.drawImage(centre - QPointF(side / 2.0, side / 2.0), icons.render(job->icon, side, lighter(gold, 0.4)));
  }
  return image;
}

}  // namespace sorvane::artgen
