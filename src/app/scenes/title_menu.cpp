/*
 * Turns the project's title menu list into the rows the player sees: the enabled entry indices,
 * their texts, the row a given entry sits on, wrapping cursor moves, and the menu surface's
 * position and size. EnabledMenuEntries comes first, and every other function here works on the
 * row list it returns.
 */
#include "app/scenes/title_menu.h"

#include <algorithm>

#include "app/frame/scene_manager.h"
#include "core/log.h"
#include "data/system_data.h"
#include "text/sjis_text.h"

std::vector<int> EnabledMenuEntries(const std::vector<cMenuItemData>& items) {
    std::vector<int> entries;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].m_bEnable) entries.push_back(static_cast<int>(i));
    // An empty or all-disabled list still yields entry 0 as the only row, so a caller indexing the
    // row list always finds at least one row.
    if (entries.empty()) entries.push_back(0);
    return entries;
}

const std::string& MenuEntryText(const std::vector<cMenuItemData>& items, int index) {
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(items.size())) return kNone;
    return items[static_cast<size_t>(index)].m_strText;
}

int MenuRowOf(const std::vector<int>& entries, int entry) {
    auto it = std::find(entries.begin(), entries.end(), entry);
    return it == entries.end() ? 0 : static_cast<int>(it - entries.begin());
}

int WrapMenuCursor(int cursor, int count, bool up, bool down) {
    if (count <= 0) return 0;
    // Adding count before subtracting keeps the result non-negative: cursor 0 of 5 rows going up
    // gives (0 + 4) % 5 = 4, and going down from 4 gives 0.
    if (up) return (cursor + count - 1) % count;
    if (down) return (cursor + 1) % count;
    return cursor;
}

cTitleMenuLayout TitleMenuLayout(const std::vector<cMenuItemData>& items, const std::vector<int>& entries,
                                 bool pictureMode, int pictureWidth) {
    cTitleMenuLayout l;
    l.picture = pictureMode;
    // Three rows give 32 * 3 + 2 = 98 pixels high; in text mode a longest text of 6 characters
    // gives 32 * 6 + 34 = 226 wide.
    l.height = 32 * static_cast<int>(entries.size()) + 2;
    if (pictureMode) {
        l.x = 288 - pictureWidth / 2;
        l.width = pictureWidth + 32;
    } else {
        int longest = 0;
        for (int e : entries) longest = std::max(longest, SjisCharacters(MenuEntryText(items, e)));
        l.width = 32 * longest + 34;
    }
    return l;
}

void TraceSceneHandOver(const cSceneManager& scenes, int from) {
    // Only a real change of scene is logged, so a fade-out that leaves the scene number unchanged
    // writes nothing.
    if (scenes.m_nScene != from) TraceLog("Scene %d -> %d", from, scenes.m_nScene);
}
