// The play frame's own work around the sub-steps: this frame's input, the
// play time, the time limit, then SUBSTEPS sub-steps, then the animations
// and effects of the frame.
#include <algorithm>

#include "stage/flow/flow_runner.h"
#include "stage/world/stage_world.h"

eFrameResult cStageWorld::StageFrame(const cStageInput& raw) {
    m_requests.Clear();
    m_bFrameEnded = 0;
    cHero* hero = Hero();

    // Input as the hero gets it: disabled parts cleared, and buttons still
    // held from the pause menu kept away until they are released.
    cStageInput in = raw;
    if (hero && hero->m_bDirDisabled) in.wDir = 0;
    if (hero && hero->m_bButtonDisabled) in.wButton = 0;
    if (m_bHoldBackButtons) {
        m_wHeldButtons = in.wButton;
        m_bHoldBackButtons = 0;
    }
    m_wHeldButtons &= in.wButton;
    in.wButton &= static_cast<uint16_t>(~m_wHeldButtons);
    m_input = in;
    m_keyRuns.Update(in.wDir, in.wButton);
    Services().OnFrameInput(in);

    if (m_nClearTime < MAX_CLEAR_TIME) {
        ++m_nPlayFrames;
        m_nClearTime = static_cast<int>(std::min<long long>(static_cast<long long>(m_nPlayFrames) * 100 / 60, MAX_CLEAR_TIME));
    }

    if (!m_bNoTimeLimit) {
        if (++m_nTimeCounter >= 60) {
            m_nTimeCounter = 0;
            m_nTimeLeft = std::clamp(m_nTimeLeft - 1, 0, MAX_TIME_LEFT);
            if (m_nTimeLeft == 0 && hero && !HeroDead()) {
                m_requests.SystemSound(SOUND_TIME_UP);
                KillHero(nullptr);
                m_bFrameEnded = 1;
                AdvanceFrameAnimations();
                return eFrameResult::Playing;
            }
        }
    }

    // The per-frame flow flags and the touched markers.
    auto resetFrame = [](cChara& c) {
        ResetFlowFrameFlags(c);
        c.m_bTouchedA = c.m_bTouchedB = 0;
    };
    if (hero) resetFrame(*hero);
    m_charas.ForEachLive([&](cStageChara& c) {
        if (c.Alive()) resetFrame(c);
    });

    for (int k = 1; k <= m_physics.nSubsteps; ++k) {
        m_nSubStep = k;
        ++m_nSubStepsRun;
        if (!RunSubStep()) {
            m_nSubStep = 0;
            m_requests.SystemSound(SOUND_CLEAR);
            AdvanceFrameAnimations();
            return eFrameResult::StageClear;
        }
    }
    m_nSubStep = 0;
    AdvanceFrameAnimations();
    return eFrameResult::Playing;
}
