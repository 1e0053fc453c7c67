// What the player sees of the stage besides the world itself, as state of
// the simulation: the screen tint, the display list (game waits, messages,
// signs), the picture list and the HUD's counters. The play frame advances
// them once after its sub-steps; a frame of the wait loop advances only
// what counts while the game stands still (the waiting items and effects);
// drawing reads them and changes nothing, so a frozen draw advances nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/presentation/display_items.h"
#include "stage/presentation/screen_tint.h"

class cStageWorld;

// The HUD's state between frames.
struct cHudState {
    int32_t nShownTime = 0;   // the remaining seconds the last play frame showed
    int32_t nBoxCounter = 0;  // the colour step of the hero's boxes, 0..31

    template <class V>
    void VisitState(V& v) {
        v("shownTime", nShownTime);
        v("boxCounter", nBoxCounter);
    }
};

class cStagePresentation {
public:
    cScreenTint tint;
    std::vector<cDisplayItem> vDisplay;   // drawn in list order
    std::vector<cPictureItem> vPictures;  // drawn in list order, each on its layer
    int32_t nSerial = 0;                  // the last serial given to an item
    cHudState hud;

    cStagePresentation() {
        vDisplay.reserve(32);
        vPictures.reserve(32);
    }
    // The stage is set up: no tint, empty lists, the time shown as it starts.
    void Reset(int32_t timeLeft);
    int32_t NextSerial() { return ++nSerial; }

    // Index of the display item (picture) with this ID, or -1.
    int DisplayWithId(int32_t id) const;
    int PictureWithId(int32_t id) const;
    // Takes the item of this serial out of its list (nothing when it is gone).
    void RemoveDisplay(int32_t serial);
    void RemovePicture(int32_t serial);

    template <class V>
    void VisitState(V& v) {
        v.Object("tint", tint);
        v("display", vDisplay);
        v("pictures", vPictures);
        v("serial", nSerial);
        v.Object("hud", hud);
    }
};

// One play frame, after the sub-steps: placements, countdowns, openings and
// refreshes of the display list, pictures, character gauges, the HUD's time
// warning and box colours, the screen tint.
void AdvancePresentation(cStageWorld& w);
// One frame of the wait loop, before it is drawn: the items and running
// effects that the game waits for advance, and the rest settles.
void AdvanceWaitFrame(cStageWorld& w);
// What a frame drawn while the game stands still shows, with nothing
// advanced: items not yet placed are placed, the tint's look is the one its
// state gives. The set-up ends with it, and every frame of the wait loop.
void SettlePresentation(cStageWorld& w);
