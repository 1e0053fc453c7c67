// The hero as seen on the world map: front, back and both sides, two steps each.
#pragma once

#include "image/canvas.h"

namespace demo {

enum class MapFacing { kDown, kUp, kLeft, kRight };

Canvas MapHero(MapFacing facing, int step);

}  // namespace demo
