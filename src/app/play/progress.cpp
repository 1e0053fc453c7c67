#include "app/play/progress.h"

#include <algorithm>

#include "app/frame/runtime.h"
#include "core/checked_index.h"
#include "core/log.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"

namespace {

int32_t Setting(const std::vector<int32_t>& list, int kind) { return InRange(list, kind) ? At(list, kind) : 0; }

// The lives rules of a loaded progress of play kind `kind`.
void ApplyLoadedLives(const cSystemData& sys, cPlayData& play, int kind) {
    if (Setting(sys.m_UnlimitedLives, kind) != 0) {
        play.m_nLivesAtStart = play.m_nLives = UNLIMITED_LIVES;
    } else if (play.m_nLives == UNLIMITED_LIVES) {
        // Saved while the game gave unlimited lives; the project no longer does.
        play.m_nLives = Setting(sys.m_Lives, kind);
    }
}

}  // namespace

bool SaveStory(cRuntime& rt, int slot) {
    cPlayData& play = rt.Play();
    if (slot < 0 || slot >= STORY_SLOT_COUNT) {
        ReportLog("save slot %d is none of the %d slots", slot, STORY_SLOT_COUNT);
        return false;
    }
    play.m_SaveTime = cSaveTime::Now();
    play.m_nSaveSlot = slot;
    return SaveStorySlot(slot, play);
}

eUserFileLoad LoadStory(cRuntime& rt, int slot) {
    cPlayData loaded;
    loaded.m_Limits = rt.Play().m_Limits;
    eUserFileLoad result = LoadStorySlot(slot, loaded);
    if (result != eUserFileLoad::Loaded) return result;
    ApplyLoadedLives(rt.System(), loaded, PLAY_STORY);
    // A save written by hand into another slot's file still belongs to the
    // slot it was loaded from: that is where the next autosave goes.
    loaded.m_nSaveSlot = slot;
    rt.Play() = std::move(loaded);
    return result;
}

eUserFileLoad LoadChallengeProgress(cRuntime& rt) {
    cPlayData& play = rt.Play();
    const cSystemData& sys = rt.System();
    const int32_t lives = Setting(sys.m_Lives, PLAY_CHALLENGE);
    const bool unlimited = Setting(sys.m_UnlimitedLives, PLAY_CHALLENGE) != 0;
    eUserFileLoad result = LoadChallengeProgress(play);
    switch (result) {
        case eUserFileLoad::Loaded: ApplyLoadedLives(sys, play, PLAY_CHALLENGE); break;
        case eUserFileLoad::Missing:
            // The first challenge: the progress file starts here.
            play.NewGame(lives, unlimited);
            SaveChallengeProgress(play);
            break;
        case eUserFileLoad::Damaged:
            // The damaged file stays on disk until a clear writes a new one.
            play.NewGame(lives, unlimited);
            break;
    }
    return result;
}

bool SaveChallengeProgress(cRuntime& rt) { return SaveChallengeProgress(rt.Play()); }

int ChallengeRowsOffered(const cRuntime& rt) {
    const cSystemData& sys = rt.System();
    int count = std::max(0, sys.m_nChallengeCount);
    if (sys.m_bChallengeAllOpen != 0) return count;
    return std::clamp(rt.Play().m_nChallengeOpen, 0, count);
}

bool IsChallengeCleared(const cRuntime& rt, int row) {
    const cPlayData& play = rt.Play();
    return InRange(play.m_vecChallenge, row) && At(play.m_vecChallenge, row).m_bCleared != 0;
}

int32_t ChallengeBestScore(const cRuntime& rt, int row) {
    const cPlayData& play = rt.Play();
    return InRange(play.m_vecChallenge, row) ? At(play.m_vecChallenge, row).m_nBestScore : 0;
}

int32_t BestScoreOf(const cRuntime& rt, std::string_view stageKey) { return rt.Play().BestScore(stageKey); }

int32_t BestScoreSum(const cRuntime& rt) { return rt.Play().m_nBestScoreSum; }

void SetPlayDataLimits(cRuntime& rt) {
    cPlayDataLimits limits;
    limits.bKnown = true;
    if (rt.pWorldMap) {
        limits.nMapWidth = rt.pWorldMap->m_nWidth;
        limits.nMapHeight = rt.pWorldMap->m_nHeight;
        limits.nStartX = rt.pWorldMap->m_nStartX;
        limits.nStartY = rt.pWorldMap->m_nStartY;
    }
    if (rt.pSystemData) limits.nChallengeCount = std::max(0, rt.pSystemData->m_nChallengeCount);
    rt.Play().m_Limits = limits;
    rt.Play().ApplyLimits();
}
