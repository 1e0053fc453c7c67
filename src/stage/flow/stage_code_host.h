// The stage as code expressions see it: characters are the stage's
// characters, "tg" a character's target, "pl" the hero, the variables the
// play record's common variables and the stage variables, random draws the
// stage's generator. Errors go to the report log; the flow that met one
// shows the first of each of its runs in the error box.
#pragma once

#include "stage/code/code_host.h"

struct cScriptContext;

class cStageCodeHost : public cCodeHost {
public:
    explicit cStageCodeHost(cScriptContext& ctx) : m_ctx(ctx) {}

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
    cScriptContext& m_ctx;
};
