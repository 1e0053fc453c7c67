// Where messages, signs, pictures and running effects stand: the position
// rule that "エフェクトの実行" and "ピクチャーの表示" share (a world
// top-left), a display item's screen position for the frame, and world to
// screen coordinates as the drawing takes them.
#pragma once

#include <cstdint>

class cStageWorld;
class cChara;
struct cDisplayItem;

// The shared position rule's modes.
enum eStagePlacement : int32_t {
    PLACE_SCREEN_CENTRE = 0,  // "画面中央に表示"
    PLACE_ON_SELF = 1,        // "キャラの中心に表示"
    PLACE_ON_HERO = 2,        // "主人公の中心に表示"
    PLACE_SCREEN = 3,         // "画面座標で指定"
    PLACE_STAGE = 4,          // "ステージ座標で指定"
};

struct cWorldPoint {
    double dX = 0.0;
    double dY = 0.0;
};

// The world top-left of a `width` x `height` object placed by `mode` with
// the block position (bx, by) and the dot offset (dx, dy). `self` is the
// character that runs the command. False for a mode without meaning, or a
// character mode whose character is not there.
bool PlaceInStage(const cStageWorld& w, const cChara* self, int mode, int bx, int by, int dx, int dy, int width,
                  int height, cWorldPoint& out);

// Screen coordinates of a world position, as the drawing takes them (whole
// dots; an axis that scrolls by itself truncates both apart so that nothing
// jitters against it).
int ScreenX(const cStageWorld& w, double worldX);
int ScreenY(const cStageWorld& w, double worldY);

// The item's screen position for this frame: placed the first time, then
// kept (fixed on screen), scrolled with the stage, or placed anew after its
// owner; an owner that has gone keeps the last position.
void PlaceDisplayItem(const cStageWorld& w, cDisplayItem& item);
