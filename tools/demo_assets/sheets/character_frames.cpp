/*
 * Gives the readable label for each frame column, used in sheet cell notes; indices outside 0 to
 * kFrameCount - 1 yield "?".
 */
#include "sheets/character_frames.h"

namespace demo {

const char* FrameName(int frame) {
    static const char* const names[kFrameCount] = {
        "stand 1", "stand 2", "walk 1", "walk 2", "walk 3", "walk 4", "jump (rising)", "fall",
        "attack wind-up", "attack strike", "attack follow-through", "shoot / cast", "hurt", "defeated",
        "climb 1", "climb 2", "fly / swim 1", "fly / swim 2", "crouch", "cheer"};
    return frame >= 0 && frame < kFrameCount ? names[frame] : "?";
}

}  // namespace demo
