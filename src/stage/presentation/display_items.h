// The stage's display list (game waits, messages, item pick-up and
// extra-life signs) and picture list, as the simulation keeps them. The
// drawing reads them; a message's window and a picture's bitmap are the
// drawing's own, found again by the item's serial (and, for a window, its
// text revision).
#pragma once

#include <cstdint>
#include <string>

#include "stage/anim/graphic_ref.h"

enum eDisplayType : int32_t {
    DISPLAY_GAME_WAIT = 0,   // invisible: the time of a game wait
    DISPLAY_MESSAGE = 1,
    DISPLAY_PICK_UP = 2,     // the sign of an item the hero took
    DISPLAY_EXTRA_LIFE = 3,  // the sign of an extra life
};

// How long an item stays.
enum eDisplayMode : int32_t {
    SHOW_UNTIL_KEY = 0,     // "進行キーが押されるまで表示"
    SHOW_UNTIL_END = 1,     // "ステージ終了まで表示"
    SHOW_FOR_TIME = 2,      // "時間で指定"
};

// Where a message stands.
enum eMessagePosition : int32_t {
    MESSAGE_SCREEN_CENTRE = 0,  // "画面中央に表示"
    MESSAGE_ABOVE_SELF = 1,     // "自分の上に表示"
    MESSAGE_BELOW_SELF = 2,
    MESSAGE_ON_SELF = 3,
    MESSAGE_ABOVE_HERO = 4,
    MESSAGE_BELOW_HERO = 5,
    MESSAGE_ON_HERO = 6,
    MESSAGE_SCREEN = 7,         // "画面座標で指定"
    MESSAGE_STAGE = 8,          // "ステージ座標で指定"
    MESSAGE_POSITIONS = 9,
};

struct cDisplayItem {
    int32_t nSerial = 0;        // the drawing finds its window by it
    int32_t nType = DISPLAY_MESSAGE;
    std::string strText;        // as shown (Shift-JIS)
    std::string strSource;      // before substitution
    int32_t nRevision = 0;      // grows whenever the shown text changes
    int32_t nPosition = MESSAGE_SCREEN_CENTRE;
    int32_t nBlockX = 0, nBlockY = 0, nDotX = 0, nDotY = 0;
    int32_t bKeepInside = 0;
    int32_t nDisplay = SHOW_UNTIL_KEY;
    int32_t nRemaining = 0;     // frames (SHOW_FOR_TIME)
    int32_t bWait = 0;          // the game waits while it is shown: it counts during waits too
    int32_t nOwnerSerial = 0;   // 0: none
    int32_t bSubstitute = 0;
    int32_t bFixedOnScreen = 0;
    int32_t bRefresh = 0;
    int32_t nRefreshInterval = 0;  // frames; 0 or less: no refresh
    int32_t bWindow = 0;        // drawn in the font's window with its frame
    int32_t bUseId = 0;
    int32_t nId = 0;
    int32_t nWidth = 0, nHeight = 0;  // the window (signs: 16 x 16)
    int32_t bOpening = 0;       // opens with the growing animation
    int32_t nOpening = 0;       // frames of the opening shown so far (0..10)
    // Where it is: placed once, then kept (fixed on screen), scrolled with
    // the stage (world position) or placed anew every frame.
    int32_t bPlaced = 0;
    int32_t nScreenX = 0, nScreenY = 0;
    double dWorldX = 0.0, dWorldY = 0.0;
    int32_t bWorldAnchored = 0;
    cGraphicRef graphic;        // pick-up sign: the item's graphic

    template <class V>
    void VisitState(V& v) {
        v("serial", nSerial); v("type", nType); v("text", strText); v("source", strSource);
        v("revision", nRevision); v("position", nPosition); v("blockX", nBlockX); v("blockY", nBlockY);
        v("dotX", nDotX); v("dotY", nDotY); v("keepInside", bKeepInside); v("display", nDisplay);
        v("remaining", nRemaining); v("wait", bWait); v("owner", nOwnerSerial); v("substitute", bSubstitute);
        v("fixed", bFixedOnScreen); v("refresh", bRefresh); v("refreshInterval", nRefreshInterval);
        v("window", bWindow); v("useId", bUseId); v("id", nId); v("w", nWidth); v("h", nHeight);
        v("opening", bOpening); v("openingFrames", nOpening); v("placed", bPlaced); v("screenX", nScreenX);
        v("screenY", nScreenY); v("worldX", dWorldX); v("worldY", dWorldY); v("worldAnchored", bWorldAnchored);
        v("graphicSheet", graphic.nSheet); v("graphicNumber", graphic.nNumber); v("graphicColumn", graphic.nColumn);
    }
};

enum ePictureLayer : int32_t { PICTURE_BACK = 0, PICTURE_FRONT = 1 };

struct cPictureItem {
    int32_t nSerial = 0;
    int32_t nPicture = 0;       // picture database entry
    double dX = 0.0, dY = 0.0;  // top-left in world dots
    int32_t nWidth = 0, nHeight = 0;  // drawn size
    int32_t bScaled = 0;        // drawn at a size other than the bitmap's
    int32_t nLayer = PICTURE_FRONT;
    int32_t nDisplay = SHOW_UNTIL_KEY;
    int32_t nRemaining = 0;
    int32_t bWait = 0;
    int32_t bFixedOnScreen = 0;
    int32_t bPlaced = 0;        // fixed on screen: the screen position of its first frame is taken
    int32_t nScreenX = 0, nScreenY = 0;
    int32_t bUseId = 0;
    int32_t nId = 0;

    template <class V>
    void VisitState(V& v) {
        v("serial", nSerial); v("picture", nPicture); v("x", dX); v("y", dY); v("w", nWidth); v("h", nHeight);
        v("scaled", bScaled); v("layer", nLayer); v("display", nDisplay); v("remaining", nRemaining);
        v("wait", bWait); v("fixed", bFixedOnScreen); v("placed", bPlaced); v("screenX", nScreenX);
        v("screenY", nScreenY); v("useId", bUseId); v("id", nId);
    }
};
