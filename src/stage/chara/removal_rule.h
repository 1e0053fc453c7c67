// The off-screen removal rule of the stage for one kind of object
// (characters, block characters, items, the hero's shots, other shots).
#pragma once

class cStageSubData;
class cScrollAxis;

// Whether an object off the screen with the edges x..right, y..bottom is past
// the rule's distances on a side the rule watches, or at the world's edge.
bool PastRemovalRule(const cStageSubData& rule, double x, double right, double y, double bottom,
                     const cScrollAxis& ax, const cScrollAxis& ay);
