/*
 * Provides the one-line builders for commands, flows and key conditions, plus the small world they
 * run in. Command fills a flow-family record; Code and MoveCommand start from it and add text or a
 * move record. cFlowWorld lays out its stage in the constructor, so tests put flows on HeroRecord
 * or WalkerRecord and then call Start.
 */
#include "stage/flow/flow_fixture.h"

#include "stage/world/later_work.h"

// The kind is narrowed to uint8_t and the time in tenths to int16_t.
cCommandData Command(int kind, std::initializer_list<int32_t> params, int tenths, bool parallel) {
    cCommandData c;
    c.m_nFamily = COMMAND_FAMILY_FLOW;
    c.m_nKind = static_cast<uint8_t>(kind);
    c.m_nWaitBase = static_cast<int16_t>(tenths);
    c.m_bParallel = parallel ? 1 : 0;
    c.m_vParams = params;
    return c;
}

cCommandData Code(const std::string& text, int tenths, bool parallel) {
    cCommandData c = Command(CMD_CODE, {}, tenths, parallel);
    c.m_strText = text;
    return c;
}

cCommandData MoveCommand(int kind, const cEdMove& move, int tenths, bool parallel) {
    cCommandData c = Command(kind, {}, tenths, parallel);
    c.m_oMove = move;
    return c;
}

cFlowData Flow(int trigger, std::vector<cCommandData> commands) {
    cFlowData f;
    f.m_nTrigger = static_cast<uint8_t>(trigger);
    f.m_vCommands = std::move(commands);
    return f;
}

cKeyCondData Keys(std::initializer_list<int> held, bool anyLength, int min, int max) {
    cKeyCondData k;
    k.m_bAnyLength = anyLength ? 1 : 0;
    k.m_nMin = static_cast<int16_t>(min);
    k.m_nMax = static_cast<int16_t>(max);
    // at() throws for a key number past the key array; each listed key is set to 1.
    for (int key : held) k.m_vKeys.at(static_cast<size_t>(key)) = 1;
    return k;
}

// A floor row 14 spanning columns 0 to 29, with the hero standing on it at (2, 13) and the walker
// at (20, 13).
cFlowWorld::cFlowWorld(int level) : stage(30, 15, level) {
    stage.Hero(2, 13).Row(14, 0, 29);
    stage.Chara(20, 13);
}

// Each call replaces the harness with a fresh one built from the stage.
bool cFlowWorld::Start() {
    h = std::make_unique<cWorldHarness>(stage.stage);
    return h->Start();
}

void cFlowWorld::HeroSubStep() { RunCharaFlows(W(), Hero(), false); }
