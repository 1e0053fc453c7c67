/*
 * Reads, writes and upgrades commands and flows. A flow carries conditions, key conditions and
 * commands, and a command can carry a move part, a shot part, child flows and an int parameter
 * list. In the JSON form, Tail swaps numeric kinds and triggers for names. AfterLoad upgrades the
 * parameter lists of older file versions, using indices from the command schema. FixUpAfterLoad
 * then pads each list to its kind's count and drops disabled flows, unless the load context keeps
 * them.
 */
#include "data/stage/flow_data.h"

#include <algorithm>

#include "core/log.h"
#include "data/record_io.h"
#include "data/stage/json_names.h"
#include "data/stage/kind_names.h"
#include "data/stage/load_rules.h"
#include "data/system_data.h"

// ---- cCommandData ----

cCommandData::cCommandData() = default;
cCommandData::cCommandData(const cCommandData&) = default;
cCommandData::cCommandData(cCommandData&&) noexcept = default;
cCommandData& cCommandData::operator=(const cCommandData&) = default;
cCommandData& cCommandData::operator=(cCommandData&&) noexcept = default;
cCommandData::~cCommandData() = default;

int cCommandData::FlowKind() const { return FlowKindOf(m_nFamily, m_nKind); }

void cCommandData::RegisterFields(uint32_t) {
    Field("nFamily", m_nFamily);
    Field("nKind", m_nKind);
    Field("nWaitBase", m_nWaitBase);
    Field("nWaitStep", m_nWaitStep);
    Field("bParallel", m_bParallel);
    Field("nSound", m_nSound);
    Field("bSoundOnScreen", m_bSoundOnScreen);
    Field("nWindUp", m_nWindUp);
    Text("strText", m_strText);
}

void cCommandData::Tail(cRecordIO& io) {
    // The current name is written as a comment first. A name read from JSON then replaces the
    // numeric family and kind.
    PutNameComment(io, "kind", CommandKindName(m_nFamily, m_nKind));
    if (std::optional<std::string> name = TakeName(io, "kind")) {
        // A name of the item family (the flow change) places the command
        // there; every other name is a flow command's.
        std::optional<int> kind = FindCommandKind(m_nFamily, *name);
        int family = m_nFamily;
        for (int f : {COMMAND_FAMILY_FLOW, COMMAND_FAMILY_ITEM}) {
            if (kind) break;
            if ((kind = FindCommandKind(f, *name))) family = f;
        }
        if (!kind) {
            io.Reject("\"" + *name + "\" is no command kind");
        } else {
            m_nFamily = static_cast<uint8_t>(family);
            m_nKind = static_cast<uint8_t>(*kind);
            m_bKindByName = true;
        }
    }
    io.OptionalChild("move", m_oMove);
    io.OptionalChild("shot", m_oShot);
    io.ChildList("flows", m_vFlows);
    io.IntList("params", m_vParams);
}

namespace {

// Conversion helpers on a parameter list.
void BecomeLong(std::vector<int32_t>& p, size_t n) { p.resize(n, 0); }

// The list keeps its length, so the last value drops off. For example, {a, b, c} with InsertAt(p,
// 1, 0) becomes {a, 0, b}. An index at or past the end changes nothing.
void InsertAt(std::vector<int32_t>& p, size_t i, int32_t value) {
    if (i >= p.size()) return;
    p.insert(p.begin() + static_cast<std::ptrdiff_t>(i), value);
    p.pop_back();
}

// This never grows the list, so a short list keeps its short length.
void SetIfPresent(std::vector<int32_t>& p, size_t i, int32_t value) {
    if (i < p.size()) p[i] = value;
}

// Reading past the end yields 0, the same value that BecomeLong pads with.
int32_t Get(const std::vector<int32_t>& p, size_t i) { return i < p.size() ? p[i] : 0; }

// Statuses inserted before them moved the character status numbers of the
// status command up by one.
void RenumberStatus(std::vector<int32_t>& p, int32_t above) {
    // For a status destination (p[0] == 0) whose owner is not 2, the status number moves up when
    // it is above `above`. The second line does the same for a status source (p[6] == 2). For
    // example, a version 150 file with status 10 passes through both calls: the 168 call with 9
    // gives 11, and the 203 call with 4 gives 12.
    if (Get(p, 0) == 0 && Get(p, 3) != 2 && p.size() > 4 && p[4] > above) ++p[4];
    if (Get(p, 6) == 2 && Get(p, 12) != 2 && p.size() > 13 && p[13] > above) ++p[13];
}

}  // namespace

