/*
 * Runs the world-map menu as a table of steps, one per state. MenuStep moves the cursor and, on
 * decide, jumps to the state equal to the entry index plus 2. Each entry's step works through
 * m_nSubState: it opens a list or popup, steps it until decide or cancel, then returns with
 * GoToState(STATE_MENU). Init builds m_Entries and the menu text once. Draw repaints the whole
 * screen at the end of every step, and ListShown and PopupShown choose from the state and
 * sub-state what to draw besides the menu. Saving goes through SaveStory, with the slot under the
 * list's cursor or the slot the play data remembers.
 */
#include "app/scenes/worldmenu_scene.h"

#include <algorithm>
#include <cstdio>

#include "app/frame/frame_services.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_services.h"
#include "app/scenes/title_menu.h"
#include "app/scenes/title_menu_draw.h"
#include "core/checked_index.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "gfx/gfx_startup.h"
#include "input/input_system.h"

namespace {

// Bits of the player's button word.
constexpr uint16_t kDecide = 1, kCancel = 2;
constexpr int kSoundCursor = 0, kSoundDecide = 1, kSoundCancel = 2, kSoundSaved = 5;

// System words of the popups.
constexpr int kWordSave = 12;        // "セーブする", "やっぱりやめる"
constexpr int kWordAutoOn = 14;      // "オートセーブＯＮ", "オートセーブＯＦＦ"
constexpr int kWordNoSlot = 16;      // "保存先が不明です！..."
constexpr int kWordToTitle = 17;     // "タイトルへ戻る", "やっぱりやめる"
constexpr int kWordTotalScore = 4;   // "トータルスコア"

// Layout: the world's name at the top, the menu on the left in the large
// font with the menu cursor, the save list beside it, the total score at
// the bottom, the questions in the middle of the screen.
constexpr int kNameY = 32;
constexpr int kMenuX = 64;
constexpr int kMenuY = 112;
constexpr int kMenuRow = 32;
constexpr int kListX = 304;
constexpr int kListY = 112;
constexpr int kPopupCentreX = 320;
constexpr int kScoreY = 424;

// Centres a popup of 16-pixel lines on y 240: two lines start at 224.
int PopupTop(int lines) { return 240 - 8 * lines; }

}  // namespace

cWorldMenuScene::cWorldMenuScene(cRuntime& runtime) : cScene(SCENE_WORLDMENU, runtime) {
    m_nOneShotMask = 3;
    // The five steps are listed in the order of the enum from STATE_MENU to STATE_TITLE.
    SetSteps({[this] { MenuStep(); }, [this] { SaveStep(); }, [this] { AutoSaveStep(); }, [this] { BackStep(); },
              [this] { TitleStep(); }});
}

void cWorldMenuScene::Init() {
    const cSystemData& sys = m_Runtime.System();
    RequestMusic(m_Runtime, 1, 0);
    FrameEnsureDrawingLayer(m_Runtime);
    LoadSystemSurfaces(kWorldMenuSurfaces);
    // Entries past the four this scene knows are not offered.
    m_Entries = EnabledMenuEntries(sys.m_MapMenu);
    std::erase_if(m_Entries, [](int entry) { return entry >= cSystemData::kMapMenu; });
    // An empty list falls back to the save entry alone, so the cursor and At always have an entry
    // to point at.
    if (m_Entries.empty()) m_Entries.push_back(ENTRY_SAVE);
    // The menu's text, one row per entry after the cursor column.
    m_strMenuText.clear();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (i > 0) m_strMenuText += '\n';
        // The leading space keeps the cursor column free, so DrawMenuCursor at kMenuX does not
        // cover the text.
        m_strMenuText += ' ';
        m_strMenuText += MenuEntryText(sys.m_MapMenu, m_Entries[i]);
    }
    // Cursor and sub-state are reset each time the scene starts.
    m_nCursor = 0;
    m_nSubState = 0;
}

void cWorldMenuScene::FadeIn() {
    // Draws once before the fade, so the fade starts from the menu's frame.
    Draw();
    cScene::FadeIn();
}

void cWorldMenuScene::OpenPopup(int firstWord, int lines, int cursor, bool cursorColumn) {
    m_Popup = cPopupMenu::FromWords(m_Runtime.System(), firstWord, lines, kPopupCentreX, PopupTop(lines), cursorColumn);
    m_Popup.SetCursor(cursor);
}

// The list stays visible in sub-state 2 as well, behind the save popup.
bool cWorldMenuScene::ListShown() const { return m_nState == STATE_SAVE && m_nSubState >= 1; }

bool cWorldMenuScene::PopupShown() const {
    switch (m_nState) {
        case STATE_SAVE: return m_nSubState == 2;
        case STATE_AUTOSAVE: return m_nSubState >= 1;
        case STATE_TITLE: return m_nSubState == 1;
        default: return false;
    }
}

void cWorldMenuScene::MenuStep() {
    cPlayerInput& in = m_Runtime.Input().Player1();
    bool up = (in.m_wDir & DIR_UP) != 0, down = (in.m_wDir & DIR_DOWN) != 0;
    m_nCursor = WrapMenuCursor(m_nCursor, static_cast<int>(m_Entries.size()), up, down);
    if (up || down) RequestSound(m_Runtime, kSoundCursor);
    if (in.m_wButton & kDecide) {
        RequestSound(m_Runtime, kSoundDecide);
        // Entry index plus STATE_SAVE gives the state: the autosave entry, 1, leads to state 3.
        GoToState(At(m_Entries, m_nCursor) + STATE_SAVE);
    } else if (in.m_wButton & kCancel) {
        RequestSound(m_Runtime, kSoundCancel);
        GoToState(STATE_BACK);
    }
    Draw();
}

