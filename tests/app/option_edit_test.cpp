/*
 * Checks option editing: Begin opens an edit only for entries with a numeric value, Step moves
 * that value up or down with wrap-around and reports whether it moved, and Cancel restores the
 * value from Begin. Cancel reports false after Keep or when the value is already back where it
 * started. OptionValueText renders each entry.
 */
#include <gtest/gtest.h>

#include "app/scenes/option_edit.h"
#include "data/user/option_data.h"
#include "text/sjis_text.h"

TEST(OptionEdit, EachValueWrapsBetweenZeroAndItsMaximum) {
    struct Case {
        int entry;
        int max;
    } cases[] = {{OPTION_COLOR_SET, 23}, {OPTION_MUSIC, 1}, {OPTION_VOLUME, 10}, {OPTION_RANK_MODE, 3}};
    for (const Case& c : cases) {
        cOptionData o;
        // Each value starts at its maximum, so one step up wraps to 0, one down wraps back to the
        // maximum, and a second gives maximum - 1. A step with neither direction reports false.
        SetOptionValue(o, c.entry, c.max);
        cOptionEdit edit;
        ASSERT_TRUE(edit.Begin(o, c.entry));
        EXPECT_TRUE(edit.Step(o, true, false));
        EXPECT_EQ(OptionValue(o, c.entry), 0) << c.entry;
        EXPECT_TRUE(edit.Step(o, false, true));
        EXPECT_EQ(OptionValue(o, c.entry), c.max) << c.entry;
        EXPECT_TRUE(edit.Step(o, false, true));
        EXPECT_EQ(OptionValue(o, c.entry), c.max - 1) << c.entry;
        EXPECT_FALSE(edit.Step(o, false, false));
    }
    cOptionData o;
    cOptionEdit edit;
    // The rank name and back entries have no numeric value, so Begin refuses them and no edit
    // stays open.
    EXPECT_FALSE(edit.Begin(o, OPTION_RANK_NAME));
    EXPECT_FALSE(edit.Begin(o, OPTION_BACK));
    EXPECT_FALSE(edit.Editing());
}

TEST(OptionEdit, CancelPutsBackTheValueShownBeforeTheEdit) {
    cOptionData o;
    o.m_nSeVolume = 7;
    cOptionEdit edit;
    ASSERT_TRUE(edit.Begin(o, OPTION_VOLUME));
    for (int i = 0; i < 5; ++i) edit.Step(o, true, false);
    EXPECT_EQ(o.m_nSeVolume, 1) << "7 up five times wraps over 10 to 1";
    EXPECT_TRUE(edit.Cancel(o));
    EXPECT_EQ(o.m_nSeVolume, 7);
    EXPECT_FALSE(edit.Editing());

    ASSERT_TRUE(edit.Begin(o, OPTION_VOLUME));
    edit.Step(o, false, true);
    edit.Keep();
    EXPECT_EQ(o.m_nSeVolume, 6);
    EXPECT_FALSE(edit.Cancel(o)) << "nothing to cancel after the value was kept";
    EXPECT_EQ(o.m_nSeVolume, 6);

    // Music's maximum is 1, so two steps up bring it back to the value it had at Begin.
    ASSERT_TRUE(edit.Begin(o, OPTION_MUSIC));
    edit.Step(o, true, false);
    edit.Step(o, true, false);
    EXPECT_FALSE(edit.Cancel(o)) << "stepped round to the old value: nothing changes";
}

TEST(OptionEdit, ValueTexts) {
    cOptionData o;
    o.m_bMusic = 0;
    o.m_nRankMode = 2;
    o.m_nColorSet = 12;
    o.m_strRankName = "abc";
    EXPECT_EQ(OptionValueText(o, OPTION_MUSIC), "OFF");
    // The expected text is converted to Shift-JIS so that it compares byte for byte.
    EXPECT_EQ(OptionValueText(o, OPTION_RANK_MODE), Utf8ToSjis("自動登録（登録名入力）"));
    EXPECT_EQ(OptionValueText(o, OPTION_COLOR_SET), "12");
    EXPECT_EQ(OptionValueText(o, OPTION_RANK_NAME), "abc");
    EXPECT_EQ(OptionValueText(o, OPTION_BACK), "");
    o.m_bMusic = 1;
    EXPECT_EQ(OptionValueText(o, OPTION_MUSIC), "ON");
}
