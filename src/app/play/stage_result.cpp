/*
 * Decides what follows a cleared stage and puts the play record back to the stage start.
 * StageResultFlow clears the next-part flag, stores each hero's carried values when the stage asks
 * for it, then dispatches on the session's game mode to a story, challenge or free-play result.
 * Each of those first tries to load the next part of a multi-part stage, and otherwise records
 * progress and picks the next scene. IsRetryOffered and MissRestoresVariables read the project's
 * settings for the game mode or play kind, and RestoreStageStart hands the choice to the play
 * record.
 */
#include "app/play/stage_result.h"

#include <algorithm>

#include "app/frame/runtime.h"
#include "app/frame/scene.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/play/progress.h"
#include "core/checked_index.h"
#include "data/stage/stage_file.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"

namespace {

// The part `n` that follows becomes the current stage when its file exists
// and reads (story, challenge, and free play of a multi-part stage).
bool LoadNextPart(cRuntime& rt, cStageClear& clear) {
    cPlayData& play = rt.Play();
    // Set before the file is checked, so a part that is missing or fails to load still leaves its
    // number here. ChallengeResult, FreeResult and StoryResult's map path put back the sub-stage
    // saved before the call.
    play.m_nSubStage = clear.nNextPart;
    cNextPart next = NextPartPath(rt, clear.nNextPart);
    if (!next.bExists) return false;
    // Free play (mode 3) reads the part with player trust; story and challenge parts are read as
    // game data.
    bool free = rt.Session().m_nGameMode == 3;
    if (!LoadStageForPlay(rt.Stages(), next.path, false, rt.PlayLoadContext(), {}, nullptr,
                          free ? ePathTrust::Player : ePathTrust::GameData))
        return false;
    // The part counts as loaded only after CheckHeroStart accepts its pristine copy.
    if (!CheckHeroStart(rt.Stages().pristine)) return false;
    clear.bNextPartLoaded = true;
    return true;
}

// The clear action of the map entry the stage was entered through (0 when
// the entry is not known).
int EnteredClearAction(const cRuntime& rt) {
    const cPlayData& play = rt.Play();
    // A missing world map, or a point or entry index out of range, gives 0, which falls to the
    // default case of the callers.
    if (!rt.pWorldMap || !InRange(rt.pWorldMap->m_Points, play.m_nEnteredPoint)) return 0;
    const cWorldMapPosData& point = At(rt.pWorldMap->m_Points, play.m_nEnteredPoint);
    if (!InRange(point.m_Items, play.m_nEnteredEntry)) return 0;
    return At(point.m_Items, play.m_nEnteredEntry).m_nClearAction;
}

// Modes 0 and 1. A following part comes first. Otherwise the stage's flag is set, its best score
// is recorded under the stage key, and the entry's clear action decides: 1 counts a round clear,
// zeroes the flags and moves the map position to the start, 2 goes to the title, anything else to
// the world map.
int StoryResult(cRuntime& rt, cStageClear& clear, int subStage) {
    cPlayData& play = rt.Play();
    if (play.m_bMultiPart != 0 && clear.nNextPart != 0 && LoadNextPart(rt, clear)) return SCENE_STAGE;
    play.SetFlag(play.m_nStage, 1);
    play.RecordBestScore(play.m_strStageKey, play.m_nTotalScore);
    switch (EnteredClearAction(rt)) {
        case 1:
            ++play.m_nRoundClears;
            // Zeroes every flag, including the one just set for this stage.
            std::fill(play.m_vecFlags.begin(), play.m_vecFlags.end(), 0);
            if (rt.pWorldMap) {
                // The start comes from the world map when one is loaded, otherwise from the play
                // record's limits.
                play.m_nMapX = rt.pWorldMap->m_nStartX;
                play.m_nMapY = rt.pWorldMap->m_nStartY;
            } else {
                play.m_nMapX = play.m_Limits.nStartX;
                play.m_nMapY = play.m_Limits.nStartY;
            }
            break;
        case 2:
            // The title opens on the entry of the game mode, which stays as it is.
            return SCENE_TITLE;
        default: break;
    }
    play.m_nSubStage = subStage;
    return SCENE_WORLDMAP;
}

int ChallengeResult(cRuntime& rt, cStageClear& clear, int subStage) {
    cPlayData& play = rt.Play();
    const cSystemData& sys = rt.System();
    if (play.m_bMultiPart != 0 && clear.nNextPart != 0 && LoadNextPart(rt, clear)) return SCENE_STAGE;
    // m_nStage is 1-based here: stage 3 records challenge entry 2.
    play.RecordChallengeClear(play.m_nStage - 1, play.m_nTotalScore);
    if (play.m_nChallengeOpen <= play.m_nStage)
        play.m_nChallengeOpen = std::min(play.m_nStage + 1, std::max(0, sys.m_nChallengeCount));
    SaveChallengeProgress(play);
    play.m_nSubStage = subStage;
    return SCENE_CHALLENGE;
}

int FreeResult(cRuntime& rt, cStageClear& clear, int subStage) {
    cPlayData& play = rt.Play();
    // A direct start or a single-part stage goes straight back to the stage scene with its
    // sub-stage untouched.
    if (rt.Session().m_bDirectStart != 0 || play.m_bMultiPart == 0) return SCENE_STAGE;
    if (clear.nNextPart != 0 && LoadNextPart(rt, clear)) return SCENE_STAGE;
    play.m_nSubStage = subStage;
    // A multi-part stage with no further part (nNextPart 0, or the file fails) ends at the title.
    return SCENE_TITLE;
}

}  // namespace

