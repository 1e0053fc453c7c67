/*
 * Decides what a word names by comparing it against fixed name tables, and parses decimal numbers
 * with saturation. ClassifyWord tries the operators first, then the C/S variable prefix, then
 * character names, then system names, and falls back to a number. kOperatorNames is indexed by the
 * eCodeOperator value, so OperatorName and ClassifyWord both depend on its order matching that
 * enum.
 */
#include "stage/code/code_words.h"

#include <climits>

namespace {

struct cCharaName {
    std::string_view name;
    eCharaStatus status;
    int variableIndex;
};

// Each "v" name carries its zero-based variable index. Every other status carries 0, as the host
// expects for anything but Variable.
constexpr cCharaName kCharaNames[] = {
    {"v1", eCharaStatus::Variable, 0},   {"v2", eCharaStatus::Variable, 1},
    {"v3", eCharaStatus::Variable, 2},   {"v4", eCharaStatus::Variable, 3},
    {"v5", eCharaStatus::Variable, 4},   {"v6", eCharaStatus::Variable, 5},
    {"v7", eCharaStatus::Variable, 6},   {"v8", eCharaStatus::Variable, 7},
    {"hp", eCharaStatus::HP, 0},         {"sp", eCharaStatus::SP, 0},
    {"mhp", eCharaStatus::MaxHP, 0},     {"msp", eCharaStatus::MaxSP, 0},
    {"cid", eCharaStatus::CharaID, 0},   {"z", eCharaStatus::Z, 0},
    {"mark", eCharaStatus::Mark, 0},     {"sight", eCharaStatus::Sight, 0},
    {"power", eCharaStatus::Power, 0},   {"imp", eCharaStatus::Impact, 0},
    {"def", eCharaStatus::Defence, 0},   {"impd", eCharaStatus::ImpactResistance, 0},
    {"stop", eCharaStatus::Stopping, 0}, {"getsc", eCharaStatus::ScoreGained, 0},
};

struct cSystemName {
    std::string_view name;
    eSystemStatus status;
};

constexpr cSystemName kSystemNames[] = {
    {"time", eSystemStatus::Time},   {"scrlx", eSystemStatus::ScrollX}, {"scrly", eSystemStatus::ScrollY},
    {"score", eSystemStatus::Score}, {"life", eSystemStatus::Lives},
};

// Index i is the eCodeOperator enumerator with value i, for example "=" at 5 is Assign.
constexpr std::string_view kOperatorNames[] = {"*", "/", "%", "+", "-", "="};

// The same characters as isspace in the C locale: space, then tab through carriage return.
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int OperatorLevel(eCodeOperator op) {
    switch (op) {
    case eCodeOperator::Multiply:
    case eCodeOperator::Divide:
    case eCodeOperator::Remainder: return 0;
    case eCodeOperator::Add:
    case eCodeOperator::Subtract: return 1;
    case eCodeOperator::Assign: return 2;
    }
    // Reached only by a value outside the enum, which then binds last, like "=".
    return 2;
}

std::string_view OperatorName(eCodeOperator op) { return kOperatorNames[static_cast<int>(op)]; }

cCodeWord ClassifyWord(std::string_view word) {
    cCodeWord result;
    // Six is the number of entries in kOperatorNames.
    for (int i = 0; i < 6; ++i) {
        if (word == kOperatorNames[i]) {
            result.kind = eWordKind::Operator;
            result.op = static_cast<eCodeOperator>(i);
            return result;
        }
    }
    // Any word beginning with uppercase C or S is a variable, whatever follows: "S" and "Cabc"
    // both give index 0. Lowercase "score" and "sp" are not caught here.
    if (!word.empty() && (word[0] == 'C' || word[0] == 'S')) {
        result.kind = word[0] == 'C' ? eWordKind::CommonVariable : eWordKind::StageVariable;
        result.number = ParseLeadingInt(word.substr(1));
        return result;
    }
    for (const cCharaName& chara : kCharaNames) {
        if (word == chara.name) {
            result.kind = eWordKind::CharaStatus;
            result.chara = chara.status;
            result.variableIndex = chara.variableIndex;
            return result;
        }
    }
    for (const cSystemName& system : kSystemNames) {
        if (word == system.name) {
            result.kind = eWordKind::SystemStatus;
            result.system = system.status;
            return result;
        }
    }
    // An unrecognised word becomes a number without error: "12ab" gives 12, and a misspelt name
    // such as "hpp" gives 0.
    result.number = ParseLeadingInt(word);
    return result;
}

bool FindCodeObject(std::string_view word, eCodeObject& object) {
    if (word == "my") object = eCodeObject::My;
    else if (word == "tg") object = eCodeObject::Target;
    else if (word == "pl") object = eCodeObject::Hero;
    else if (word == "sys") object = eCodeObject::System;
    else return false;
    return true;
}

int ParseLeadingInt(std::string_view head, std::string_view tail) {
    const size_t length = head.size() + tail.size();
    // Reads head and tail as one text without copying them; positions past the end of head index
    // into tail.
    auto at = [&](size_t i) { return i < head.size() ? head[i] : tail[i - head.size()]; };
    size_t i = 0;
    while (i < length && IsCSpace(at(i))) ++i;
    bool negative = false;
    // Only a single sign is read, so "--5" stops at the second '-' and gives 0.
    if (i < length && (at(i) == '+' || at(i) == '-')) negative = at(i++) == '-';
    // Accumulated as a magnitude that stops growing past the 32-bit range.
    long long magnitude = 0;
    for (; i < length && at(i) >= '0' && at(i) <= '9'; ++i) {
        magnitude = magnitude * 10 + (at(i) - '0');
        // Capping at 2^31 keeps the long long from overflowing however many digits follow, and
        // 2^31 is still large enough to yield INT_MIN once negated.
        if (magnitude > 1LL << 31) magnitude = 1LL << 31;
    }
    const long long value = negative ? -magnitude : magnitude;
    // A capped positive magnitude clamps here: "99999999999" gives 2147483647. The negative cap
    // fits exactly, so "-99999999999" gives -2147483648.
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}