void cCommandData::AfterLoad(const cLoadContext& context) {
    const uint32_t v = context.nVersion;
    std::vector<int32_t>& p = m_vParams;
    // Item commands follow the rules of the flow command they run: their
    // kind is the flow kind - 15, the flow change (item kind 1) included.
    const int kind = m_nFamily == COMMAND_FAMILY_ITEM ? m_nKind + ITEM_KIND_OFFSET
                                                      : (m_nFamily == COMMAND_FAMILY_FLOW ? m_nKind : -1);

    // Older stage-clear commands are padded to the 5 parameters of kStageClear.
    if (kind == CMD_STAGE_CLEAR && v < 145) BecomeLong(p, 5);
    if (kind == CMD_BGM && v < 166) {
        BecomeLong(p, 2);
        // The new loop flag is on for older music commands.
        p[1] = 1;
    }
    if (kind == CMD_STATUS && v < 168) RenumberStatus(p, 9);
    if (kind == CMD_SET_TARGET && v < 189) {
        BecomeLong(p, 10);
        // The list is padded to 10, then allGroups is inserted at index 2 as 0. Every later target
        // value shifts up by one index.
        InsertAt(p, 2, 0);
    }
    if (kind == CMD_FLOW_OPERATION && v < 203) BecomeLong(p, 3);
    // The lists are cleared, and FixUpAfterLoad later refills them with zeros up to the kind's
    // count.
    if ((kind == CMD_SUMMON_CHARA || kind == CMD_SUMMON_ITEM) && v < 203) p.clear();
    if (kind == CMD_STATUS && v < 203) RenumberStatus(p, 4);
    // Status-2 item numbers above 5 move up one, unless the owner is 2.
    if (kind == CMD_STATUS2 && v < 210 && Get(p, 0) != 2 && p.size() > 1 && p[1] > 5) ++p[1];

    if ((kind == CMD_CHARA_EFFECT || kind == CMD_SCREEN_EFFECT) && v < 195) {
        BecomeLong(p, 3);
        // The new run mode, index 1, is set to 0.
        p[1] = 0;
    }
    // On sheet 3, the number moves up one, capped at 119. So 118 becomes 119, and 119 stays 119.
    if (kind == CMD_GRAPHIC && v < 219 && Get(p, 0) == 3 && p.size() > 1) p[1] = std::min(p[1] + 1, 119);
    if (kind == CMD_SHOT && v < 220 && m_oShot)
        m_oShot->m_nGraphic = static_cast<int16_t>(std::min(m_oShot->m_nGraphic + 1, 119));
    // This only runs when the command has a move part. A charge movement from before version 514
    // gets zero angles and mirror on.
    if (kind == CMD_MOVE_CHARGE && v < 514 && m_oMove) {
        m_oMove->m_nAngle = 0;
        m_oMove->m_nAngleStep = 0;
        m_oMove->m_bMirrorAngle = 1;
    }

    // The steps run in ascending order, so a very old picture passes through all three. Layer (6)
    // becomes 1, fixedOnScreen (11) becomes 0, and useId and id (12, 13) become 0.
    if (kind == CMD_PICTURE) {
        if (v < 194) {
            BecomeLong(p, 14);
            p[6] = 1;
        }
        if (v < 545) {
            BecomeLong(p, 14);
            p[11] = 0;
        }
        if (v < 547) {
            SetIfPresent(p, 12, 0);
            SetIfPresent(p, 13, 0);
        }
    }
    if (kind == CMD_MESSAGE) {
        if (v < 545) {
            BecomeLong(p, 17);
            // Index 10 is fixedOnScreen. The version 546 step below overwrites it.
            p[10] = 1;
        }
        // This keeps fixedOnScreen at 1 only for positions 0 and 7. For example, a version 500
        // message with position 3 ends with 0.
        if (v < 546) SetIfPresent(p, 10, (Get(p, 0) == 0 || Get(p, 0) == 7) ? 1 : 0);
        if (v < 547) {
            SetIfPresent(p, 11, 0);
            SetIfPresent(p, 12, 0);
            SetIfPresent(p, 13, 0);
            // Window (14) becomes 1. Refresh (11), useId (12), id (13) and erase (15) become 0.
            SetIfPresent(p, 14, 1);
            SetIfPresent(p, 15, 0);
        }
        // The refresh interval, index 16, becomes 1.
        if (v <= 555) SetIfPresent(p, 16, 1);
    }
}

