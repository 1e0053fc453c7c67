// Actions on the stage as a whole: "ステージクリア", "ゲームウエイト",
// "アイテムの取得", "画面エフェクトの実行", "画面の色を変更", "背景の変更",
// "効果音の再生" and "BGMの再生". Each acts at every execution of its command.
#include <algorithm>

#include "core/log.h"
#include "data/stage/stage_data.h"
#include "data/user/play_data.h"
#include "stage/combat/death.h"
#include "stage/commands/command_families.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

// Any value of nNext other than these three falls back to the following sub-stage.
enum eNextStage { NEXT_FOLLOWING = 0, NEXT_BY_NUMBER = 1, NEXT_WORLD_CLEAR = 2 };
enum eLayerShow { LAYER_SHOW = 0, LAYER_HIDE = 1, LAYER_TOGGLE = 2 };

// The clamp keeps a frame count within 0..2^30 so that it fits in int.
int ClampFrames(long long frames) { return static_cast<int>(std::clamp<long long>(frames, 0, 1 << 30)); }

}  // namespace

void StageClear(cScriptContext& ctx, const cStageClearArgs& a) {
    cStageWorld& w = ctx.world;
    cPlayData* play = w.m_ctx.pPlayData;
    // Without play data the sub-stage is taken as 1, so "following" goes to 2.
    const int subStage = play ? play->m_nSubStage : 1;
    switch (a.nNext) {
        case NEXT_BY_NUMBER: w.m_nNextPart = a.nStage; break;
        case NEXT_WORLD_CLEAR: w.m_nNextPart = 0; break;
        default: w.m_nNextPart = subStage + 1; break;
    }
    if (a.bSetMapPosition && play) {
        const cPlayDataLimits& lim = play->m_Limits;
        // When the limits are unknown, the requested value becomes its own maximum, so only
        // negatives are clamped. With a width of 10, a request of 12 becomes 9.
        const int maxX = lim.bKnown ? std::max(0, lim.nMapWidth - 1) : a.nMapX;
        const int maxY = lim.bKnown ? std::max(0, lim.nMapHeight - 1) : a.nMapY;
        play->m_nMapX = std::clamp(a.nMapX, 0, std::max(0, maxX));
        play->m_nMapY = std::clamp(a.nMapY, 0, std::max(0, maxY));
        play->m_nMapFacing = 0;
    }
    // The clear request is set unconditionally and replaces any end request made earlier.
    w.m_nEndRequest = END_CLEAR;
}

void GameWait(cScriptContext& ctx, const cGameWaitArgs& a) {
    // The time is multiplied by 6 in 64 bits before the clamp, so a large time cannot overflow.
    ctx.world.m_requests.Push(REQUEST_GAME_WAIT, ClampFrames(static_cast<long long>(a.nTime) * 6));
}

void TakeItem(cScriptContext& ctx, const cTakeItemArgs& a) {
    cStageWorld& w = ctx.world;
    // Palette 0 is passed as source 1, and any other palette as source 2.
    const int result = ApplyItemToHero(w, a.nPalette == 0 ? 1 : 2, a.nItem);
    // A taken item that ends nothing leaves a request made before it alone.
    if (result != OUTCOME_NONE) w.m_nEndRequest = result;
}

void ScreenEffect(cScriptContext& ctx, const cScreenEffectArgs& a) {
    ctx.world.StartScreenEffect(a.nEffect, a.nRunMode, a.bRepeat != 0);
}

void ScreenColour(cScriptContext& ctx, const cScreenColourArgs& a) {
    const cTintRecord r{a.nRed, a.nGreen, a.nBlue, a.nAmount, a.nMode, a.nTime, a.nValue6, a.nValue7};
    ctx.world.m_present.tint.Record(r, ctx.world.m_ctx.tintRules);
}

void ChangeBackground(cScriptContext& ctx, const cBackgroundArgs& a) {
    cStageWorld& w = ctx.world;
    std::vector<cBackgroundLayer>& layers = w.m_backs.m_vLayers;
    // Layers are numbered from 1. A layer of 0 or beyond the count is logged once per number and
    // changes nothing.
    const long long index = static_cast<long long>(a.nLayer) - 1;
    if (index < 0 || index >= static_cast<long long>(layers.size())) {
        if (w.m_badInput.First(BAD_BACKGROUND_LAYER, a.nLayer))
            ReportLog("background layer %d is not in the stage (%zu layers); nothing changes", a.nLayer, layers.size());
        return;
    }
    cBackgroundLayer& layer = layers[static_cast<size_t>(index)];
    switch (a.nShow) {
        case LAYER_SHOW: layer.bShown = 1; break;
        case LAYER_HIDE: layer.bShown = 0; break;
        case LAYER_TOGGLE: layer.bShown = !layer.bShown; break;
        // An unknown show mode changes nothing and logs nothing.
        default: return;
    }
    // The attempt goes on with the changed stage after a miss, as with
    // every change a command makes to the stage.
    if (cStageData* st = w.m_ctx.pWorking; st && index < static_cast<long long>(st->m_vBacks.size()))
        st->m_vBacks[static_cast<size_t>(index)].m_bVisible = layer.bShown;
}

void PlaySoundEffect(cScriptContext& ctx, const cSoundArgs& a) {
    const cCommandData* data = ctx.command ? ctx.command->m_pData : nullptr;
    // When the command asks for on-screen sound, it plays only while the character is on screen.
    // Sound 0 never makes a request.
    if (data && data->m_bSoundOnScreen && !ctx.chara.m_bOnScreen) return;
    if (a.nSound != 0) ctx.world.m_requests.Push(REQUEST_SOUND, a.nSound);
}

void PlayMusic(cScriptContext& ctx, const cMusicArgs& a) {
    cStageWorld& w = ctx.world;
    // The loop flag is stored even when the music is being stopped.
    if (cStageData* st = w.m_ctx.pWorking) st->m_bBgmLoop = a.bLoop != 0;
    if (a.nMusic == 0)
        w.m_requests.Push(REQUEST_MUSIC_STOP);
    else
        w.m_requests.Push(REQUEST_MUSIC, a.nMusic, a.bLoop != 0);
}
