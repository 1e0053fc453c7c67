// Entries of the display list that other parts of the stage add: the
// invisible entry of a game wait, the sign of an item the hero took and the
// sign of an extra life. Each returns the entry's serial; the caller that
// waits for it removes it afterwards (cStagePresentation::RemoveDisplay).
#pragma once

#include <cstdint>
#include <string>

#include "stage/anim/graphic_ref.h"

class cStageWorld;

// A game wait of `frames` frames; it counts during the wait loop.
int32_t AddGameWaitItem(cStageWorld& w, int frames);
// The item's graphic at half size, rising over the hero for 30 frames.
int32_t AddPickUpSign(cStageWorld& w, const cGraphicRef& graphic);
// The extra-life sign over the hero; it counts during the wait loop that
// follows it.
int32_t AddExtraLifeSign(cStageWorld& w);

// The text as the stage's variables fill it (common and stage variables).
std::string SubstituteWithStage(const cStageWorld& w, const std::string& text);