void cCommandData::FixUpAfterLoad(const cLoadContext& context) {
    // Executors read their parameters by index; a list shorter than the kind
    // reads is padded here once, so no executor ever reads past it.
    const int count = CommandParamCount(m_nFamily, m_nKind);
    // The count comes from the command's schema row. A stage clear with 3 values grows to 5, and
    // the two added values are 0. A count of 0 leaves the list as it is, and a longer list is
    // never trimmed.
    if (count > 0 && m_vParams.size() < static_cast<size_t>(count)) m_vParams.resize(static_cast<size_t>(count), 0);
    // A command's child flows are filtered by the same rule as top-level flows.
    DropDisabledFlows(m_vFlows, context);
}

// ---- cFlowData ----

void cFlowData::RegisterFields(uint32_t) {
    Field("nId", m_nId);
    Field("nGroup", m_nGroup);
    Field("bDisabled", m_bDisabled);
    Field("nCondMode", m_nCondMode);
    Field("bCondLatch", m_bCondLatch);
    Field("nTrigger", m_nTrigger);
    Field("nKeyTolerance", m_nKeyTolerance);
    Field("nKeyLevelMode", m_nKeyLevelMode);
}

void cFlowData::Tail(cRecordIO& io) {
    // The trigger is handled like a command kind: it is written as a name comment, and a JSON name
    // replaces the number. An unknown name is rejected.
    PutNameComment(io, "trigger", TriggerName(m_nTrigger));
    if (std::optional<std::string> name = TakeName(io, "trigger")) {
        if (std::optional<int> trigger = FindTrigger(*name))
            m_nTrigger = static_cast<uint8_t>(*trigger);
        else
            io.Reject("\"" + *name + "\" is no trigger");
    }
    io.ChildList("conditions", m_vConditions);
    io.ChildList("keys", m_vKeyConds);
    io.ChildList("commands", m_vCommands);
}

// The order of these steps matters. For example, a version 100 file with trigger 11 becomes 12 in
// the first step, then 14 in the third. If the flow is not trigger 0, its group is also reset.
void cFlowData::AfterLoad(const cLoadContext& context) {
    const uint32_t v = context.nVersion;
    // Triggers were inserted twice; older numbers move up past them.
    if (v <= 131 && m_nTrigger > 10) ++m_nTrigger;
    if (v < 163 && m_nTrigger != 0) m_nGroup = 0;
    if (v < 164 && m_nTrigger > 4) m_nTrigger = static_cast<uint8_t>(m_nTrigger + 2);
}

void cFlowData::FixUpAfterLoad(const cLoadContext& context) {
    // Groups index tables of FLOW_GROUPS entries; a larger number (the byte
    // allows 255) would reach past them, so such a flow runs ungrouped.
    if (m_nGroup >= FLOW_GROUPS) {
        TraceLog("flow group %d is beyond %d: the flow runs without a group", m_nGroup, FLOW_GROUPS - 1);
        m_nGroup = 0;
    }
}

// Disabled flows are removed in place, and the remaining flows keep their order. When
// bKeepDisabledFlows is set, the list is left untouched.
void DropDisabledFlows(std::vector<cFlowData>& flows, const cLoadContext& context) {
    if (context.bKeepDisabledFlows) return;
    flows.erase(std::remove_if(flows.begin(), flows.end(), [](const cFlowData& f) { return f.m_bDisabled != 0; }),
                flows.end());
}
