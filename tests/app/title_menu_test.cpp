/*
 * Checks the title menu helpers: which entries are shown, the row the cursor starts on and how it
 * wraps, and the menu box size for text or for a picture. The shown entries are the enabled ones,
 * falling back to entry 0 when none is enabled or the menu is empty.
 */
#include <gtest/gtest.h>

#include "app/scenes/title_menu.h"
#include "data/system_data.h"
#include "text/sjis_text.h"

namespace {

// Builds a menu from enabled flags and UTF-8 text converted to Shift-JIS.
std::vector<cMenuItemData> Menu(std::initializer_list<std::pair<int, const char*>> items) {
    std::vector<cMenuItemData> menu;
    for (auto [enabled, text] : items) {
        cMenuItemData m;
        m.m_bEnable = enabled;
        m.m_strText = Utf8ToSjis(text);
        menu.push_back(m);
    }
    return menu;
}

}  // namespace

TEST(TitleMenu, ShownEntriesAreTheEnabledOnesOrEntryZero) {
    struct Case {
        std::vector<cMenuItemData> menu;
        std::vector<int> shown;
    } cases[] = {
        {cSystemData().m_TitleMenu, {0, 1, 2, 3, 4, 5, 6}},
        {Menu({{1, "はじめから"}, {0, "つづきから"}, {1, "チャレンジ"}, {0, "フリー"}, {0, "リプレイ"},
               {1, "オプション"}, {1, "しゅうりょう"}}),
         {0, 2, 5, 6}},
        {Menu({{0, "はじめから"}, {0, "つづきから"}, {0, "チャレンジ"}}), {0}},
        {Menu({{0, "a"}, {1, "b"}}), {1}},
        {{}, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(EnabledMenuEntries(c.menu), c.shown);
    EXPECT_EQ(MenuEntryText({}, 0), "");
}

TEST(TitleMenu, CursorStartsOnTheLastGameModeAndWraps) {
    std::vector<int> shown = {0, 2, 5, 6};
    EXPECT_EQ(MenuRowOf(shown, 2), 1);
    EXPECT_EQ(MenuRowOf(shown, 6), 3);
    EXPECT_EQ(MenuRowOf(shown, 3), 0) << "a mode whose entry is hidden starts on the first row";
    // The arguments are row, row count, up and down. Up from row 0 wraps to the last row, down
    // from the last row wraps to 0, and no rows keeps 0.
    EXPECT_EQ(WrapMenuCursor(0, 4, true, false), 3);
    EXPECT_EQ(WrapMenuCursor(3, 4, false, true), 0);
    EXPECT_EQ(WrapMenuCursor(1, 4, true, true), 0) << "up wins";
    EXPECT_EQ(WrapMenuCursor(2, 4, false, false), 2);
    EXPECT_EQ(WrapMenuCursor(0, 0, false, true), 0);
}

TEST(TitleMenu, LayoutByTextOrByPicture) {
    std::vector<cMenuItemData> menu = cSystemData().m_TitleMenu;
    std::vector<int> all = EnabledMenuEntries(menu);
    cTitleMenuLayout text = TitleMenuLayout(menu, all, false, 0);
    EXPECT_EQ(text.x, 192);
    EXPECT_EQ(text.y, 240);
    // "しゅうりょう": six double-byte characters.
    EXPECT_EQ(text.width, 32 * 6 + 34);
    EXPECT_EQ(text.height, 32 * 7 + 2);
    cTitleMenuLayout picture = TitleMenuLayout(menu, {0, 6}, true, 192);
    // With 192 as the last argument, the box is centred on x 288. Two rows give 32 each plus 2 in
    // height.
    EXPECT_EQ(picture.x, 288 - 96);
    EXPECT_EQ(picture.y, 240);
    EXPECT_EQ(picture.width, 224);
    EXPECT_EQ(picture.height, 66);
    std::vector<cMenuItemData> mixed = Menu({{1, "ABCＤＥ"}, {1, "x"}});
    // Each character, single- or double-byte, counts as 32: three ASCII and two full-width letters
    // give 32 times 5 plus 34.
    EXPECT_EQ(TitleMenuLayout(mixed, {0, 1}, false, 0).width, 32 * 5 + 34);
}