void cWorldMenuScene::SaveStep() {
    cPlayerInput& in = m_Runtime.Input().Player1();
    switch (m_nSubState) {
        case 0:
            m_SaveList.Refresh();
            // With no slot saved yet (negative), the cursor starts on slot 0.
            m_SaveList.SetCursor(std::max(0, m_Runtime.Play().m_nSaveSlot));
            m_nSubState = 1;
            break;
        case 1:
            switch (m_SaveList.Step(m_Runtime, in)) {
                case cSaveList::kDecide:
                    RequestSound(m_Runtime, kSoundDecide);
                    // The cursor starts on the second line, so deciding at once does not save.
                    OpenPopup(kWordSave, 2, 1, true);
                    // The popup plays no decide sound of its own; this step picks either the saved
                    // sound or the decide sound below.
                    m_Popup.m_nDecideSound = -1;
                    m_nSubState = 2;
                    break;
                case cSaveList::kCancel:
                    RequestSound(m_Runtime, kSoundCancel);
                    GoToState(STATE_MENU);
                    break;
                default: break;
            }
            break;
        default:
            switch (m_Popup.Step(m_Runtime, in)) {
                case cPopupMenu::kDecide:
                    if (m_Popup.Cursor() == 0) {
                        RequestSound(m_Runtime, kSoundSaved);
                        int slot = m_SaveList.Cursor();
                        // The list marks the slot only when SaveStory reports success; either way
                        // the step goes back to choosing a slot.
                        if (SaveStory(m_Runtime, slot)) m_SaveList.MarkSaved(slot, m_Runtime.Play().m_SaveTime);
                    } else {
                        RequestSound(m_Runtime, kSoundDecide);
                    }
                    m_nSubState = 1;
                    break;
                case cPopupMenu::kCancel:
                    m_nSubState = 1;
                    break;
                default: break;
            }
            break;
    }
    Draw();
}

void cWorldMenuScene::AutoSaveStep() {
    cPlayData& play = m_Runtime.Play();
    if (m_nSubState == 0) {
        if (play.m_nSaveSlot < 0) {
            // Autosave needs a slot: the player must save once first.
            OpenPopup(kWordNoSlot, 1, 0, false);
            m_nSubState = 1;
        } else {
            // The cursor starts on the current setting: 0 when autosave is on, 1 when it is off.
            OpenPopup(kWordAutoOn, 2, play.m_bAutoSave ? 0 : 1, true);
            m_nSubState = 2;
        }
        Draw();
        return;
    }
    cPopupMenu::eAction action = m_Popup.Step(m_Runtime, m_Runtime.Input().Player1());
    // Only the sub-state 2 popup changes the setting; deciding on the message popup just closes
    // it.
    if (action == cPopupMenu::kDecide && m_nSubState == 2) {
        if (m_Popup.Cursor() == 0) {
            // Switched on before the save, so that the slot records it too.
            play.m_bAutoSave = 1;
            SaveStory(m_Runtime, play.m_nSaveSlot);
        } else {
            play.m_bAutoSave = 0;
        }
    }
    // Any decide or cancel returns to the menu.
    if (action != cPopupMenu::kNone) {
        GoToState(STATE_MENU);
    }
    Draw();
}

void cWorldMenuScene::BackStep() {
    RequestScene(SCENE_WORLDMAP);
    Draw();
}

void cWorldMenuScene::TitleStep() {
    if (m_nSubState == 0) {
        // The cursor starts on the second line, so deciding at once stays in the game.
        OpenPopup(kWordToTitle, 2, 1, true);
        m_nSubState = 1;
        Draw();
        return;
    }
    switch (m_Popup.Step(m_Runtime, m_Runtime.Input().Player1())) {
        case cPopupMenu::kDecide:
            if (m_Popup.Cursor() == 0) RequestScene(SCENE_TITLE);
            else GoToState(STATE_MENU);
            break;
        case cPopupMenu::kCancel:
            GoToState(STATE_MENU);
            break;
        default: break;
    }
    Draw();
}

void cWorldMenuScene::Draw() {
    DDSURFACEDATA* bb = DDBackBuffer();
    if (!bb) return;
    const cSystemData& sys = m_Runtime.System();
    CycleMenuColours(sys);
    DDClearBackBuffer();

    cFont* large = AppFont(2);
    cFont* font = AppFont(1);
    if (large && m_Runtime.pWorldMap) {
        const std::string& name = m_Runtime.pWorldMap->m_strName;
        // The world's name is centred on x 320.
        large->DrawText(bb, 320 - large->Measure(name.c_str()).cx / 2, kNameY, name.c_str());
    }

    // The menu: one 32-pixel row per entry after a cursor column.
    if (large) large->DrawTextWindow(bb, kMenuX, kMenuY, 0, 0, m_strMenuText.c_str());
    // One 32-pixel row per entry: cursor 2 puts the menu cursor at y 176.
    DrawMenuCursor(bb, kMenuX, kMenuY + kMenuRow * m_nCursor);

    if (sys.m_bMapMenuShowTotal && font) {
        char line[512];
        std::snprintf(line, sizeof line, "%s%d", sys.Word(kWordTotalScore).c_str(),
                      static_cast<int>(m_Runtime.Play().m_nBestScoreSum));
        font->DrawTextWindow(bb, 10000, kScoreY, 0, 0, line);
    }

    // The list is drawn before the popup, so the popup lies on top of it.
    if (ListShown()) m_SaveList.Draw(bb, kListX, kListY);
    if (PopupShown()) m_Popup.Draw(bb);
}
