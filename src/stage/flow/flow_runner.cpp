// Starting, stepping and ending flows, executing their commands, and the
// RunFlows pass of a character in a sub-step.
#include "stage/flow/flow_runner.h"

#include "core/log.h"
#include "data/stage/kind_names.h"
#include "data/system_data.h"
#include "stage/commands/command_args.h"
#include "stage/commands/command_handler.h"
#include "stage/flow/flow_nesting.h"
#include "stage/world/stage_world.h"

// A flow without a definition counts as a flow-operation trigger with id 0.
int cFlow::Trigger() const { return m_pDef ? static_cast<int>(m_pDef->m_nTrigger) : static_cast<int>(TRIGGER_FLOW_OPERATION); }
int cFlow::Id() const { return m_pDef ? m_pDef->m_nId : 0; }

bool cCommand::IsParallel() const { return m_pData && m_pData->m_bParallel != 0; }

bool cCommand::IsHeldMessage() const {
    if (m_nKind != CMD_MESSAGE) return false;
    const cMessageArgs a = DecodeArgs<cMessageArgs>(*this);
    // Example: display 0 with erase 0 is held. Any nonzero display, or an erase, is not held.
    return a.nDisplay == 0 && a.bErase == 0;  // shown until the key, not an erase
}

void cAimQueue::Push(double x, double y) {
    // Example: nFirst 1 and nCount 4 become nFirst 2 and nCount 3. The new point is then written
    // at (2 + 3) % 4 = 1, the slot just vacated.
    if (nCount == kCapacity) {  // the oldest point gives way
        nFirst = (nFirst + 1) % kCapacity;
        --nCount;
    }
    const int at = (nFirst + nCount) % kCapacity;
    adX[at] = x;
    adY[at] = y;
    ++nCount;
}

bool cAimQueue::Pop(double& x, double& y) {
    // On an empty queue, x and y are left untouched.
    if (nCount == 0) return false;
    x = adX[nFirst];
    y = adY[nFirst];
    nFirst = (nFirst + 1) % kCapacity;
    --nCount;
    return true;
}

namespace {

void MarkGroupEnded(cChara& c, const cFlow& f) {
    // Groups outside 1 .. FLOW_GROUPS - 1 are ignored. The pending mark lets RunFlows clear the
    // group's running and ended marks at the end of its pass.
    if (f.m_nGroup <= 0 || f.m_nGroup >= FLOW_GROUPS) return;
    c.m_flows.aGroupEnded[static_cast<size_t>(f.m_nGroup)] = 1;
    c.m_flows.bGroupReleasePending = 1;
}

void PlaySound(cStageWorld& w, const cChara& c, const cCommandData& data, bool evenOffScreen) {
    if (data.m_nSound == 0) return;
    // Sound 0 means none. An on-screen-only sound is skipped for an off-screen character unless
    // the handler acted with evenOffScreen.
    if (!evenOffScreen && data.m_bSoundOnScreen && !c.m_bOnScreen) return;
    w.m_requests.Push(REQUEST_SOUND, data.m_nSound);
}

// The commands of a "ステージ開始前" flow run at once: only the parallel
// ones of kind 16 and above, each exactly once.
void RunStageStartCommands(cStageWorld& w, cChara& c, cFlow& f) {
    cFlowNesting nesting(w);
    if (!nesting.Allowed()) return;
    f.m_bAbortStep = 0;
    for (cCommand& cmd : f.m_vCommands) {
        // Commands of kinds below CMD_FLOW_OPERATION and sequential commands are skipped, and keep
        // m_bDone 0.
        if (cmd.m_nKind < CMD_FLOW_OPERATION || !cmd.IsParallel()) continue;
        BeginCommand(cmd);
        cScriptContext ctx(w, c, &f, w.m_random);
        ctx.command = &cmd;
        // Each command gets one execution. If time is left after it, that is logged once per kind,
        // and the command is still marked done.
        if (!ExecuteCommand(ctx) && w.m_badInput.First(BAD_START_TIME, cmd.m_nKind))
            ReportLog("使用時間0なので、ここにくることはあり得ないはず！ (a command of a stage-start flow has a running time)");
        if (f.m_bAbortStep) break;
        cmd.m_bDone = 1;
    }
}

// The extra animations the flow's wind-up schedule starts at this step.
void StartWindUps(cStageWorld& w, cChara& c, const cFlow& f) {
    for (const cWindUpEntry& e : f.m_vWindUps) {
        // An entry starts only on the step whose elapsed count equals its start. StartFlow resets
        // the count to 0.
        if (e.nStart != f.m_nElapsed) continue;
        c.m_anime.PlayWindUp(&w.m_animeTable, e.nAnime, e.nLead, e.nSkip, e.nCommandFrames, e.bStretch != 0,
                             f.m_nSerial);
    }
}

}  // namespace

