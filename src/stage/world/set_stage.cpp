// Setting a stage up for an attempt: lists emptied, the working copy
// restored, the seed, carried values, music, physics, grid and camera, the
// hero and the placed characters with their items, groups, removal rules,
// the shot-check schedule, counters, the play record's snapshot, the
// stage-start trigger and the first visibility pass.
#include <algorithm>

#include "core/checked_index.h"
#include "core/log.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/later_work.h"
#include "stage/world/shot_check_schedule.h"
#include "stage/world/stage_world.h"

namespace {

constexpr const char* kNoHeroMessage = "主人公が配置されていないのでプレイできません！";
constexpr const char* kGridMessage = "メモリ不足により、ステージの初期設定に失敗しました！";

bool AnySide(const cStageSubData& rule) {
    return std::any_of(std::begin(rule.m_bSide), std::end(rule.m_bSide), [](int32_t s) { return s != 0; });
}

// Settings that would divide by zero in play are brought into range once,
// with one line in the report log each.
void ClampSettings(cStageData& st) {
    if (st.m_nHitLevel < 1 || st.m_nHitLevel > 19) {
        const int level = std::clamp(st.m_nHitLevel, 1, 19);
        ReportLog("stage hit-judgement level %d is outside 1..19; playing at %d", st.m_nHitLevel, level);
        st.m_nHitLevel = level;
    }
    if (st.m_nFrameRate <= 0) {
        ReportLog("stage frame rate %d is not above 0; playing at 60", st.m_nFrameRate);
        st.m_nFrameRate = 60;
    }
    st.m_nShotCheckLevel = std::clamp(st.m_nShotCheckLevel, 0, 5);
}

}  // namespace

void cStageWorld::ResetLists() {
    for (auto& g : m_avGroups) g.clear();
    m_vPlatforms.clear();
    m_charas.Clear();
    m_vHero.clear();
    m_vItems.clear();
    m_shots.Clear();
    m_vEffects.clear();
    m_screenEffect.Stop();
    // A retry starts the stage as it was: cells toggled by block summons in
    // the last attempt may toggle again.
    m_vToggled.clear();
}

void cStageWorld::StartPlayRecord(const cSetStageOptions& o) {
    cPlayData* play = m_ctx.pPlayData;
    if (!play) return;
    // What plays now stays what the record says plays, whatever the record
    // that replaces it says.
    const int32_t bgm = play->m_nBgm, bgmLoop = play->m_bBgmLoop;
    if (o.pReplaySnapshot && o.pReplaySnapshot != play) {
        const cPlayDataLimits limits = play->m_Limits;
        *play = *o.pReplaySnapshot;
        play->m_Limits = limits;
    } else if (o.bResetPlayRecord) {
        const int kind = PLAY_TEST;
        const bool unlimited = m_ctx.pSystemData && InRange(m_ctx.pSystemData->m_UnlimitedLives, kind) &&
                               m_ctx.pSystemData->m_UnlimitedLives[kind] != 0;
        // A test play starts every attempt as a new game at the same stage.
        const std::string key = play->m_strStageKey;
        const int32_t stage = play->m_nStage, subStage = play->m_nSubStage, multiPart = play->m_bMultiPart;
        play->NewGame(o.nTestLives, unlimited);
        play->m_strStageKey = key;
        play->m_nStage = stage;
        play->m_nSubStage = subStage;
        play->m_bMultiPart = multiPart;
    }
    play->m_nBgm = bgm;
    play->m_bBgmLoop = bgmLoop;
    if (o.pAttemptStart && o.pAttemptStart != play) {
        const cPlayDataLimits limits = o.pAttemptStart->m_Limits;
        *o.pAttemptStart = *play;
        o.pAttemptStart->m_Limits = limits;
    }
}

