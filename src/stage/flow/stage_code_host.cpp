/*
 * Connects compiled code to the stage. cStageCodeHost answers code's requests through its script
 * context m_ctx, which holds the world, the stage's random generator and the running flow.
 * Characters arrive as CodeChara handles and are cast back to cChara. Status reads and writes go
 * to the shared status-access functions, variables come back as spans from the world, and display
 * effects become world requests or gauge updates. Error boxes are limited to one per flow run by
 * the flow's m_bErrorShown mark, which StartFlow clears.
 */
#include "stage/flow/stage_code_host.h"

#include <string>

#include "core/log.h"
#include "stage/conditions/status_access.h"
#include "stage/flow/script_context.h"
#include "stage/presentation/hud_model.h"
#include "stage/world/stage_world.h"

namespace {

// The handle must have come from a cChara.
cChara& Chara(CodeChara c) { return *static_cast<cChara*>(c); }

}  // namespace

CodeChara cStageCodeHost::TargetOf(CodeChara chara) {
    // The target is looked up by serial. A missing or dead target comes back as null.
    cChara* target = m_ctx.world.FindSerial(Chara(chara).m_nTargetSerial);
    return (target && target->Alive()) ? target : nullptr;
}

CodeChara cStageCodeHost::Hero() { return m_ctx.world.Hero(); }

int cStageCodeHost::ReadCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex) {
    // Starts at 0, so whatever the read leaves unset comes back as 0.
    int32_t value = 0;
    ::ReadCharaStatus(Chara(chara), static_cast<int>(status), variableIndex, value);
    return value;
}

void cStageCodeHost::WriteCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex, int value) {
    ::WriteCharaStatus(m_ctx.world, Chara(chara), static_cast<int>(status), variableIndex, value);
}

int cStageCodeHost::ReadSystemStatus(eSystemStatus status) {
    int32_t value = 0;
    ::ReadSystemStatus(m_ctx.world, static_cast<int>(status), value);
    return value;
}

void cStageCodeHost::WriteSystemStatus(eSystemStatus status, int value) {
    ::WriteSystemStatus(m_ctx.world, static_cast<int>(status), value);
}

std::span<int32_t> cStageCodeHost::CommonVariables() { return ::CommonVariables(m_ctx.world); }

std::span<int32_t> cStageCodeHost::StageVariables() { return ::StageVariables(m_ctx.world); }

// Draws from the context's generator, so code shares the stage's random sequence.
int cStageCodeHost::DrawRandom() { return m_ctx.random.Next(); }

// Another character's HP reached 0: the stage's HP check kills it.
void cStageCodeHost::CharaDied(CodeChara) { m_ctx.world.m_bPendingHpCheck = 1; }

void cStageCodeHost::HeroSightChanged() {
    // Pushes the view-mask request only when a hero exists.
    if (const cHero* h = m_ctx.world.Hero())
        m_ctx.world.m_requests.Push(REQUEST_VIEW_MASK, h->m_status.nViewShape, h->m_status.nSight);
}

// The speed was written through WriteSystemStatus, which applies it.
void cStageCodeHost::AutoScrollChanged() {}

void cStageCodeHost::ShowHPChange(CodeChara chara, int delta) {
    cChara& c = Chara(chara);
    // The gauge receives the HP already written, the maximum and the change.
    ShowGauge(c.m_hpGauge, c.m_status.nHP, c.m_status.nMaxHP, delta);
}

void cStageCodeHost::ShowSPChange(CodeChara chara, int delta) {
    cChara& c = Chara(chara);
    ShowGauge(c.m_spGauge, c.m_status.nSP, c.m_status.nMaxSP, delta);
}

void cStageCodeHost::ShowCodeError(std::string_view message) {
    // Every error is logged, even when no box is shown.
    ReportLogText("code: " + std::string(message));
    // A flow that runs its code every sub-step shows one box per run.
    if (m_ctx.flow) {
        if (m_ctx.flow->m_bErrorShown) return;
        m_ctx.flow->m_bErrorShown = 1;
    }
    m_ctx.world.m_requests.ErrorBox(std::string(message));
}
