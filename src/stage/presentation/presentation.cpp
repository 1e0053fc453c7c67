/*
 * Keeps the presentation's lists across a stage attempt. Reset clears the tint, display list,
 * pictures, serial counter and HUD, and seeds the shown time. The lookups find an item by its user
 * id, and the removals erase items by serial.
 */
#include "stage/presentation/presentation.h"

#include <algorithm>

void cStagePresentation::Reset(int32_t timeLeft) {
    tint.Reset();
    vDisplay.clear();
    vPictures.clear();
    // Every attempt numbers its items from 1, so that a retry and the
    // replay of it give the same state.
    nSerial = 0;
    hud = cHudState{};
    hud.nShownTime = timeLeft;
}

int cStagePresentation::DisplayWithId(int32_t id) const {
    // A linear search in which the first matching item with bUseId wins; it returns -1 when none
    // matches. The index holds only until the list changes.
    for (size_t i = 0; i < vDisplay.size(); ++i)
        if (vDisplay[i].bUseId && vDisplay[i].nId == id) return static_cast<int>(i);
    return -1;
}

int cStagePresentation::PictureWithId(int32_t id) const {
    for (size_t i = 0; i < vPictures.size(); ++i)
        if (vPictures[i].bUseId && vPictures[i].nId == id) return static_cast<int>(i);
    return -1;
}

void cStagePresentation::RemoveDisplay(int32_t serial) {
    // Erases every item with this serial. An unknown or already removed serial leaves the list
    // unchanged.
    std::erase_if(vDisplay, [serial](const cDisplayItem& d) { return d.nSerial == serial; });
}

void cStagePresentation::RemovePicture(int32_t serial) {
    std::erase_if(vPictures, [serial](const cPictureItem& p) { return p.nSerial == serial; });
}
