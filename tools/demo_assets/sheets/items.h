// Item pictures, also used by the marks, the HUD icons and the pictures.
#pragma once

#include "image/canvas.h"

namespace demo {

// The 32 x 32 picture of item graphic `number` (1..29), frame 0 or 1; blank otherwise.
Canvas ItemPicture(int number, int frame);
// Halves a picture: each 2 x 2 block keeps its most common opaque colour when
// at least two of its pixels are opaque.
Canvas HalfSize(const Canvas& big);

}  // namespace demo
