// Giving an item to the hero: its sign, its sound and its commands, which
// are the flows' action commands run at once on the hero. The result says
// whether the item cleared the stage (OUTCOME_CLEAR) or left the hero
// without HP (OUTCOME_HERO_DEAD).
#pragma once

#include <vector>

class cStageWorld;
class cChara;
class cStageItem;
class cItemData;
class cCommandData;

// Items that take items stop at this depth (an item naming itself, or two
// items naming each other, would otherwise never end).
constexpr int MAX_ITEM_DEPTH = 16;

// An item of the stage to the hero: nothing for an inactive item, one
// without a graphic or one that cannot be taken.
int ApplyItem(cStageWorld& w, const cStageItem& item, cChara& hero);
// An item record to the hero as a taken item of the stage would be.
int ApplyItemRecord(cStageWorld& w, const cItemData& record, cChara& hero);
// The commands of an item, in order, each executed once with `c` as the
// acting character; the first that clears the stage or leaves `c` without
// HP ends the run.
int RunItemCommands(cStageWorld& w, cChara& c, const std::vector<cCommandData>& commands);
