/*
 * Shows the working stage's name and three centred lines of text over the cycling menu background,
 * then waits for a press of either of player 1's two low buttons. Its only step, Wait, draws the
 * page each frame; on a press it plays sound 2 and asks for the scene that the session's play kind
 * leads back to. The fades draw the same page before running.
 */
#include "app/scenes/stage_pending_scene.h"

#include <string>

#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/scenes/title_menu.h"
#include "app/scenes/title_menu_draw.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_store.h"
#include "data/user/play_data.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"
#include "text/sjis_text.h"

namespace {

// Centres the text on the 640-pixel width by its measured width; without a font nothing is drawn.
void DrawCentred(cFont* font, DDSURFACEDATA* bb, int y, const std::string& sjis) {
    if (!font) return;
    int w = font->Measure(sjis.c_str()).cx;
    font->DrawText(bb, (640 - w) / 2, y, sjis.c_str(), true);
}

}  // namespace

cStagePendingScene::cStagePendingScene(cRuntime& runtime) : cScene(SCENE_STAGE, runtime) {
    m_nOneShotMask = 3;
    SetSteps({[this] { Wait(); }});
}

// Play kind 0 returns to the world map, 1 to the challenge scene and any other value to the title.
int cStagePendingScene::ReturnScene(int playKind) {
    switch (playKind) {
        case 0: return SCENE_WORLDMAP;
        case 1: return SCENE_CHALLENGE;
        default: return SCENE_TITLE;
    }
}

void cStagePendingScene::FadeIn() {
    Draw();
    cScene::FadeIn();
}

void cStagePendingScene::FadeOut() {
    Draw();
    cScene::FadeOut();
    TraceSceneHandOver(m_Runtime.Scenes(), SCENE_STAGE);
}

void cStagePendingScene::Wait() {
    Draw();
    // Either of buttons 0 and 1 as held this frame; otherwise the page just stays up.
    if ((m_Runtime.Input().Player1().m_wButton & 3) == 0) return;
    RequestSound(m_Runtime, 2);
    const int playKind = m_Runtime.Session().m_nPlayKind;
    // Back on the world map the stage must not start again by itself: leave
    // it as a stage left through the continue menu's return to the map is.
    if (playKind == 0 && m_Runtime.pPlayData) m_Runtime.pPlayData->m_bContinueReturn = 1;
    RequestScene(ReturnScene(playKind));
}

void cStagePendingScene::Draw() {
    DDSURFACEDATA* bb = DDBackBuffer();
    // Without a back buffer nothing is drawn.
    if (!bb) return;
    CycleMenuColours(m_Runtime.System());
    DrawMenuBackground(bb);
    const cStageData& stage = m_Runtime.Stages().working;
    DrawCentred(AppFont(2), bb, 160, stage.m_strName);
    // Converted once: the scene draws them every frame.
    static const std::string loaded = Utf8ToSjis("ステージの読み込みは完了しました。");
    static const std::string notYet = Utf8ToSjis("ステージを遊ぶ部分はまだできていません。");
    static const std::string keys = Utf8ToSjis("Ｚ・Ｘキーで戻ります");
    DrawCentred(AppFont(1), bb, 240, loaded);
    DrawCentred(AppFont(1), bb, 264, notYet);
    DrawCentred(AppFont(1), bb, 320, keys);
}
