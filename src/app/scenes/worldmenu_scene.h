// Scene 2, the world-map menu: save into a slot, autosave on or off, back to
// the map, back to the title. The world-map music keeps playing.
#pragma once

#include <string>
#include <vector>

#include "app/frame/scene.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/save_list.h"

class cWorldMenuScene : public cScene {
public:
    // State indices: FadeIn, the menu, then one step per entry (entry index
    // + 2), FadeOut.
    enum : int {
        STATE_FADEIN = 0,
        STATE_MENU = 1,
        STATE_SAVE = 2,
        STATE_AUTOSAVE = 3,
        STATE_BACK = 4,
        STATE_TITLE = 5,
        STATE_FADEOUT = 6,
    };
    // The entries of the system data's list, by index.
    enum : int { ENTRY_SAVE = 0, ENTRY_AUTOSAVE = 1, ENTRY_BACK = 2, ENTRY_TITLE = 3 };

    explicit cWorldMenuScene(cRuntime& runtime);

    void Init() override;
    void FadeIn() override;

    // The entries shown (indices into the system data's list).
    const std::vector<int>& Entries() const { return m_Entries; }
    const cSaveList& SaveList() const { return m_SaveList; }
    const cPopupMenu& Popup() const { return m_Popup; }

private:
    void MenuStep();
    void SaveStep();
    void AutoSaveStep();
    void BackStep();
    void TitleStep();
    void Draw();
    void OpenPopup(int firstWord, int lines, int cursor, bool cursorColumn);
    // What the state shows besides the menu: the save list while a slot is
    // chosen, a popup while a question is open.
    bool ListShown() const;
    bool PopupShown() const;

    std::vector<int> m_Entries;
    int m_nCursor = 0;
    cSaveList m_SaveList;
    cPopupMenu m_Popup;
    std::string m_strMenuText;  // Shift-JIS, made once by Init
};
