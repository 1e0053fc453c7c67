// The title menu as the player sees it: which entries of the project's menu
// list are shown, where the menu stands and how large its surface is, and
// the rows the cursor walks over. The options scene builds its list the
// same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class cMenuItemData;
class cSceneManager;

// Title entries by index (their meaning is fixed; the texts are the project's).
enum eTitleEntry {
    TITLE_NEW_STORY = 0,
    TITLE_CONTINUE = 1,
    TITLE_CHALLENGE = 2,
    TITLE_FREE = 3,
    TITLE_REPLAY = 4,
    TITLE_OPTIONS = 5,
    TITLE_QUIT = 6,
};

// The indices of the enabled entries, in list order. When none is enabled
// (or the list is empty) entry 0 alone stands, so a menu always has a row.
std::vector<int> EnabledMenuEntries(const std::vector<cMenuItemData>& items);

// The text of entry `index` ("" when the list has no such entry).
const std::string& MenuEntryText(const std::vector<cMenuItemData>& items, int index);

// The row whose entry is `entry`, or 0 when it is not shown.
int MenuRowOf(const std::vector<int>& entries, int entry);

// Cursor movement over `count` rows with wrapping: `up` and `down` as the
// repeated directions of this frame (up wins).
int WrapMenuCursor(int cursor, int count, bool up, bool down);

struct cTitleMenuLayout {
    int x = 192;
    int y = 240;
    int width = 0;   // of the menu surface
    int height = 0;
    bool picture = false;
};

// Where the title menu stands and how large its surface is: 32 pixels per
// row plus 2; in picture mode the menu picture's width + 32 wide and x =
// 288 - width / 2, else 32 per character of the longest text + 34.
cTitleMenuLayout TitleMenuLayout(const std::vector<cMenuItemData>& items, const std::vector<int>& entries,
                                 bool pictureMode, int pictureWidth);

// The debug trace's line for a scene that has handed over ("Scene 0 -> 5"),
// written once the fade-out of scene `from` has finished.
void TraceSceneHandOver(const cSceneManager& scenes, int from);
