// Story backgrounds that are indoors: a room seen from its middle, with a
// window onto the sky, bookshelves on both sides and a lamp-lit desk.
#pragma once

#include <QImage>

#include "art_tables.h"
#include "icon_library.h"
#include "tile_noise.h"

namespace sorvane::artgen {

// Paints the room into `image` (the backdrop's size). The row's colours are
// read as: sky and glow the window's night, ground the walls' wood; the
// horizon is where the floor begins, the moon and stars are seen through the
// window, and the features stand on the desk.
void PaintStoryRoom(QImage& image, IconLibrary& icons, const StoryBackdropArt& art, const TileNoise& noise);

}  // namespace sorvane::artgen
