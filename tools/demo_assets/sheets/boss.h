// The boss's frames, also used for its portrait.
#pragma once

#include "image/canvas.h"

namespace demo {

// Frame f (frame column order of character_frames.h) of the Cinder Drake, 64 x 64, facing left.
Canvas DrakeFrame(int frame);

}  // namespace demo
