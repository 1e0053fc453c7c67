// The hero takes the items its item box touches: items taken once leave the
// stage, items taken at every touch are given again only after the hero
// left them and came back.
#include <algorithm>

#include "data/stage/item_data.h"
#include "stage/combat/death.h"
#include "stage/items/apply_item.h"
#include "stage/items/stage_item.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

bool Overlap(const cBoxEdges& a, const cBoxEdges& b) {
    return a.dLeft <= b.dRight && b.dLeft <= a.dRight && a.dTop <= b.dBottom && b.dTop <= a.dBottom;
}

bool InTakenList(const cHero& h, int32_t serial) {
    return std::find(h.m_vTaken.begin(), h.m_vTaken.end(), serial) != h.m_vTaken.end();
}

}  // namespace

int PickUpItems(cStageWorld& w) {
    cHero* hero = w.Hero();
    if (!hero) return OUTCOME_NONE;
    const cBoxEdges box = hero->BoxEdges(hero->m_item);
    // By index: items an item summons are appended while the list is walked.
    for (size_t i = 0; i < w.m_vItems.size(); ++i) {
        cStageItem& it = w.m_vItems[i];
        if (it.m_bGone || it.m_bCarried || !it.m_bActive) continue;
        const cItemData* r = ItemRecordOf(w, it);
        if (!r || r->m_nTakeType == TAKE_NEVER) continue;
        const bool touching = Overlap(box, it.BodyEdges());
        if (r->m_nTakeType == TAKE_EVERY_TOUCH && !touching)
            std::erase(hero->m_vTaken, it.m_nSerial);
        if (!touching) continue;
        FireTrigger(w, *hero, TRIGGER_ITEM, it.m_nSerial);
        if (r->m_nTakeType == TAKE_EVERY_TOUCH) {
            if (InTakenList(*hero, it.m_nSerial)) continue;
            hero->m_vTaken.push_back(it.m_nSerial);
        }
        const cStageItem taken = it;  // the item's commands may add items to the list
        const int result = ApplyItem(w, taken, *hero);
        if (r->m_nTakeType == TAKE_ONCE) w.m_vItems[i].m_bGone = 1;
        if (result != OUTCOME_NONE) return result;
    }
    // Items that left the stage leave the taken list too.
    std::erase_if(hero->m_vTaken, [&](int32_t serial) {
        const cStageItem* it = w.FindItem(serial);
        return !it || it->m_bGone;
    });
    return OUTCOME_NONE;
}
