/*
 * Implements the code host entirely in memory: statuses and variables live in plain arrays the
 * caller fills, draws come from the host's own state, and each write, draw and notification can be
 * kept as a text line in events.
 */
#include "stage/code/memory_code_host.h"

namespace {

// Every CodeChara given to this host must be a non-null pointer to a cMemoryChara.
cMemoryChara& Chara(CodeChara chara) { return *static_cast<cMemoryChara*>(chara); }

std::string Describe(CodeChara chara) { return "#" + std::to_string(Chara(chara).id); }

}  // namespace

// Callers test recordEvents before building a message, so the string is only made when it will be
// kept.
void cMemoryCodeHost::Record(std::string event) {
    if (recordEvents) events.push_back(std::move(event));
}

CodeChara cMemoryCodeHost::TargetOf(CodeChara chara) { return Chara(chara).target; }

CodeChara cMemoryCodeHost::Hero() { return hero; }

int cMemoryCodeHost::ReadCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex) {
    cMemoryChara& c = Chara(chara);
    // The index matters only for Variable, where it must lie in 0…CHARA_VARIABLE_COUNT − 1; other
    // statuses ignore it.
    return status == eCharaStatus::Variable ? c.variables[variableIndex] : c.statuses[static_cast<int>(status)];
}

void cMemoryCodeHost::WriteCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex, int value) {
    cMemoryChara& c = Chara(chara);
    // Stores the value as given; no status range is applied here.
    if (status == eCharaStatus::Variable) c.variables[variableIndex] = value;
    else c.statuses[static_cast<int>(status)] = value;
    if (recordEvents) {
        // Writing 5 to variable 2 of character 3 records "write #3 0.2 = 5"; the index is printed
        // for every status.
        Record("write " + Describe(chara) + " " + std::to_string(static_cast<int>(status)) + "." +
               std::to_string(variableIndex) + " = " + std::to_string(value));
    }
}

int cMemoryCodeHost::ReadSystemStatus(eSystemStatus status) { return system[static_cast<int>(status)]; }

void cMemoryCodeHost::WriteSystemStatus(eSystemStatus status, int value) {
    system[static_cast<int>(status)] = value;
    if (recordEvents) Record("system " + std::to_string(static_cast<int>(status)) + " = " + std::to_string(value));
}

std::span<int32_t> cMemoryCodeHost::CommonVariables() { return common; }

std::span<int32_t> cMemoryCodeHost::StageVariables() { return stage; }

int cMemoryCodeHost::DrawRandom() {
    // From randomState 1 the first draw is (2745024 >> 16) & 0x7FFF = 41.
    randomState = randomState * 214013u + 2531011u;
    const int draw = static_cast<int>((randomState >> 16) & 0x7FFFu);
    // draws counts every call, whether or not it is recorded.
    ++draws;
    if (recordEvents) Record("draw " + std::to_string(draw));
    return draw;
}

void cMemoryCodeHost::CharaDied(CodeChara chara) {
    if (recordEvents) Record("died " + Describe(chara));
}

void cMemoryCodeHost::HeroSightChanged() {
    if (recordEvents) Record("hero sight");
}

void cMemoryCodeHost::AutoScrollChanged() {
    if (recordEvents) Record("auto-scroll");
}

void cMemoryCodeHost::ShowHPChange(CodeChara chara, int delta) {
    if (recordEvents) Record("hp gauge " + Describe(chara) + " " + std::to_string(delta));
}

void cMemoryCodeHost::ShowSPChange(CodeChara chara, int delta) {
    if (recordEvents) Record("sp gauge " + Describe(chara) + " " + std::to_string(delta));
}

void cMemoryCodeHost::ShowCodeError(std::string_view message) {
    // Errors are kept even with recording off.
    errors.emplace_back(message);
    if (recordEvents) Record("error " + std::string(message));
}
