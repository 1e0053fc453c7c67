// Popup menus and the save list: the box's geometry, the cursor's wrap and
// scrolling, what decide and cancel report.
#include <gtest/gtest.h>

#include <memory>

#include "app/widgets/popup_menu.h"
#include "app/widgets/save_list.h"
#include "data/system_data.h"
#include "input/player_input.h"
#include "support/test_runtime.h"
#include "text/sjis_text.h"

namespace {

// Builds an input with only the direction and button words set.
cPlayerInput Input(uint16_t dir, uint16_t buttons = 0) {
    cPlayerInput in;
    in.m_wDir = dir;
    in.m_wButton = buttons;
    return in;
}

TEST(PlayPopupMenu, WidthFollowsTheLongestLineInCharacters) {
    cTestRuntime runtime;
    struct Case {
        std::vector<std::string> lines;
        bool cursorColumn;
        int width;
        int left;
    } cases[] = {
        // "ステージに挑む" / "やっぱりやめる": seven characters each, plus the cursor column.
        {{Utf8ToSjis("ステージに挑む"), Utf8ToSjis("やっぱりやめる")}, true, 128, 304 - 64},
        {{Utf8ToSjis("ステージに挑む"), Utf8ToSjis("やっぱりやめる")}, false, 112, 304 - 56},
        {{"OK", Utf8ToSjis("いいえ")}, true, 64, 304 - 32},
        {{"abcde"}, true, 96, 304 - 48},  // single-byte characters count one as well
    };
    // Width is 16 per character of the longest line plus one column for the cursor: (7 + 1) * 16 =
    // 128, 7 * 16 = 112, (3 + 1) * 16 = 64, (5 + 1) * 16 = 96. Left is 304 - width / 2, centring
    // the box on x, and each line adds 16 to the height.
    for (const Case& c : cases) {
        cPopupMenu menu(c.lines, 304, 200, c.cursorColumn);
        EXPECT_EQ(menu.Width(), c.width);
        EXPECT_EQ(menu.Left(), c.left);
        EXPECT_EQ(menu.Height(), 16 * static_cast<int>(c.lines.size()));
    }
    // FromWords takes count words starting at index 10 from the system data and puts a space
    // before each. The plain menu without a cursor column gets no prefix.
    cPopupMenu words = cPopupMenu::FromWords(runtime->System(), 10, 2, 304, 200);
    EXPECT_EQ(words.Text(), " " + runtime->pSystemData->Word(10) + "\n " + runtime->pSystemData->Word(11));
    cPopupMenu plain({"a", "b"}, 320, 272, false);
    EXPECT_EQ(plain.Text(), "a\nb");
}

TEST(PlayPopupMenu, CursorWrapsAndButtonsReport) {
    cTestRuntime runtime;
    cPopupMenu menu({"a", "b", "c"}, 320, 272);
    menu.SetCursor(1);
    // Moves report kNone; the cursor wraps from 0 up to 2 and from 2 down to 0. Button bit 1
    // decides and bit 2 cancels.
    EXPECT_EQ(menu.Step(*runtime, Input(DIR_UP)), cPopupMenu::kNone);
    EXPECT_EQ(menu.Cursor(), 0);
    menu.Step(*runtime, Input(DIR_UP));
    EXPECT_EQ(menu.Cursor(), 2);
    menu.Step(*runtime, Input(DIR_DOWN));
    EXPECT_EQ(menu.Cursor(), 0);
    EXPECT_EQ(menu.Step(*runtime, Input(0, 1)), cPopupMenu::kDecide);
    EXPECT_EQ(menu.Step(*runtime, Input(0, 2)), cPopupMenu::kCancel);
    menu.m_bCancelAllowed = false;  // the continue menu
    // With cancel disallowed, the cancel button reports nothing.
    EXPECT_EQ(menu.Step(*runtime, Input(0, 2)), cPopupMenu::kNone);
    // An out-of-range cursor of 9 is clamped to the last row, 2.
    menu.SetCursor(9);
    EXPECT_EQ(menu.Cursor(), 2);
}

TEST(PlaySaveList, CursorScrollsTenRowsAndWraps) {
    cTestRuntime runtime;
    cSaveList list;
    // Ten rows are visible. Cursor 2 leaves top at 0, cursor 15 scrolls so that it is the last
    // visible row (top 15 - 9 = 6), and moving back to 3 makes it the top row.
    list.SetCursor(2);
    EXPECT_EQ(list.Top(), 0);
    list.SetCursor(15);
    EXPECT_EQ(list.Top(), 6);
    list.SetCursor(3);
    EXPECT_EQ(list.Top(), 3);
    list.SetCursor(0);
    // Up from 0 wraps to the last row, 98, with top 98 - 9 = 89.
    EXPECT_EQ(list.Step(*runtime, Input(DIR_UP)), cSaveList::kNone);
    EXPECT_EQ(list.Cursor(), 98);
    EXPECT_EQ(list.Top(), 89);
    list.Step(*runtime, Input(DIR_DOWN));
    EXPECT_EQ(list.Cursor(), 0);
    EXPECT_EQ(list.Top(), 0);
    EXPECT_EQ(list.Step(*runtime, Input(0, 1)), cSaveList::kDecide);
    EXPECT_EQ(list.Step(*runtime, Input(0, 2)), cSaveList::kCancel);
    // A slot is unused until MarkSaved stores a time for it. ListText pads month, day and minute
    // to two digits.
    EXPECT_FALSE(list.IsUsed(0));
    cSaveTime t;
    t.wYear = 2024;
    t.wMonth = 5;
    t.wDay = 1;
    t.wHour = 13;
    t.wMinute = 7;
    list.MarkSaved(4, t);
    EXPECT_TRUE(list.IsUsed(4));
    EXPECT_EQ(list.Slot(4).time.ListText(), "2024/05/01 13:07");
}

}  // namespace
