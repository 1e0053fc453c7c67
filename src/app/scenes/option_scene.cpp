/*
 * Runs the options menu: a cursor over the enabled option entries, where deciding on an entry that
 * holds a value hands input to cOptionEdit until the value is kept or cancelled. Each frame
 * ListStep reads player 1's input and routes it either to the edit or to the list, then redraws.
 * Changes that work at once, the colour set and the volume, are pushed through Apply while the
 * player steps them. Music and the options file are only settled in FadeOut, and m_bSaved holds
 * that to one time per Init.
 */
#include "app/scenes/option_scene.h"

#include "app/dialog/name_dialog.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/scenes/title_menu.h"
#include "app/scenes/title_menu_draw.h"
#include "audio/sound_system.h"
#include "core/close_request.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/user_files.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"

namespace {
constexpr int kListX = 48, kListY = 96, kRowH = 16;
constexpr int kNameX = 64, kValueX = 208;
constexpr int kTitleY = 32;
constexpr uint16_t kDecide = 1, kCancel = 2;
}  // namespace

cOptionScene::cOptionScene(cRuntime& runtime) : cScene(SCENE_OPTION, runtime) {
    m_nOneShotMask = 3;
    // The scene has a single step, so every frame it runs is a call of ListStep.
    SetSteps({[this] { ListStep(); }});
}

// A failure to load the menu surfaces posts a close request instead of going on. The entry list is
// rebuilt from the system data on each Init, so the cursor, the edit and the saved flag are reset
// to match it.
void cOptionScene::Init() {
    RequestMusic(m_Runtime, 3, 0);
    if (!LoadSystemSurfaces(kMenuSurfaces)) PostCloseRequest();
    m_aEntries = EnabledMenuEntries(m_Runtime.System().m_OptionMenu);
    m_nCursor = 0;
    m_Edit = cOptionEdit{};
    m_bSaved = false;
}

// Draws the menu before the base fade, so the fade begins from the current list.
void cOptionScene::FadeIn() {
    Draw();
    cScene::FadeIn();
}

// m_bSaved holds the music restart and the save to one time per Init, however often FadeOut runs.
void cOptionScene::FadeOut() {
    if (!m_bSaved) {
        // What the scene leaves behind: music as now chosen, and the file.
        RestartMusicPlayers(m_Runtime, m_Runtime.Options().m_bMusic != 0);
        SaveOptions(m_Runtime.Options());
        m_bSaved = true;
    }
    Draw();
    cScene::FadeOut();
    TraceSceneHandOver(m_Runtime.Scenes(), SCENE_OPTION);
}

// Only the colour set and the volume act at once. Volume is skipped when the runtime has no sound
// system, and every other entry waits for FadeOut.
void cOptionScene::Apply(int entry) {
    const cOptionData& options = m_Runtime.Options();
    if (entry == OPTION_COLOR_SET) DDApplyColourSet(options.m_nColorSet);
    else if (entry == OPTION_VOLUME && m_Runtime.pSound) m_Runtime.pSound->SetVolumeLevel(options.m_nSeVolume);
}

// An empty list reads as entry 0. Value entries start an edit of that value, the ranking name
// opens the name request, and any other entry returns to the title scene.
void cOptionScene::Decide() {
    cOptionData& options = m_Runtime.Options();
    int entry = m_aEntries.empty() ? 0 : m_aEntries[static_cast<size_t>(m_nCursor)];
    RequestSound(m_Runtime, 1);
    switch (entry) {
        case OPTION_COLOR_SET:
        case OPTION_MUSIC:
        case OPTION_VOLUME:
        case OPTION_RANK_MODE: m_Edit.Begin(options, entry); break;
        case OPTION_RANK_NAME: AskRankingName(options.m_strRankName); break;
        default: RequestScene(SCENE_TITLE); break;
    }
}

// Buttons are tested before directions, so a frame with a button pressed never moves the cursor or
// steps a value.
void cOptionScene::ListStep() {
    cOptionData& options = m_Runtime.Options();
    const cPlayerInput& in = m_Runtime.Input().Player1();
    bool up = (in.m_wDir & DIR_UP) != 0, down = (in.m_wDir & DIR_DOWN) != 0;
    if (m_Edit.Editing()) {
        if (in.m_wButton & kDecide) {
            RequestSound(m_Runtime, 1);
            m_Edit.Keep();
        } else if (in.m_wButton & kCancel) {
            RequestSound(m_Runtime, 2);
            int entry = m_Edit.Entry();
            // The entry is read before Cancel is called, and the value is reapplied only when
            // Cancel returns true.
            if (m_Edit.Cancel(options)) Apply(entry);
        } else if (m_Edit.Step(options, up, down)) {
            RequestSound(m_Runtime, 0);
            Apply(m_Edit.Entry());
        }
    } else if (in.m_wButton & kDecide) {
        Decide();
    } else if (in.m_wButton & kCancel) {
        RequestSound(m_Runtime, 2);
        RequestScene(SCENE_TITLE);
    } else {
        // Directions move the cursor only when no button is pressed and no value is being edited.
        m_nCursor = WrapMenuCursor(m_nCursor, static_cast<int>(m_aEntries.size()), up, down);
        PlayCursorSound(m_Runtime, in, 2, 0);
    }
    Draw();
}

// With no back buffer nothing is drawn. With no font, only the background, the title and the
// cursor appear. An entry whose value text is empty shows just its name.
void cOptionScene::Draw() {
    DDSURFACEDATA* bb = DDBackBuffer();
    if (!bb) return;
    const cSystemData& sys = m_Runtime.System();
    CycleMenuColours(sys);
    DrawMenuBackground(bb);
    DrawCentredText(bb, 2, kTitleY, MenuEntryText(sys.m_TitleMenu, TITLE_OPTIONS));
    cFont* f = AppFont(1);
    for (size_t row = 0; row < m_aEntries.size(); ++row) {
        int entry = m_aEntries[row];
        int y = kListY + kRowH * static_cast<int>(row);
        if (f) {
            f->DrawText(bb, kNameX, y, MenuEntryText(sys.m_OptionMenu, entry).c_str(), true);
            std::string value = OptionValueText(m_Runtime.Options(), entry);
            if (!value.empty()) f->DrawText(bb, kValueX, y, value.c_str(), true);
        }
    }
    // The cursor row follows the list rows; for example, cursor 2 sits at y = 96 + 16 * 2 = 128.
    int y = kListY + kRowH * m_nCursor;
    // While a value is edited the cursor stands before the value.
    DrawPopupCursor(bb, m_Edit.Editing() ? kValueX - 16 : kListX, y);
}
