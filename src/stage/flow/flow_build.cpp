// Building a character's running flows from its flow definitions: every
// command gets its running time, its movement values and its kind's build
// step, its parameters are checked against the command schema, code is
// compiled, and each flow gets its wind-up schedule. Insertion and
// deletion keep the running flows parallel to the definitions.
#include <algorithm>
#include <climits>

#include "core/log.h"
#include "data/database.h"
#include "data/stage/kind_names.h"
#include "stage/commands/command_handler.h"
#include "stage/flow/flow_runner.h"
#include "stage/world/stage_world.h"

namespace {

// Saturates instead of wrapping, so a time too large for an int becomes INT_MAX and a negative one
// below INT_MIN becomes INT_MIN.
int ClampedInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Logs a parameter outside its schema range once per kind, parameter and value.
void CheckParams(cStageWorld& w, const cCommandSchemaRow& row, const cCommandData& data) {
    // Only parameters that both the data and the schema row have are checked. Extra values in the
    // data, and schema entries the data lacks, are skipped.
    const size_t n = std::min(data.m_vParams.size(), row.params.size());
    for (size_t i = 0; i < n; ++i) {
        const cParamSpec& param = row.params[i];
        const int32_t value = data.m_vParams[i];
        if (value >= param.nMin && value <= param.nMax) continue;
        // The key packs family × 64 + kind from bit 40 up, the parameter index from bit 32 and the
        // value's 32-bit pattern below. For example, family 1, kind 3, parameter 2, value -5 gives
        // (67 << 40) | (2 << 32) | 0xFFFFFFFB, so each distinct out-of-range value is logged once.
        const long long cause = (static_cast<long long>(row.nFamily * 64 + row.nKind) << 40) |
                                (static_cast<long long>(i) << 32) | static_cast<uint32_t>(value);
        if (w.m_badInput.First(BAD_COMMAND_PARAM, cause))
            ReportLog("command \"%.*s\": parameter %s = %d is outside %d..%d", static_cast<int>(row.name.size()),
                      row.name.data(), std::string(param.name).c_str(), value, param.nMin, param.nMax);
    }
}

}  // namespace

// The command points at `data`, so `data` must outlive it. The parameters are copied even when the
// kind is unknown.
void BuildCommand(cStageWorld& w, cChara& c, cCommand& cmd, const cCommandData& data) {
    cmd.m_pData = &data;
    const cCommandSchemaRow* row = FindCommandSchema(data.m_nFamily, data.m_nKind);
    cmd.m_pHandler = FindCommandHandler(data.m_nFamily, data.m_nKind);
    cmd.m_nKind = FlowKindOf(data.m_nFamily, data.m_nKind);
    // Both a schema row and a handler are needed. Without either, the handler is cleared so
    // ExecuteCommand runs nothing and the command only counts down its time. m_nKind still keeps
    // FlowKindOf's value.
    if (!row || !cmd.m_pHandler) {
        cmd.m_pHandler = nullptr;
        if (w.m_badInput.First(BAD_COMMAND_KIND, data.m_nFamily * 256 + data.m_nKind))
            ReportLog("command kind %d of family %d has no meaning; it only waits its time", data.m_nKind,
                      data.m_nFamily);
    } else {
        CheckParams(w, *row, data);
    }
    // Parameters past MAX_COMMAND_PARAMS are dropped. Slots the data does not fill stay 0 from the
    // array's initialiser.
    const size_t n = std::min<size_t>(data.m_vParams.size(), MAX_COMMAND_PARAMS);
    for (size_t i = 0; i < n; ++i) cmd.m_anParams[i] = data.m_vParams[i];

    const long long substeps = w.m_physics.nSubsteps;
    const long long multiplier = c.m_nMultiplier;
    // Time is computed in 64 bits and then saturated: (base + step × multiplier) × 6 × sub-steps.
    // For example, base 10, step 2, multiplier 3 and 4 sub-steps give (10 + 6) × 6 × 4 = 384
    // executions.
    cmd.m_nTime = ClampedInt((static_cast<long long>(data.m_nWaitBase) + data.m_nWaitStep * multiplier) * 6 * substeps);
    if (data.m_oMove) {
        const cEdMove& m = *data.m_oMove;
        // The record holds tenths of a dot per six sub-steps... no: it holds tenths of a dot,
        // spread over the sub-steps. For example, speed 30, step 0 and 4 sub-steps give 30 × 0.1 /
        // 4 = 0.75 dots per sub-step.
        cmd.m_dSpeed = static_cast<double>(m.m_nSpeed + m.m_nSpeedStep * multiplier) * 0.1 / w.m_physics.dSubsteps;
        // The inertia limit uses the same scaling but not the multiplier. It stays 0 when inertia
        // is off.
        if (m.m_bInertia) cmd.m_dSpeed2 = m.m_nInertiaLimit * 0.1 / w.m_physics.dSubsteps;
        cmd.m_nTurnSense = m.m_nDirection;
    } else if (row && (row->nParts & PARTS_MOVE)) {
        // The editor always attaches the movement record; without it the
        // command can only wait its time.
        cmd.m_bWaitOnly = 1;
        // Keyed by kind alone, so one log covers that kind in every family.
        if (w.m_badInput.First(BAD_MOVE_RECORD, data.m_nKind))
            ReportLog("a \"%.*s\" command has no movement record; it waits its time", static_cast<int>(row->name.size()),
                      row->name.data());
    }
    // Compiled once per build. Copies of the cCommand share the compiled program through the
    // shared_ptr.
    if (cmd.m_nKind == CMD_CODE) cmd.m_pCode = std::make_shared<cCompiledCode>(data.m_strText);
    // Wait-only commands and commands without a handler skip the kind's build step, so their
    // m_build keeps its zero values. Facing is passed as 0 or 1.
    if (cmd.m_pHandler && cmd.m_pHandler->build && !cmd.m_bWaitOnly) {
        cCommandBuild b{w, c, cmd, data, c.m_status.nFacing ? 1 : 0};
        cmd.m_pHandler->build(b);
    }
}

