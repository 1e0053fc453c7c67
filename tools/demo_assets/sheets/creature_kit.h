// Helpers shared by the non-human characters: shaded body parts, faces and the
// bob of a frame.
#pragma once

#include "image/canvas.h"
#include "image/hue.h"
#include "image/mask.h"
#include "image/paint.h"

namespace demo::creature {

// Paints a part: a rounded shaded body of a hue.
void Body(Canvas& c, const Mask& m, Hue hue, int base, double radius = 3.0, double gain = 2.5);

// Two eyes looking left, centred at (x, y) for the near one, `gap` to the far one.
// mood: 0 open, 1 hurt (crossed), 2 happy (arcs), 3 angry (slanted brows).
void Eyes(Canvas& c, int x, int y, int gap, int mood, bool big = false);

// Vertical offset of a walking frame (a small bounce), hop height of a hopping one.
int WalkBob(int frame);
// 0..3: which phase of a four-step cycle a frame is in (walk frames; others 0).
int Phase(int frame);

// Falls the figure over: rotated a quarter turn, resting on the bottom row.
Canvas Toppled(const Canvas& upright);
// Squashes the figure vertically (factor < 1) keeping its feet on the bottom row.
Canvas Squashed(const Canvas& upright, double factor);

void Ink(Canvas& c);
// Moves the figure down so that its lowest pixel is on the bottom row.
Canvas RestOnGround(const Canvas& c);

}  // namespace demo::creature
