// The flow family: kinds that do nothing but take their time, the flow
// operation ("フローの操作") and the item's flow change ("フローの変更").
#include <vector>

#include "stage/commands/command_families.h"
#include "stage/flow/flow_runner.h"
#include "stage/world/stage_world.h"

namespace {

enum eFlowOperation { OP_START = 0, OP_END, OP_PAUSE, OP_RESUME, OP_DELETE, OP_STOP_FOREVER };
enum eFlowScope { SCOPE_THIS = 0, SCOPE_OTHERS, SCOPE_ID };
enum eFlowChange { CHANGE_APPEND = 0, CHANGE_REPLACE, CHANGE_DELETE };

void Operate(cStageWorld& w, cChara& c, cFlow& t, int operation) {
    switch (operation) {
    case OP_START:
        // Restarts without its conditions; a running flow begins again at
        // its first command in the next sub-step.
        EndFlow(w, c, t);
        c.m_anime.RemoveFlow(t.m_nSerial);
        StartFlow(w, c, t);
        t.m_bAbortStep = 1;
        break;
    case OP_END:
        EndFlow(w, c, t);
        c.m_anime.RemoveFlow(t.m_nSerial);
        t.m_bAbortStep = 1;
        break;
    case OP_PAUSE:
        t.m_bPaused = 1;
        c.m_anime.PauseFlow(t.m_nSerial, true);
        t.m_bAbortStep = 1;
        break;
    case OP_RESUME:
        t.m_bPaused = 0;
        c.m_anime.PauseFlow(t.m_nSerial, false);
        break;
    case OP_DELETE:
        t.m_bDeleteRequest = 1;
        c.m_flows.bDeletionPending = 1;
        t.m_bAbortStep = 1;
        break;
    case OP_STOP_FOREVER:
        StopFlowForever(w, c, t);
        c.m_anime.RemoveFlow(t.m_nSerial);
        t.m_bAbortStep = 1;
        break;
    default: break;
    }
}

}  // namespace

void DoNothing(cScriptContext&) {}

void FlowOperation(cScriptContext& ctx, const cFlowOperationArgs& a) {
    if (a.nOperation < OP_START || a.nOperation > OP_STOP_FOREVER) return;
    std::vector<cFlow>& flows = ctx.chara.m_flows.vFlows;
    switch (a.nScope) {
    case SCOPE_THIS:
        if (ctx.flow) Operate(ctx.world, ctx.chara, *ctx.flow, a.nOperation);
        break;
    case SCOPE_OTHERS:
        for (size_t i = 0; i < flows.size(); ++i)
            if (&flows[i] != ctx.flow) Operate(ctx.world, ctx.chara, flows[i], a.nOperation);
        break;
    case SCOPE_ID:
        if (a.nFlowId == 0) break;  // 0 names no flow
        for (size_t i = 0; i < flows.size(); ++i)
            if (flows[i].Id() == a.nFlowId) Operate(ctx.world, ctx.chara, flows[i], a.nOperation);
        break;
    default: break;
    }
}

void FlowChange(cScriptContext& ctx, const cFlowChangeArgs&) {
    if (ctx.command && ctx.command->m_pData) ApplyFlowChange(ctx.world, ctx.chara, *ctx.command->m_pData, false);
}

void ApplyFlowChange(cStageWorld& w, cChara& c, const cCommandData& command, bool fromQueue) {
    // While the character's flows are fired or stepped (the hero's, when its
    // own flows take an item), its flow list is not touched: the change
    // waits until they have run.
    if (!fromQueue && c.m_flows.nBusy > 0) {
        c.m_flows.vDeferred.push_back(command);
        return;
    }
    const cFlowChangeArgs a = DecodeArgs<cFlowChangeArgs>(std::span<const int32_t>(command.m_vParams));
    switch (a.nMode) {
    case CHANGE_APPEND: InsertFlows(w, c, command.m_vFlows, -1); break;
    case CHANGE_REPLACE: InsertFlows(w, c, command.m_vFlows, DeleteFlowsById(w, c, a.nFlowId)); break;
    case CHANGE_DELETE: DeleteFlowsById(w, c, a.nFlowId); break;
    default: break;
    }
}
