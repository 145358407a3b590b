/*
 * Paints the story scenes' pictures and gives each its archive name. A backdrop is either the room
 * from PaintStoryRoom, chosen by the Lamp flag, or an outdoor scene built in layers: per-pixel
 * washes, then sky lights, horizon features and particles. All of these are placed by a TileNoise
 * seeded from the backdrop's name, so the same name always repaints the same picture, and both
 * kinds end under one vignette. Busts are painted once per expression and exported opaque, with a
 * separate alpha mask, and the message window comes as a mask plus one picture per frame colour.
 */
#include "story_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "bust_art.h"
#include "story_room.h"
#include "style.h"
#include "tile_noise.h"

namespace sorvane::artgen {
namespace {

// True when the flag's bit is set in the light mask, so several lights can combine in one
// backdrop.
bool has(int light, StoryLight flag) { return (light & static_cast<int>(flag)) != 0; }

// Each byte is xor-ed into the state, which is then multiplied, so equal names give equal seeds
// and the backdrop repaints identically on every build.
std::uint64_t seedOf(const std::string& name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// Sky and land as brushed washes: a vertical blend with soft mottling, and a
// ragged far ridge where they meet.
void paintWashes(QImage& image, const StoryBackdropArt& art, const TileNoise& noise) {
  const int w = image.width(), h = image.height();
  // The horizon is a percentage of the height: with h = 600 and a horizon of 60 it lands on row
  // 360.
  const int horizon = h * art.horizon / 100;
  const QColor sky = toColor(art.sky), glow = toColor(art.glow), ground = toColor(art.ground);
  const QColor ridge = mixColor(ground, glow, 0.35), far = darker(ground, 0.55);
  std::vector<double> ridgeAt(w);
  // The ridge line for each column sits 5% to 14% of the height above the horizon for fractal
  // values 0 to 1; f = 0.5 with h = 600 and horizon 360 gives 360 - 600 × 0.095 = 303.
  for (int x = 0; x < w; ++x) ridgeAt[x] = horizon - h * (0.05 + 0.09 * noise.fractal(double(x) / w, 0.5, 4, 3));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
      const double ridgeY = ridgeAt[x];
      QColor base;
      if (y < ridgeY) {
        // The exponent 1.6 keeps the sky colour over most of the height and gathers the glow just
        // above the ridge; the max stops a ridge near row 0 from dividing by a tiny number.
        base = mixColor(sky, glow, std::pow(std::clamp(y / std::max(1.0, ridgeY), 0.0, 1.0), 1.6));
      } else if (y < horizon) {
        base = ridge;
      } else {
        // The +1 keeps t under 1 and avoids a zero divisor when the horizon is the bottom row.
        base = mixColor(ground, far, std::clamp((y - horizon) / double(h - horizon + 1), 0.0, 1.0));
      }
      const double n = noise.fractal(u, v * 0.8, 4, 4) - 0.5;
      const double streak = noise.fractal(u * 0.3, v, 10, 2) - 0.5;
      // Both noises are centred on zero, so k stays roughly between 0.85 and 1.15; the clamps only
      // trim channels pushed past 255.
      const double k = 1 + 0.22 * n + 0.08 * streak;
      row[x] = qRgb(std::clamp(static_cast<int>(base.red() * k), 0, 255),
                    std::clamp(static_cast<int>(base.green() * k), 0, 255),
                    std::clamp(static_cast<int>(base.blue() * k), 0, 255));
    }
  }
}

void paintLights(QPainter& p, const StoryBackdropArt& art, const TileNoise& noise, QSize size) {
  const int horizon = size.height() * art.horizon / 100;
  p.setPen(Qt::NoPen);
  if (has(art.light, StoryLight::Stars)) {
    // There are 140 stars in the upper 90% of the sky. Index i, with a distinct second key for
    // each property, gives every star its own fixed position, size and brightness.
    for (int i = 0; i < 140; ++i) {
      const QPointF at(noise.hash(i, 1) * size.width(), noise.hash(i, 2) * horizon * 0.9);
      const double r = 0.6 + 1.6 * noise.hash(i, 3) * noise.hash(i, 4);
      p.setBrush(QColor(255, 250, 230, static_cast<int>(120 + 135 * noise.hash(i, 5))));
      p.drawEllipse(at, r, r);
    }
  }
  // Draws a halo of radius × halo that fades from alpha 150 to clear, then the solid disc on top.
  const auto disc = [&](QPointF at, double radius, const QColor& colour, double halo) {
    QRadialGradient glow(at, radius * halo);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 150));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setBrush(glow);
    p.drawEllipse(at, radius * halo, radius * halo);
    p.setBrush(colour);
    p.drawEllipse(at, radius, radius);
  };
  if (has(art.light, StoryLight::Sun)) disc(QPointF(size.width() * 0.78, horizon * 0.28), 34, QColor(255, 244, 210), 5);
  if (has(art.light, StoryLight::Moon)) {
    const QPointF at(size.width() * 0.8, horizon * 0.3);
    disc(at, 38, QColor(250, 246, 226), 3.5);
    p.setBrush(QColor(200, 196, 180, 90));  // the moon's seas
    p.drawEllipse(at + QPointF(-10, -8), 10, 8);
    p.drawEllipse(at + QPointF(12, 10), 7, 6);
  }
}

