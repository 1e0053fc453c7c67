// Windows bitmap files written by ourselves: 8 bits per pixel with the game
// palette as colour table, rows bottom-up and padded to four bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "image/canvas.h"
#include "image/palette.h"

namespace demo {

std::vector<uint8_t> EncodeBmp8(const Canvas& canvas, const Palette& palette);

}  // namespace demo
