// The frame columns every character row follows, on "bmp/Character1.bmp" ..
// "bmp/Character8.bmp" (640 x 480: 15 rows of characters, 20 frames of 32 x 32
// each). The plain sheet faces left; the runtime mirrors each 32-pixel cell
// for the right-facing copy.
#pragma once

namespace demo {

enum Frame : int {
    kStandA = 0,
    kStandB = 1,
    kWalk1 = 2,
    kWalk2 = 3,
    kWalk3 = 4,
    kWalk4 = 5,
    kJump = 6,
    kFall = 7,
    kWindUp = 8,
    kStrike = 9,
    kFollow = 10,
    kShoot = 11,
    kHurt = 12,
    kDown = 13,
    kClimbA = 14,
    kClimbB = 15,
    kFlyA = 16,
    kFlyB = 17,
    kCrouch = 18,
    kCheer = 19,
    kFrameCount = 20
};

const char* FrameName(int frame);

}  // namespace demo
