// The message pictures of "bmp/picture": portraits and illustrations.
#pragma once

#include "image/canvas.h"

namespace demo {

Canvas PortraitWren();
Canvas PortraitMoss();
Canvas PortraitPip();
Canvas PortraitWizard();
// A portrait made by enlarging part of a sprite (for creatures without a bust).
Canvas PortraitFromSprite(const Canvas& sprite, int sx, int sy, int size, int backdropRamp);

}  // namespace demo