namespace {

// The serial comes from the character's counter, which only grows, so a rebuilt or inserted flow
// never reuses a deleted flow's serial. m_nIndex and the definition pointers are set later by
// RelinkFlows.
cFlow BuildFlow(cStageWorld& w, cChara& c, const cFlowData& def) {
    cFlow f;
    f.m_nSerial = c.m_flows.nSerial++;
    f.m_pDef = &def;
    // Only always-trigger flows take a group. A group of FLOW_GROUPS or more is logged once and
    // the flow runs with group 0.
    if (def.m_nTrigger == TRIGGER_ALWAYS && def.m_nGroup != 0) {
        if (def.m_nGroup < FLOW_GROUPS) {
            f.m_nGroup = def.m_nGroup;
        } else if (w.m_badInput.First(BAD_FLOW_GROUP, def.m_nGroup)) {
            ReportLog("flow group %d is beyond %d: the flow runs without a group", def.m_nGroup, FLOW_GROUPS - 1);
        }
    }
    // Sized first so BuildCommand fills each command in place. Every m_pData then points into
    // `def`.
    f.m_vCommands.resize(def.m_vCommands.size());
    std::vector<cWindUpCommand> windUps;
    bool anyWindUp = false;
    for (size_t i = 0; i < def.m_vCommands.size(); ++i) {
        const cCommandData& data = def.m_vCommands[i];
        BuildCommand(w, c, f.m_vCommands[i], data);
        // One wind-up input per command, in command order, using the time BuildCommand just
        // computed.
        windUps.push_back(cWindUpCommand{f.m_vCommands[i].m_nTime, data.m_bParallel != 0, data.m_nWindUp,
                                         f.m_vCommands[i].m_nKind});
        anyWindUp |= data.m_nWindUp != 0;
    }
    // The schedule is built only when some command has a wind-up and a database is present.
    // Otherwise it stays empty and StartWindUps starts nothing for this flow.
    if (anyWindUp && w.m_ctx.pDatabase)
        f.m_vWindUps = BuildWindUpSchedule(windUps, w.m_physics.nSubsteps, *w.m_ctx.pDatabase);
    return f;
}

}  // namespace

