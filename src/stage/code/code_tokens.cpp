/*
 * Turns classified words into tokens by resolving the object prefix to a character, then reading
 * the value through the host at the moment the token is made. ReportCodeError is the single path
 * for errors with a message, while an object that cannot be resolved stops evaluation silently.
 * MakeNumberToken reuses MakeWordToken, so a number put in place of parentheses still fails when
 * its object cannot be resolved.
 */
#include "stage/code/code_tokens.h"

#include "stage/code/code_messages.h"

namespace {

// The character `object` names; "sys" names none and needs none.
bool ResolveObject(eCodeObject object, cCodeContext& context, CodeChara& chara) {
    switch (object) {
    case eCodeObject::My: chara = context.running; break;
    // With no running character, the host is not asked and the target is null, which then fails
    // below.
    case eCodeObject::Target: chara = context.running ? context.host.TargetOf(context.running) : nullptr; break;
    case eCodeObject::Hero: chara = context.host.Hero(); break;
    // Returns before the null check, so "sys" succeeds with a null character, and CharaStatus
    // words catch that case later.
    case eCodeObject::System: chara = nullptr; return true;
    }
    if (chara) return true;
    // Sets the flag directly instead of going through ReportCodeError, so no error box appears.
    context.error = true;
    return false;
}

bool ReadVariable(std::span<int32_t> list, int index, cCodeContext& context, cCodeToken& token) {
    // The negative test comes before the size_t comparison, so "C-1" is refused instead of being
    // cast to a huge index.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        ReportCodeError(context, VariableIndexMessage(index, static_cast<long long>(list.size())));
        return false;
    }
    token.index = index;
    token.value = list[static_cast<size_t>(index)];
    return true;
}

}  // namespace

void ReportCodeError(cCodeContext& context, std::string_view message) {
    context.error = true;
    context.host.ShowCodeError(message);
}

bool MakeWordToken(const cCodeWord& word, eCodeObject object, cCodeContext& context, cCodeToken& token) {
    // Reset first so that fields left over from an earlier use of the token never leak into this
    // one.
    token = cCodeToken{};
    if (word.kind == eWordKind::Operator) {
        token.kind = eTokenKind::Operator;
        token.op = word.op;
        return true;
    }
    CodeChara chara = nullptr;
    // Objects are resolved even for variables and numbers, which never use the character, so
    // "tg.C0" fails when there is no target.
    if (!ResolveObject(object, context, chara)) return false;
    switch (word.kind) {
    case eWordKind::CommonVariable:
        token.kind = eTokenKind::CommonVariable;
        return ReadVariable(context.host.CommonVariables(), word.number, context, token);
    case eWordKind::StageVariable:
        token.kind = eTokenKind::StageVariable;
        return ReadVariable(context.host.StageVariables(), word.number, context, token);
    case eWordKind::CharaStatus:
        // Only "sys" reaches here with a null character, because every other object already failed
        // in ResolveObject.
        if (!chara) {
            ReportCodeError(context, ObjectSettingMessage());
            return false;
        }
        token.kind = eTokenKind::CharaStatus;
        token.owner = chara;
        token.chara = word.chara;
        token.index = word.variableIndex;
        token.value = context.host.ReadCharaStatus(chara, word.chara, word.variableIndex);
        return true;
    case eWordKind::SystemStatus:
        token.kind = eTokenKind::SystemStatus;
        token.system = word.system;
        token.value = context.host.ReadSystemStatus(word.system);
        // Infinite lives read as 0, so code never sees the INFINITE_LIVES value.
        if (word.system == eSystemStatus::Lives && token.value == INFINITE_LIVES) token.value = 0;
        return true;
    case eWordKind::Number:
    case eWordKind::Operator: break;
    }
    token.kind = eTokenKind::Number;
    token.value = word.number;
    return true;
}

bool MakeNumberToken(int value, eCodeObject object, cCodeContext& context, cCodeToken& token) {
    // A default word is already a Number, so only its value needs setting.
    cCodeWord word;
    word.number = value;
    return MakeWordToken(word, object, context, token);
}