bool cStageWorld::SetStage(const cSetStageOptions& o) {
    TraceLog("In SetStage");
    m_strSetUpError.clear();
    m_requests.Clear();
    ResetLists();
    if (!m_ctx.pWorking) {
        m_strSetUpError = "no stage";
        return false;
    }
    if (o.bReload && m_ctx.pPristine && m_ctx.pPristine != m_ctx.pWorking) *m_ctx.pWorking = *m_ctx.pPristine;
    cStageData& st = *m_ctx.pWorking;
    ClampSettings(st);

    StartPlayRecord(o);
    if (o.seed) m_nSeed = *o.seed;
    m_random.Seed(m_nSeed);

    const int heroStart = st.HeroStartIndex();
    if (heroStart < 0) {
        m_strSetUpError = kNoHeroMessage;
        return false;
    }
    cCarriedIntoStage carried;
    if (st.m_bTakeOverCarried) carried = Services().RestoreCarriedValues(At(st.m_vCharas, heroStart));
    if (carried.bTimeLeft) st.m_nTimeLimit = carried.nTimeLeft;
    if (carried.bBgm) st.m_nBgm = carried.nBgm;

    // Music: on entry unless the same music may keep playing; on a restart
    // only when another music plays.
    const int playing = m_ctx.pPlayData ? m_ctx.pPlayData->m_nBgm : 0;
    const bool request = o.bFirstEntry ? !(st.m_bBgmKeep && playing == st.m_nBgm) : playing != st.m_nBgm;
    if (request) {
        if (st.m_nBgm == 0)
            m_requests.Push(REQUEST_MUSIC_STOP);
        else
            m_requests.Push(REQUEST_MUSIC, st.m_nBgm, st.m_bBgmLoop);
    }

    m_nCharaSerial = 0;
    m_nItemSerial = 0;
    m_nShotSerial = 0;
    m_physics = cPhysics::FromLevel(st.m_nHitLevel, st.m_dGravity);

    // Camera axes and the block grid.
    const int n = m_physics.nSubsteps;
    m_axis[AXIS_X].SetUp(AXIS_X, st.m_nWidth);
    m_axis[AXIS_X].SetAutoScroll(st.m_bAutoScrollX, st.m_nAutoScrollX, n);
    m_axis[AXIS_X].SetRange(st.m_bScrollLowX, st.m_nScrollLowX, st.m_bScrollHighX, st.m_nScrollHighX);
    m_axis[AXIS_Y].SetUp(AXIS_Y, st.m_nHeight);
    m_axis[AXIS_Y].SetAutoScroll(st.m_bAutoScrollY, st.m_nAutoScrollY, n);
    m_axis[AXIS_Y].SetRange(st.m_bScrollLowY, st.m_nScrollLowY, st.m_bScrollHighY, st.m_nScrollHighY);
    std::string gridError;
    if (!m_grid.SetUp(st, &gridError)) {
        ReportLog("stage set-up: %s", gridError.c_str());
        m_strSetUpError = kGridMessage;
        return false;
    }

    TraceLog("A");
    if (!CreateHero(heroStart, carried)) {
        m_strSetUpError = kNoHeroMessage;
        return false;
    }
    TraceLog("B");
    cHero& hero = m_vHero[0];
    m_axis[AXIS_X].CentreOn(hero.m_dX, hero.m_nWidth);
    m_axis[AXIS_Y].CentreOn(hero.m_dY, hero.m_nHeight);
    if (hero.m_status.nViewShape != 0) m_requests.Push(REQUEST_VIEW_MASK, hero.m_status.nViewShape, hero.m_status.nSight);

    TraceLog("10");
    m_charas.Reserve(st.m_vCharas.size() * 2 + 64);
    m_contacts.Reserve(st.m_vCharas.size() * 2 + 64);
    CreatePlacedCharacters();
    TraceLog("C");
    TraceLog("D");

    m_bRemoveCharas = AnySide(st.m_sub[REMOVE_CHARAS]);
    m_bRemoveBlockCharas = AnySide(st.m_sub[REMOVE_BLOCK_CHARAS]);
    m_bRemoveItems = AnySide(st.m_sub[REMOVE_ITEMS]);
    m_backs.SetUp(st.m_vBacks);

    m_vShotCheck = BuildShotCheckSchedule(st.m_nShotCheckLevel, n);

    m_nEndRequest = END_NONE;
    m_nNextPart = 0;
    if (st.m_bTimeLimit) {
        m_nTimeLeft = std::clamp(st.m_nTimeLimit, 0, MAX_TIME_LEFT);
        m_bNoTimeLimit = 0;
    } else {
        m_nTimeLeft = MAX_TIME_LEFT;
        m_bNoTimeLimit = 1;
    }
    m_nPlayFrames = 0;
    m_nClearTime = 0;
    m_present.Reset(m_bNoTimeLimit ? 0 : m_nTimeLeft);
    std::fill(m_vActivation.begin(), m_vActivation.end(), 0);
    std::fill(m_vStageVars.begin(), m_vStageVars.end(), 0);
    m_nSubStep = 0;
    m_nSubStepsRun = 0;
    m_bPendingHpCheck = 0;

    if (cPlayData* play = m_ctx.pPlayData) {
        play->m_nStageScore = 0;
        play->TakeStageStartSnapshot();
    }
    m_input = cStageInput{};
    m_keyRuns.Reset();
    m_anScrollSet[AXIS_X] = st.m_bAutoScrollX ? st.m_nAutoScrollX : 0;
    m_anScrollSet[AXIS_Y] = st.m_bAutoScrollY ? st.m_nAutoScrollY : 0;
    m_bHoldBackButtons = 0;
    m_wHeldButtons = 0;
    m_nTimeCounter = 0;

    m_requests.Push(REQUEST_FRAME_RATE, st.m_nFrameRate);
    m_requests.Push(REQUEST_STAGE_PALETTE);

    // Before the first frame: trigger 18 on the hero, then on every character.
    RunStageStartFlows(*this, hero);
    m_charas.ForEachLive([&](cStageChara& c) {
        RunStageStartFlows(*this, c);
        if (c.m_bDeleteRequest)
            RemoveChara(c);
        else if (c.m_status.nHP < 1)
            KillChara(c);
    });
    m_charas.Compact();

    VisibilityPass();
    // What the stage-start flows showed is in place for the fade-in.
    SettlePresentation(*this);
    m_requests.Push(REQUEST_RESET_DRAWING);
    TraceLog("Out SetStage");
    return true;
}
