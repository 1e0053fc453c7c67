// The system settings: layout per version, tail, defaults and fix-ups.
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/system_data.h"
#include "round_trip.h"
#include "text/sjis_text.h"

namespace {

// Layout(version) gives the field and text lists written for that version. Comparing 220 with 221
// and 260 with 259 checks both edges of the range that carries the extra value: moving either
// bound makes one of the two size comparisons fail.
TEST(SystemData, RoundTripsAndHasItsFieldCount) {
    for (uint32_t seed = 1; seed <= 30; ++seed) ExpectRoundTrip<cRecordFile<cSystemData>>(seed);
    cSystemData s;
    EXPECT_EQ(s.Layout(576).fields.size(), 36u);  // the colour's three bytes count one by one
    EXPECT_EQ(s.Layout(576).texts.size(), 1u);
    // Versions 221 to 259 carry one more value after the scroll-flight setting.
    EXPECT_EQ(s.Layout(221).fields.size(), s.Layout(220).fields.size() + 1);
    EXPECT_EQ(s.Layout(259).fields.size(), s.Layout(260).fields.size() + 1);
}

TEST(SystemData, NewSettingsCarryTheDefaults) {
    cSystemData s;
    ASSERT_EQ(s.m_TitleMenu.size(), 7u);
    // Default texts are compared after Utf8ToSjis, since the record holds them in Shift JIS.
    EXPECT_EQ(s.m_TitleMenu[0].m_strText, Utf8ToSjis("はじめから"));
    EXPECT_EQ(s.m_TitleMenu[6].m_strText, Utf8ToSjis("しゅうりょう"));
    ASSERT_EQ(s.m_MapMenu.size(), 4u);
    EXPECT_EQ(s.m_MapMenu[3].m_strText, Utf8ToSjis("タイトルへ"));
    ASSERT_EQ(s.m_Words.size(), 28u);
    EXPECT_EQ(s.Word(16), Utf8ToSjis("保存先が不明です！一度は「セーブ」して下さい！"));
    EXPECT_EQ(s.Word(27), Utf8ToSjis("F3キーでランキングへ登録"));
    // There are 28 words, indices 0 to 27, so index 28 is one past the end and Word returns an
    // empty string for it instead of failing.
    EXPECT_EQ(s.Word(28), "");
    EXPECT_EQ(s.m_SoundFiles.size(), 17u);
    ASSERT_EQ(s.m_IniKeys.size(), 9u);
    EXPECT_EQ(s.m_IniKeys[0].m_strKey, "Direct3D");
    EXPECT_EQ(s.m_IniKeys[0].m_nDefault, 2);
    EXPECT_EQ(s.m_IniKeys[8].m_strKey, "FreeStage");
    EXPECT_EQ(s.m_IniKeys[8].m_nKind, 1);
    EXPECT_EQ(s.m_nChallengeCount, 40);
    EXPECT_EQ(s.m_bChallengeAllOpen, 1);
    EXPECT_EQ(s.m_bStoryCarryLives, 1);
    EXPECT_EQ(s.m_bMapShowLives, 1);
}

// Written at version 203 and read back, fields that 203 already wrote keep their values, while
// fields added later come back as the defaults of the loading record, whatever was set before
// saving. Here the extra-life pair survives, scroll flight and thunder-no-gap go from 1 to 0, the
// second HUD entry's show-number goes from 0 to 1, and 25 forget flags of 1 come back as 25 zeros.
TEST(SystemData, OlderFileKeepsDefaultsOfLaterFields) {
    cSystemData written;
    written.m_nExtraLifeScore = 5000;
    written.m_bExtraLife = 1;
    written.m_bThunderNoGap = 1;
    written.m_bScrollFlight = 1;
    written.m_Hud[1].m_bShowNumber = 0;
    written.m_ForgetFlags.assign(25, 1);
    written.m_strTitle = "t";
    std::vector<uint8_t> bytes;
    {
        // The scoped version object lives only inside these braces, so the load below runs after
        // it is gone.
        cScopedSaveVersion old(203);
        cRecordFile<cSystemData> file;
        file.record = written;
        bytes = ContentBytes(file);
    }
    cRecordFile<cSystemData> back;
    std::string error;
    ASSERT_TRUE(LoadContentBytes(bytes, back, true, &error)) << error;
    const cSystemData& s = back.record;
    EXPECT_EQ(s.m_nExtraLifeScore, 5000);
    EXPECT_EQ(s.m_bExtraLife, 1);  // from 185 on
    EXPECT_EQ(s.m_bScrollFlight, 0);
    EXPECT_EQ(s.m_bThunderNoGap, 0);
    EXPECT_EQ(s.m_Hud[1].m_bShowNumber, 1);  // before 204: show number on
    EXPECT_EQ(s.m_ForgetFlags, std::vector<uint8_t>(25, 0));
    EXPECT_EQ(s.m_strTitle, "t");
}

// Version 230 lies inside 221 to 259, so the file holds the extra value after scroll flight.
// Scroll flight, just before it, comes back as 1, but the m_bKeepDeadUntilAnimEnd that was set
// comes back as 0: the reader steps over the value without storing it.
TEST(SystemData, ValueOfVersions221To259IsDropped) {
    cSystemData written;
    written.m_bScrollFlight = 1;
    written.m_bKeepDeadUntilAnimEnd = 1;
    std::vector<uint8_t> bytes;
    {
        cScopedSaveVersion old(230);
        cRecordFile<cSystemData> file;
        file.record = written;
        bytes = ContentBytes(file);
    }
    cRecordFile<cSystemData> back;
    ASSERT_TRUE(LoadContentBytes(bytes, back));
    EXPECT_EQ(back.record.m_bScrollFlight, 1);
    EXPECT_EQ(back.record.m_bKeepDeadUntilAnimEnd, 0);
}

// The third argument picks the form. With false the lists keep their stored lengths; with true
// they are padded to the lengths the game needs. Padding keeps stored entries (title entry 1 stays
// "mine") and fills the rest with defaults, so 3 words become 28, 2 title entries 7, no lives 4, 1
// play mode 4 and 2 genres 5. The genre count stays 2, so padded genres are not counted.
TEST(SystemData, ShortListsAreFilledUpForTheGame) {
    cRecordFile<cSystemData> file;
    file.record.m_Words.resize(3);
    file.record.m_TitleMenu.resize(2);
    file.record.m_TitleMenu[1].m_strText = "mine";
    file.record.m_PlayModes.resize(1);
    file.record.m_PlayModes[0].m_Genres = {1, 1};
    file.record.m_Lives.clear();
    std::vector<uint8_t> bytes = ContentBytes(file);

    cRecordFile<cSystemData> stored, runtime;
    ASSERT_TRUE(LoadContentBytes(bytes, stored, false));
    EXPECT_EQ(stored.record.m_Words.size(), 3u);
    ASSERT_TRUE(LoadContentBytes(bytes, runtime, true));
    const cSystemData& s = runtime.record;
    EXPECT_EQ(s.m_Words.size(), 28u);
    EXPECT_EQ(s.Word(20), Utf8ToSjis("つづける"));
    ASSERT_EQ(s.m_TitleMenu.size(), 7u);
    EXPECT_EQ(s.m_TitleMenu[1].m_strText, "mine");
    EXPECT_EQ(s.m_TitleMenu[2].m_strText, Utf8ToSjis("チャレンジ"));
    EXPECT_EQ(s.m_Lives.size(), 4u);
    ASSERT_EQ(s.m_PlayModes.size(), 4u);
    EXPECT_EQ(s.m_PlayModes[0].m_Genres.size(), 5u);
    EXPECT_EQ(s.RankingGenreCount(PLAY_STORY), 2);
}

// Each case stores a value and loads it both ways. The stored form keeps it untouched; the played
// form brings it into 0..999. For example, 1000 and 0x7FFFFFFF both become 999, -5 becomes 0, and
// the edges 0 and 999 stay as they are.
TEST(SystemData, AChallengeCountNoEditorWritesIsBroughtInRange) {
    struct Case {
        int32_t stored, played;
    } cases[] = {{40, 40}, {0, 0}, {999, 999}, {1000, 999}, {0x7FFFFFFF, 999}, {-5, 0}};
    for (const Case& c : cases) {
        cRecordFile<cSystemData> file;
        file.record.m_nChallengeCount = c.stored;
        std::vector<uint8_t> bytes = ContentBytes(file);
        cRecordFile<cSystemData> stored, played;
        ASSERT_TRUE(LoadContentBytes(bytes, stored, false));
        ASSERT_TRUE(LoadContentBytes(bytes, played, true));
        EXPECT_EQ(stored.record.m_nChallengeCount, c.stored);  // tools see the file as it is
        EXPECT_EQ(played.record.m_nChallengeCount, c.played) << c.stored;
    }
}

// The count is the number of set genres in a mode whose ranking is on. Mode 1 has {1,0,1,1,0}, so
// 3; mode 2 has ranking off, so 0 whatever its genres; 7 and -1 lie outside the modes and give 0.
TEST(SystemData, RankingGenreCount) {
    cSystemData s;
    s.m_PlayModes[1].m_Genres = {1, 0, 1, 1, 0};
    s.m_PlayModes[2].m_bRanking = 0;
    EXPECT_EQ(s.RankingGenreCount(PLAY_CHALLENGE), 3);
    EXPECT_EQ(s.RankingGenreCount(PLAY_FREE), 0);
    EXPECT_EQ(s.RankingGenreCount(7), 0);
    EXPECT_EQ(s.RankingGenreCount(-1), 0);
}

}  // namespace
