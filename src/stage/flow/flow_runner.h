// Flows of a character: building them from its definitions, starting them
// (FireTrigger, chara/triggers.h), stepping them once per sub-step, ending,
// pausing, deleting and replacing them.
#pragma once

#include <vector>

class cStageWorld;
class cChara;
class cFlow;
class cFlowData;
class cCommandData;
struct cScriptContext;

// Replaces the character's flows by instances of its own flow definitions.
void BuildFlows(cStageWorld& w, cChara& c);
// Copies `definitions` into the character's definitions at `position` (-1:
// the end) and builds instances for the copies only.
void InsertFlows(cStageWorld& w, cChara& c, const std::vector<cFlowData>& definitions, int position);
// Points the flows into the character's own definitions again (after the
// character was copied, or its definitions changed).
void RelinkFlows(cChara& c);
void EnsureFlowsLinked(cChara& c);
// Once per displayed frame: the fired and started marks of every flow.
void ResetFlowFrameFlags(cChara& c);
// Steps every running flow once. `dying`: only the death flows run (the run
// right after the character died). True when its HP is 0 or below afterwards.
bool RunFlows(cStageWorld& w, cChara& c, bool dying);

void StartFlow(cStageWorld& w, cChara& c, cFlow& f);
// One sub-step of a running flow; true when it has finished.
bool StepFlow(cStageWorld& w, cChara& c, cFlow& f);
void EndFlow(cStageWorld& w, cChara& c, cFlow& f);
void StopFlowForever(cStageWorld& w, cChara& c, cFlow& f);
// Removes flow `index` from both lists.
void DeleteFlow(cStageWorld& w, cChara& c, int index);
// Id 0: every flow; otherwise those with this id. The list index of the
// first flow removed, or -1.
int DeleteFlowsById(cStageWorld& w, cChara& c, int id);

// A command instance for `data` run by `c`: its time, movement values, kind
// build step, checked parameters and compiled code (flows build theirs; an
// item's commands are built the same way).
class cCommand;
void BuildCommand(cStageWorld& w, cChara& c, cCommand& cmd, const cCommandData& data);
// A command begins a run: its work state zeroed and its whole time ahead.
void BeginCommand(cCommand& cmd);
// One execution of the context's command: its handler, its sound, one
// sub-step less. True when it has finished. A command that is not part of a
// flow runs with a null flow in the context.
bool ExecuteCommand(cScriptContext& ctx);

// The item flow change ("フローの変更") with the character `c` as its
// subject; `fromQueue` when the hero's deferred queue applies it.
void ApplyFlowChange(cStageWorld& w, cChara& c, const cCommandData& command, bool fromQueue);
