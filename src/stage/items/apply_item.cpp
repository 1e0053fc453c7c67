#include "stage/items/apply_item.h"

#include "core/log.h"
#include "data/stage/item_data.h"
#include "data/stage/kind_names.h"
#include "stage/combat/death.h"
#include "stage/flow/flow_runner.h"
#include "stage/flow/script_context.h"
#include "stage/items/stage_item.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

// Counts the item runs nested inside each other for as long as it lives.
class cItemDepth {
public:
    explicit cItemDepth(cStageWorld& w) : m_w(w) { ++m_w.m_nItemDepth; }
    ~cItemDepth() { --m_w.m_nItemDepth; }
    cItemDepth(const cItemDepth&) = delete;
    cItemDepth& operator=(const cItemDepth&) = delete;

private:
    cStageWorld& m_w;
};

}  // namespace

int RunItemCommands(cStageWorld& w, cChara& c, const std::vector<cCommandData>& commands) {
    if (w.m_nItemDepth >= MAX_ITEM_DEPTH) {
        if (w.m_badInput.First(BAD_ITEM_NESTING, 0))
            ReportLog("items take items more than %d deep; the deeper ones give nothing", MAX_ITEM_DEPTH);
        return OUTCOME_NONE;
    }
    cItemDepth depth(w);
    cScriptContext ctx(w, c, nullptr, w.m_random);
    for (const cCommandData& data : commands) {
        cCommand cmd;
        BuildCommand(w, c, cmd, data);
        BeginCommand(cmd);
        ctx.command = &cmd;
        const int requestBefore = w.m_nEndRequest;
        ExecuteCommand(ctx);
        if (cmd.m_nKind == CMD_MESSAGE) ctx.bMessageHeld = 1;
        if (c.m_status.nHP < 1) return OUTCOME_HERO_DEAD;
        // A clear made by this command (or by an item it took) ends the run.
        if (w.m_nEndRequest == END_CLEAR && (cmd.m_nKind == CMD_STAGE_CLEAR || requestBefore != END_CLEAR))
            return OUTCOME_CLEAR;
    }
    return c.m_status.nHP < 1 ? OUTCOME_HERO_DEAD : OUTCOME_NONE;
}

int ApplyItemRecord(cStageWorld& w, const cItemData& r, cChara& hero) {
    if (r.m_nGraphic == 0 || r.m_nTakeType == TAKE_NEVER) return OUTCOME_NONE;
    if (r.m_bShowSign) w.m_requests.Push(REQUEST_ITEM_SIGN, r.m_nGraphic, r.m_nGraphicSheet, r.m_nGraphicColumn);
    if (r.m_nSound != 0) w.m_requests.Push(REQUEST_SOUND, r.m_nSound);
    return RunItemCommands(w, hero, r.m_vCommands);
}

int ApplyItem(cStageWorld& w, const cStageItem& item, cChara& hero) {
    if (!item.m_bActive) return OUTCOME_NONE;
    const cItemData* r = ItemRecordOf(w, item);
    return r ? ApplyItemRecord(w, *r, hero) : OUTCOME_NONE;
}

// An item of a palette (1 common, 2 stage) made for the moment and given at
// once: a shot or a block carried it.
int ApplyItemToHero(cStageWorld& w, int palette, int index) {
    cHero* hero = w.Hero();
    const cItemData* r = ItemRecordOf(w, palette == 1 ? ITEM_COMMON : (palette == 2 ? ITEM_STAGE : -1), index);
    if (!hero || !r) return OUTCOME_NONE;
    return ApplyItemRecord(w, *r, *hero);
}

// A defeated character's carried item goes to the hero.
bool GiveDeathBonus(cStageWorld& w, cChara& c) {
    if (c.IsHero()) return false;
    cStageChara& sc = static_cast<cStageChara&>(c);
    if (sc.m_nCarriedItem == 0) return false;
    cStageItem* item = w.FindItem(sc.m_nCarriedItem);
    sc.m_nCarriedItem = 0;
    cHero* hero = w.Hero();
    if (!item || !hero) return false;
    item->m_bGone = 1;
    const cStageItem given = *item;
    return ApplyItem(w, given, *hero) == OUTCOME_CLEAR;
}