// With a time of 0, the next StepFlow sees m_nRemaining 0 again and calls BeginCommand again.
// ExecuteCommand then finishes it after one execution.
void BeginCommand(cCommand& cmd) {
    cmd.m_work = cCommandWork{};
    cmd.m_nRemaining = cmd.m_nTime;
    cmd.m_bFirst = 1;
}

bool ExecuteCommand(cScriptContext& ctx) {
    cCommand& cmd = *ctx.command;
    const cCommandHandler* h = cmd.m_pHandler;
    // Cleared per execution, so only an Acted call made during this run of the handler plays the
    // sound.
    ctx.bActed = ctx.bActedAnywhere = 0;
    if (h && !cmd.m_bWaitOnly && h->run) {
        h->run(ctx);
        // AtStart plays on the first execution of a run. WhenActed plays whenever the handler
        // called Acted.
        const bool sound = (h->sound == eSoundRule::AtStart && cmd.m_bFirst) ||
                           (h->sound == eSoundRule::WhenActed && ctx.bActed);
        if (sound && cmd.m_pData) PlaySound(ctx.world, ctx.chara, *cmd.m_pData, ctx.bActedAnywhere != 0);
    } else if (h && !h->run && ctx.world.m_badInput.First(BAD_NO_HANDLER, h->nFamily * 256 + h->nKind)) {
        const std::string_view name = CommandKindName(h->nFamily, h->nKind);
        ReportLog("command \"%.*s\" is not run yet; it waits its time", static_cast<int>(name.size()), name.data());
    }
    cmd.m_bFirst = 0;
    // Example: time 3 returns false, false, then true. Time 0 drops to -1, is clamped back to 0
    // and finishes after one execution.
    if (--cmd.m_nRemaining <= 0) {
        cmd.m_nRemaining = 0;
        return true;
    }
    return false;
}

void StartFlow(cStageWorld& w, cChara& c, cFlow& f) {
    f.m_bRunning = 1;
    f.m_nCurrent = 0;
    f.m_nElapsed = 0;
    f.m_bMessageHeld = 0;
    f.m_bErrorShown = 0;
    for (cCommand& cmd : f.m_vCommands) cmd.m_bDone = 0;
    f.m_bStartedThisFrame = 1;
    // StepFlow compares this count before and after each command to notice that a command
    // restarted its own flow.
    ++f.m_nRuns;
    if (f.Trigger() == TRIGGER_ALWAYS && f.m_nGroup > 0)
        c.m_flows.aGroupRunning[static_cast<size_t>(f.m_nGroup)] = 1;
    // Stage-start flows run their commands at once and end within this call, so StartFlow returns
    // with m_bRunning 0 for them.
    if (f.Trigger() == TRIGGER_STAGE_START && !f.m_vCommands.empty()) {
        RunStageStartCommands(w, c, f);
        EndFlow(w, c, f);
    }
}

// Each step walks commands 0 .. m_nCurrent. Every unfinished parallel command reached runs, plus
// at most one sequential command, the one at the frontier.
bool StepFlow(cStageWorld& w, cChara& c, cFlow& f) {
    f.m_bAbortStep = 0;
    const int count = static_cast<int>(f.m_vCommands.size());
    // The bound is reread on each pass, so a parallel command that advances m_nCurrent lets the
    // next command also run in this same step.
    for (int i = 0; i <= f.m_nCurrent && i < count; ++i) {
        cCommand& cmd = f.m_vCommands[static_cast<size_t>(i)];
        if (cmd.m_bDone) continue;
        // m_nRemaining 0 means the command has not begun in this run, since EndFlow and
        // ExecuteCommand both leave finished commands at 0. A command that is neither parallel nor
        // a held message releases the held-message mark.
        if (cmd.m_nRemaining == 0) {
            BeginCommand(cmd);
            if (!cmd.IsHeldMessage() && !cmd.IsParallel()) f.m_bMessageHeld = 0;
        }
        cScriptContext ctx(w, c, &f, w.m_random);
        ctx.command = &cmd;
        const uint32_t run = f.m_nRuns;
        const bool finished = ExecuteCommand(ctx);
        // The command ended or restarted its own flow: the new run starts
        // with its first command in the next sub-step.
        if (f.m_nRuns != run || !f.m_bRunning) return false;
        if (cmd.IsParallel()) {
            if (finished) {
                cmd.m_bDone = 1;
                // A parallel last command that finishes ends the flow at once.
                if (i == count - 1) return true;
            }
            // Only a parallel command at the frontier advances it. One reached earlier in the walk
            // leaves it alone.
            if (i == f.m_nCurrent) ++f.m_nCurrent;
            if (f.m_bAbortStep) return false;
            continue;
        }
        // An unfinished sequential command blocks every later command until it finishes.
        if (!finished) {
            if (f.m_bAbortStep) return false;
            break;
        }
        cmd.m_bDone = 1;
        // A finished held message sets the mark that the next message reads; a later ordinary
        // command clears it.
        if (cmd.IsHeldMessage()) f.m_bMessageHeld = 1;
        if (i == count - 1) return true;
        ++f.m_nCurrent;
        break;
    }
    // Also catches a last command already marked done. Otherwise the step counts toward the
    // wind-up schedule.
    if (count > 0 && f.m_vCommands.back().m_bDone) return true;
    ++f.m_nElapsed;
    return false;
}