int StageResultFlow(cRuntime& rt, cStageClear& clear) {
    // Reset first, so a path that loads no part never keeps a value from an earlier clear.
    clear.bNextPartLoaded = false;
    if (clear.bStoreCarried)
        for (size_t i = 0; i < clear.heroes.size(); ++i) StoreCarriedValues(rt, static_cast<int>(i), clear.heroes[i]);
    // Saved before any result function runs, because LoadNextPart overwrites the sub-stage.
    int subStage = rt.Play().m_nSubStage;
    switch (rt.Session().m_nGameMode) {
        case 0:
        case 1: return StoryResult(rt, clear, subStage);
        case 2: return ChallengeResult(rt, clear, subStage);
        case 3: return FreeResult(rt, clear, subStage);
        case 4:
            // A whole restore, so the replay plays again from the same record.
            RestoreStageStart(rt, true);
            return SCENE_STAGE;
        default: return SCENE_TITLE;
    }
}

bool IsRetryOffered(const cRuntime& rt) {
    const cSystemData& sys = rt.System();
    const cPlayData& play = rt.Play();
    switch (rt.Session().m_nGameMode) {
        case 0:
        case 1: return sys.m_bStoryRetry != 0 && play.Flag(play.m_nStage) != 0;
        case 2: return sys.m_bChallengeRetry != 0 && IsChallengeCleared(rt, play.m_nStage - 1);
        case 3: return true;
        default: return false;
    }
}

void TakeStageStartSnapshot(cRuntime& rt) { rt.Play().TakeStageStartSnapshot(); }

bool MissRestoresVariables(const cRuntime& rt) {
    const cSystemData& sys = rt.System();
    const cPlaySession& session = rt.Session();
    // A direct start uses the test-play setting, whatever the play kind.
    if (session.m_bDirectStart != 0) return sys.m_bTestRestoreVars != 0;
    switch (session.m_nPlayKind) {
        case PLAY_STORY: return sys.m_bStoryRestoreVars != 0;
        case PLAY_CHALLENGE: return sys.m_bChallengeRestoreVars != 0;
        case PLAY_FREE: return sys.m_bFreeRestoreVars != 0;
        default: return true;
    }
}

void RestoreStageStart(cRuntime& rt, bool whole) {
    // The second argument is false whenever whole is true, so MissRestoresVariables is consulted
    // only for a partial restore.
    rt.Play().RestoreStageStart(whole, !whole && MissRestoresVariables(rt));
}
