// A code host over plain memory: characters, variables and system statuses
// kept here, a generator of its own, and a record of what the engine asked
// for in order. Tests and benchmarks run code against it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/code/code_host.h"

struct cMemoryChara {
    int id = 0;
    int statuses[CHARA_STATUS_COUNT] = {};    // by eCharaStatus; Variable unused
    int variables[CHARA_VARIABLE_COUNT] = {};
    cMemoryChara* target = nullptr;
};

class cMemoryCodeHost : public cCodeHost {
public:
    std::vector<int32_t> common = std::vector<int32_t>(256, 0);
    std::vector<int32_t> stage = std::vector<int32_t>(255, 0);
    int system[SYSTEM_STATUS_COUNT] = {};
    cMemoryChara* hero = nullptr;
    // The game's generator: state × 214013 + 2531011, 15 bits a draw.
    uint32_t randomState = 1;
    int draws = 0;
    // Every status write, follow-up, gauge, draw and message, in order.
    bool recordEvents = true;
    std::vector<std::string> events;
    std::vector<std::string> errors;

    CodeChara TargetOf(CodeChara chara) override;
    CodeChara Hero() override;
    int ReadCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex) override;
    void WriteCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex, int value) override;
    int ReadSystemStatus(eSystemStatus status) override;
    void WriteSystemStatus(eSystemStatus status, int value) override;
    std::span<int32_t> CommonVariables() override;
    std::span<int32_t> StageVariables() override;
    int DrawRandom() override;
    void CharaDied(CodeChara chara) override;
    void HeroSightChanged() override;
    void AutoScrollChanged() override;
    void ShowHPChange(CodeChara chara, int delta) override;
    void ShowSPChange(CodeChara chara, int delta) override;
    void ShowCodeError(std::string_view message) override;

private:
    void Record(std::string event);
};