void paintFeatures(QPainter& p, IconLibrary& icons, const StoryBackdropArt& art, const TileNoise& noise, QSize size) {
  const int horizon = size.height() * art.horizon / 100;
  const QColor shade = darker(mixColor(toColor(art.ground), toColor(art.sky), 0.3), 0.55);
  int total = 0;
  for (const StoryFeature& f : art.features) total += f.count;
  int n = 0;
  for (const StoryFeature& f : art.features) {
    for (int k = 0; k < f.count; ++k, ++n) {
      // Spread along the horizon, away from the middle where the portraits stand.
      const double slot = (n + 0.5) / total;
      // The inner loop never runs when every count is zero, so total is never a zero divisor. With
      // total 4 the slots are 0.125 to 0.875, putting the first copy at 800 × 0.155 = 124 before a
      // jitter of up to ±30.
      const double x = size.width() * (0.04 + 0.92 * slot) + (noise.hash(n, 11) - 0.5) * 60;
      // Sides run from 150 to 280 px. Depth tints the icon toward the glow and also sets how far
      // its foot sinks below the horizon, from 12% to 22% of its side.
      const int side = static_cast<int>(150 + 130 * noise.hash(n, 12));
      const double depth = noise.hash(n, 13);
      const QColor colour = mixColor(shade, toColor(art.glow), 0.35 * depth);
      const QImage icon = icons.render(f.icon, side, QColor(colour.red(), colour.green(), colour.blue(), 235));
      p.drawImage(QPointF(x - side / 2.0, horizon - side * (0.78 + 0.1 * depth)), icon);
    }
  }
}

void paintParticles(QPainter& p, const StoryBackdropArt& art, const TileNoise& noise, QSize size) {
  p.setPen(Qt::NoPen);
  if (has(art.light, StoryLight::Snow)) {
    for (int i = 0; i < 260; ++i) {
      const double r = 1 + 2.5 * noise.hash(i, 21);
      p.setBrush(QColor(255, 255, 255, static_cast<int>(140 + 100 * noise.hash(i, 22))));
      p.drawEllipse(QPointF(noise.hash(i, 23) * size.width(), noise.hash(i, 24) * size.height()), r, r);
    }
  }
  if (has(art.light, StoryLight::Embers)) {
    for (int i = 0; i < 180; ++i) {
      const double r = 1 + 2 * noise.hash(i, 31);
      p.setBrush(QColor(255, static_cast<int>(120 + 110 * noise.hash(i, 32)), 40,
                        static_cast<int>(90 + 140 * noise.hash(i, 33))));
      p.drawEllipse(QPointF(noise.hash(i, 34) * size.width(), size.height() * (0.15 + 0.85 * noise.hash(i, 35))), r, r);
    }
  }
}

}  // namespace

