/*
 * Builds the shot, command and item records the combat tests write in a line, and counts the
 * requests an arena's world has queued. ShotRecord sets every shot to block mode 1 and to its
 * user's group; ShotCommand and ItemCommand build on Command, and ItemRecord gives the item a
 * graphic so it has something to show.
 */
#include "stage/combat/combat_fixture.h"

int cArena::Requests(int kind) {
    int n = 0;
    // Each request of the asked kind adds 1, since the comparison converts to 1 or 0.
    for (const cStageRequest& r : W().Requests().List()) n += r.nKind == kind;
    return n;
}

cEdShot ShotRecord(int count, int formation, int direction, int speed) {
    cEdShot e;
    e.m_nCount = static_cast<uint8_t>(count);
    e.m_nFormation = static_cast<uint8_t>(formation);
    e.m_nDirection = static_cast<uint8_t>(direction);
    e.m_nSpeed = static_cast<int16_t>(speed);
    e.m_nBlockMode = 1;
    e.m_bUserGroup = 1;
    return e;
}

cCommandData ShotCommand(int kind, const cEdShot& e, int tenths) {
    cCommandData c = Command(kind, {}, tenths);
    c.m_oShot = e;
    return c;
}

cCommandData ItemCommand(int flowKind, std::vector<int32_t> params) {
    // Command gets the flow kind less ITEM_KIND_OFFSET, and the family is then set to
    // COMMAND_FAMILY_ITEM on the built command.
    cCommandData c = Command(flowKind - ITEM_KIND_OFFSET);
    c.m_vParams = std::move(params);
    c.m_nFamily = COMMAND_FAMILY_ITEM;
    return c;
}

std::vector<int32_t> AddToStageVariable(int index, int value, int op) {
    // destination variable, stage list, index; operator; constant source
    return {1, 1, index, 0, 0, op, 0, value};
}

cItemData ItemRecord(std::vector<cCommandData> commands, int takeType) {
    cItemData r;
    r.m_nGraphic = 1;
    r.m_nTakeType = static_cast<uint8_t>(takeType);
    r.m_vCommands = std::move(commands);
    return r;
}
