/*
 * Writes a value through an assignable token. AssignToken dispatches on the token's kind:
 * variables get an index check, character statuses get their clamps and follow-up actions, and
 * system statuses get theirs. Number and operator tokens write nothing and yield 0.
 */
#include "stage/code/code_assign.h"

#include "stage/code/apply_operator.h"
#include "stage/code/code_messages.h"

namespace {

int AssignVariable(std::span<int32_t> list, int index, int value, cCodeContext& context) {
    // An index outside the list reports an error and returns 0, leaving the list unchanged.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        ReportCodeError(context, VariableIndexMessage(index, static_cast<long long>(list.size())));
        return 0;
    }
    list[static_cast<size_t>(index)] = value;
    return value;
}

// HP or SP after its maximum changed: inside 1…the new maximum.
void PullIntoMaximum(cCodeHost& host, CodeChara chara, eCharaStatus status, int maximum) {
    const int current = host.ReadCharaStatus(chara, status, 0);
    // Writes only when the value changes. For example, HP 150 under a new maximum of 100 becomes
    // 100, and HP 0 becomes 1.
    const int limited = ClampToRange(current, 1, maximum);
    if (limited != current) host.WriteCharaStatus(chara, status, 0, limited);
}

int AssignCharaStatus(const cCodeToken& target, int value, cCodeContext& context) {
    cCodeHost& host = context.host;
    CodeChara chara = target.owner;
    cStatusRange range = CharaStatusRange(target.chara);
    switch (target.chara) {
    // HP and SP are bounded by the maximum the character holds at this moment. For example, with
    // max HP 80, writing 120 stores 80.
    case eCharaStatus::HP: range.max = host.ReadCharaStatus(chara, eCharaStatus::MaxHP, 0); break;
    case eCharaStatus::SP: range.max = host.ReadCharaStatus(chara, eCharaStatus::MaxSP, 0); break;
    case eCharaStatus::MaxHP:
    case eCharaStatus::MaxSP: range.min = 1; break;
    default: break;
    }
    const int written = ClampToRange(value, range.min, range.max);
    host.WriteCharaStatus(chara, target.chara, target.index, written);
    switch (target.chara) {
    case eCharaStatus::HP:
        // Death is reported only for a character other than the one running the code. Any write
        // that leaves HP at or below 0 reports it, even if HP was already 0.
        if (written <= 0 && chara != context.running) host.CharaDied(chara);
        break;
    case eCharaStatus::MaxHP: PullIntoMaximum(host, chara, eCharaStatus::HP, written); break;
    case eCharaStatus::MaxSP: PullIntoMaximum(host, chara, eCharaStatus::SP, written); break;
    case eCharaStatus::Sight:
        if (chara == host.Hero()) host.HeroSightChanged();
        break;
    default: break;
    }
    return written;
}

int AssignSystemStatus(const cCodeToken& target, int value, cCodeContext& context) {
    cCodeHost& host = context.host;
    // While lives are infinite, a write to lives is dropped and 0 is returned.
    if (target.system == eSystemStatus::Lives && host.ReadSystemStatus(eSystemStatus::Lives) == INFINITE_LIVES) {
        return 0;
    }
    const cStatusRange range = SystemStatusRange(target.system);
    const int written = ClampToRange(value, range.min, range.max);
    host.WriteSystemStatus(target.system, written);
    // Either scroll speed makes the stage apply its auto-scroll again after the write.
    if (target.system == eSystemStatus::ScrollX || target.system == eSystemStatus::ScrollY) host.AutoScrollChanged();
    return written;
}

}  // namespace

int AssignToken(const cCodeToken& target, int value, cCodeContext& context) {
    switch (target.kind) {
    case eTokenKind::CommonVariable: return AssignVariable(context.host.CommonVariables(), target.index, value, context);
    case eTokenKind::StageVariable: return AssignVariable(context.host.StageVariables(), target.index, value, context);
    case eTokenKind::CharaStatus: return AssignCharaStatus(target, value, context);
    case eTokenKind::SystemStatus: return AssignSystemStatus(target, value, context);
    case eTokenKind::Number:
    case eTokenKind::Operator: break;
    }
    return 0;
}