QImage PaintStoryBackdrop(IconLibrary& icons, const StoryBackdropArt& art) {
  QImage image(kStoryBackdropSize, QImage::Format_RGB32);
  const TileNoise noise(seedOf(art.name));
  if (has(art.light, StoryLight::Lamp)) {
    PaintStoryRoom(image, icons, art, noise);
  } else {
    // The per-pixel pass writes scan lines directly, so it runs before the painter opens on the
    // image.
    paintWashes(image, art, noise);
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The room draws its own window sky, desk features and lamp light, so the outdoor layers are
  // skipped for it.
  if (!has(art.light, StoryLight::Lamp)) {
    paintLights(p, art, noise, image.size());
    paintFeatures(p, icons, art, noise, image.size());
    paintParticles(p, art, noise, image.size());
  }
  // The vignette stays clear out to 55% of its 560 px radius and darkens to alpha 150 at the rim.
  QRadialGradient vignette(QPointF(400, 280), 560);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(0, 0, 0, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(vignette);
  p.drawRect(image.rect());
  return image;
}

QImage PaintStoryBust(FaceLibrary& faces, IconLibrary& icons, const Palette& palette, const StoryPortraitArt& art,
                      int expression) {
  QImage image(kStoryPortraitSize, QImage::Format_ARGB32_Premultiplied);
  // Cleared so that any pixel PaintBust leaves untouched stays fully transparent in the mask.
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintBust(p, faces, icons, palette, art, expression, toColor(art.robe));
  return image;
}

namespace {

// The message window: a rounded band along the bottom of the page.
QImage frameMask() {
  // The mask is white inside the window's rounded band and black elsewhere; the band spans x 18 to
  // 782 and y 380 to 588 of the 800 × 600 page.
  QImage mask(kStoryBackdropSize, QImage::Format_RGB32);
  mask.fill(Qt::black);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(18, 380, 764, 208), 18, 18);
  return mask;
}

QImage frameColour(const QColor& colour, const Palette& palette) {
  QImage image(kStoryBackdropSize, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The fill darkens toward black from 35% to 75% down the band. The rectangle matches
  // frameMask's, so the colour fills exactly the masked shape.
  QLinearGradient wash(QPointF(0, 380), QPointF(0, 588));
  wash.setColorAt(0, darker(colour, 0.35));
  wash.setColorAt(1, darker(colour, 0.75));
  p.setPen(Qt::NoPen);
  p.setBrush(wash);
  p.drawRoundedRect(QRectF(18, 380, 764, 208), 18, 18);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(lighter(colour, 0.35), 3));
  p.drawRoundedRect(QRectF(24, 386, 752, 196), 14, 14);
  p.setPen(QPen(toColor(palette.colour("gold")), 1.5));
  p.drawLine(QPointF(44, 432), QPointF(300, 432));  // under the speaker's name
  return image;
}

QImage opaqueOverBlack(const QImage& picture) {
  QImage out(picture.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  // Drawing the premultiplied bust over black scales each pixel's colour by its alpha, so an edge
  // pixel with alpha 128 keeps about half its brightness.
  QPainter(&out).drawImage(0, 0, picture);
  return out;
}

QImage alphaMask(const QImage& picture) {
  QImage mask(picture.size(), QImage::Format_RGB32);
  // The bust is converted to straight alpha so qAlpha reads its coverage, which is then copied
  // into all three channels, blue included; alpha 128 becomes (128, 128, 128).
  const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < mask.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < mask.width(); ++x) {
      const int a = qAlpha(in[x]);
      out[x] = qRgb(a, a, a);
    }
  }
  return mask;
}

}  // namespace

std::vector<PaintedPicture> PaintStoryArt(const ArtTables& tables, IconLibrary& icons, FaceLibrary& faces) {
  std::vector<PaintedPicture> out;
  for (const StoryBackdropArt& b : tables.storyBackdrops)
    out.push_back({b.name + ".png", PaintStoryBackdrop(icons, b)});
  for (const StoryPortraitArt& portrait : tables.storyPortraits) {
    for (int e = 0; e < kStoryExpressions; ++e) {
      const QImage bust = PaintStoryBust(faces, icons, tables.palette, portrait, e);
      // Only expression 0's alpha becomes the portrait's mask. With stem "k" the files are ka.png,
      // then k0.png, k1.png and k2.png.
      if (e == 0) out.push_back({portrait.stem + "a.png", alphaMask(bust)});
      out.push_back({portrait.stem + std::to_string(e) + ".png", opaqueOverBlack(bust)});
    }
  }
  // Frame colours 0..4 as the settings name them: red, yellow, green, blue, grey.
  const QColor colours[kFrameColours] = {QColor(0xD0, 0x50, 0x50), QColor(0xD8, 0xB0, 0x40), QColor(0x50, 0xA8, 0x60),
                                         QColor(0x50, 0x70, 0xD0), QColor(0x88, 0x88, 0x90)};
  // fa.png is the window mask, followed by f0.png to f4.png in the order of the colours array.
  out.push_back({"fa.png", frameMask()});
  for (int c = 0; c < kFrameColours; ++c)
    out.push_back({"f" + std::to_string(c) + ".png", frameColour(colours[c], tables.palette)});
  return out;
}

}  // namespace sorvane::artgen