void EndFlow(cStageWorld& w, cChara& c, cFlow& f) {
    f.m_bRunning = 0;
    // m_bDone is left set here; StartFlow clears it on the next start.
    for (cCommand& cmd : f.m_vCommands) cmd.m_nRemaining = 0;
    MarkGroupEnded(c, f);
}

void StopFlowForever(cStageWorld& w, cChara& c, cFlow& f) {
    f.m_bStoppedForever = 1;
    // The running flag stays set, and RunFlows skips the flow from now on. A flow that is not
    // running only gets the mark.
    if (!f.m_bRunning) return;
    for (cCommand& cmd : f.m_vCommands) cmd.m_nRemaining = 0;
    MarkGroupEnded(c, f);
}

void ResetFlowFrameFlags(cChara& c) {
    for (cFlow& f : c.m_flows.vFlows) f.m_bFiredThisFrame = f.m_bStartedThisFrame = 0;
}

bool RunFlows(cStageWorld& w, cChara& c, bool dying) {
    cFlowNesting nesting(w);
    // Too deep: no flow steps in this pass, and only the HP result is returned.
    if (!nesting.Allowed()) return c.m_status.nHP <= 0;
    cCharaFlows& cf = c.m_flows;
    cf.bAnimeRequested = 0;
    EnsureFlowsLinked(c);
    {
        // Makes `c` the script character and raises nBusy. The deferred changes and deletions
        // below wait until nBusy is back to 0.
        cScriptCharaScope scope(w, &c);
        // Wind-ups start before stepping, so an entry with start 0 begins on a flow's first step.
        for (const cFlow& f : cf.vFlows)
            if (f.m_bRunning && !f.m_bPaused && !f.m_bStoppedForever) StartWindUps(w, c, f);
        // By index: a flow operation may start a later flow, which then runs in this pass.
        for (size_t i = 0; i < cf.vFlows.size(); ++i) {
            cFlow& f = cf.vFlows[i];
            if (!f.m_bRunning) continue;
            if (f.m_vCommands.empty()) {
                EndFlow(w, c, f);
                continue;
            }
            // While dying, only death flows step. Paused and stopped flows keep their running
            // state.
            if (f.m_bPaused || f.m_bStoppedForever || (dying && f.Trigger() != TRIGGER_DEATH)) continue;
            // The trigger is read before the step, and the HP check after the step uses this
            // value.
            const int trigger = f.Trigger();
            if (StepFlow(w, c, cf.vFlows[i])) EndFlow(w, c, cf.vFlows[i]);
            // Returns at once. Later flows, the deferred changes, the pending deletions and the
            // group release all wait for a later pass.
            if (c.m_bDeleteRequest || (!dying && trigger != TRIGGER_DEATH && c.m_status.nHP <= 0)) return true;
        }
    }
    // A run nested inside another run of the same character's flows (its
    // death flows, say) leaves the list changes to the outer one.
    if (cf.nBusy == 0 && !cf.vDeferred.empty()) {
        // The queue may grow while it is applied (a change that is itself
        // deferred would wait for the next run): take it whole first.
        std::vector<cCommandData> queue;
        // Swapping empties vDeferred before any change is applied, so changes queued meanwhile
        // land in a fresh list for the next pass.
        queue.swap(cf.vDeferred);
        for (const cCommandData& command : queue) ApplyFlowChange(w, c, command, true);
    }
    if (cf.nBusy == 0 && cf.bDeletionPending) {
        cf.bDeletionPending = 0;
        // Deletes backwards so earlier indices stay valid as flows are erased.
        for (size_t i = cf.vFlows.size(); i-- > 0;)
            if (cf.vFlows[i].m_bDeleteRequest) DeleteFlow(w, c, static_cast<int>(i));
    }
    if (cf.bGroupReleasePending) {
        cf.bGroupReleasePending = 0;
        for (size_t g = 0; g < cf.aGroupEnded.size(); ++g)
            if (cf.aGroupEnded[g]) cf.aGroupEnded[g] = cf.aGroupRunning[g] = 0;
    }
    // Nothing moved it: back to standing (or hovering).
    const bool still = c.m_dVX == 0.0 && c.m_dAX == 0.0 && (!c.m_bFlying || (c.m_dVY == 0.0 && c.m_dAY == 0.0));
    // Applies only when no flow requested an animation this pass and the character has no
    // horizontal motion, nor vertical motion while flying.
    if (!cf.bAnimeRequested && still) c.m_anime.SetBaseState(c.m_bFlying ? BASE_FLY : BASE_STAND);
    return c.m_status.nHP <= 0;
}