// The running flows point into the definitions again and know their places.
void RelinkFlows(cChara& c) {
    std::vector<cFlowData>& defs = c.FlowDefinitions();
    std::vector<cFlow>& flows = c.m_flows.vFlows;
    // EnsureFlowsLinked compares this stored buffer address with the current one to notice that
    // the definitions were reallocated or replaced.
    c.m_flows.pLinked = defs.data();
    // Only the shorter of the two lists is relinked, and within each flow only the shorter of its
    // two command lists.
    for (size_t i = 0; i < flows.size() && i < defs.size(); ++i) {
        cFlow& f = flows[i];
        f.m_nIndex = static_cast<int32_t>(i);
        f.m_pDef = &defs[i];
        for (size_t j = 0; j < f.m_vCommands.size() && j < defs[i].m_vCommands.size(); ++j)
            f.m_vCommands[j].m_pData = &defs[i].m_vCommands[j];
    }
}

void EnsureFlowsLinked(cChara& c) {
    // Relinks only when the definitions buffer has moved since the last link.
    if (c.m_flows.pLinked != c.FlowDefinitions().data()) RelinkFlows(c);
}

void BuildFlows(cStageWorld& w, cChara& c) {
    std::vector<cFlowData>& defs = c.FlowDefinitions();
    // All running state is discarded. Serials keep counting from the character's counter.
    c.m_flows.vFlows.clear();
    c.m_flows.vFlows.reserve(defs.size());
    for (const cFlowData& def : defs) c.m_flows.vFlows.push_back(BuildFlow(w, c, def));
    RelinkFlows(c);
}

void InsertFlows(cStageWorld& w, cChara& c, const std::vector<cFlowData>& definitions, int position) {
    if (definitions.empty()) return;
    std::vector<cFlowData>& defs = c.FlowDefinitions();
    std::vector<cFlow>& flows = c.m_flows.vFlows;
    // A negative position or one past the end appends. For example, position 5 with 3 definitions
    // inserts at 3.
    const size_t at = (position < 0 || static_cast<size_t>(position) > defs.size()) ? defs.size()
                                                                                    : static_cast<size_t>(position);
    // The definitions are copied in first, so the new flows are built from the character's own
    // copies at defs[at + i], not from the caller's vector.
    defs.insert(defs.begin() + static_cast<std::ptrdiff_t>(at), definitions.begin(), definitions.end());
    std::vector<cFlow> built;
    built.reserve(definitions.size());
    for (size_t i = 0; i < definitions.size(); ++i) built.push_back(BuildFlow(w, c, defs[at + i]));
    flows.insert(flows.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(built.begin()),
                 std::make_move_iterator(built.end()));
    // Needed because the insertion may move existing definitions and shifts the indices of later
    // flows.
    RelinkFlows(c);
}

void DeleteFlow(cStageWorld& w, cChara& c, int index) {
    std::vector<cFlow>& flows = c.m_flows.vFlows;
    std::vector<cFlowData>& defs = c.FlowDefinitions();
    // Refuses when the two lists differ in length, since erasing the same index from both would
    // pair flows with the wrong definitions.
    if (index < 0 || static_cast<size_t>(index) >= flows.size() || flows.size() != defs.size()) return;
    // Ended first so its group is marked ended. Its wind-up animations are then removed by serial.
    EndFlow(w, c, flows[static_cast<size_t>(index)]);
    c.m_anime.RemoveFlow(flows[static_cast<size_t>(index)].m_nSerial);
    flows.erase(flows.begin() + index);
    defs.erase(defs.begin() + index);
    RelinkFlows(c);
}

int DeleteFlowsById(cStageWorld& w, cChara& c, int id) {
    std::vector<cFlow>& flows = c.m_flows.vFlows;
    // Id 0 clears both lists and returns 0, even when they were already empty.
    if (id == 0) {
        for (cFlow& f : flows) {
            EndFlow(w, c, f);
            c.m_anime.RemoveFlow(f.m_nSerial);
        }
        flows.clear();
        c.FlowDefinitions().clear();
        return 0;
    }
    int first = -1;
    // Walks backwards, so removing flow i shifts no index still to be visited. The last assignment
    // is the lowest index removed, which later removals left in place.
    for (size_t i = flows.size(); i-- > 0;) {
        if (flows[i].Id() != id) continue;
        DeleteFlow(w, c, static_cast<int>(i));
        first = static_cast<int>(i);
    }
    return first;
}
