// The play record: its byte layout, the conversions of older saves, the
// limits applied on load and save, and the operations the game flow uses.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/user/play_data.h"
#include "data/user/user_files.h"
#include "user_test_support.h"

namespace {

using usertest::cFakeEmbeddedClasses;
using usertest::cFakeStatus;

// The 28 integers in file order with the first version that wrote each.
struct cFieldSince {
    const char* name;
    uint32_t from;
};
// A from value of 0 marks a field that every version wrote. PlayFile skips a field when the
// version is below its from value, so the field count word follows the version.
const cFieldSince kFields[] = {
    {"carryStored", 0}, {"mapX", 0},       {"mapY", 0},          {"entryRef", 0},       {"roundClears", 0},
    {"stage", 0},       {"subStage", 0},   {"livesAtStart", 0},  {"lives", 0},          {"stageScore", 0},
    {"totalScore", 0},  {"bestSum", 0},    {"timeSum", 0},       {"clearTimeSum", 0},   {"hpSum", 182},
    {"spSum", 182},     {"multiPart", 0},  {"bgm", 0},           {"bgmLoop", 166},      {"facing", 194},
    {"continueRet", 190}, {"prevX", 191},  {"prevY", 191},       {"challengeOpen", 0},  {"saveSlot", 0},
    {"autoSave", 169},  {"rankOverlay", 0}, {"rankGenre", 0},
};

// A play record file of `version` as that version's writer laid it out.
// Fields not in `values` are written as their position number (1-based), so
// every field of the file is told apart.
std::vector<uint8_t> PlayFile(uint32_t version, std::map<std::string, int32_t> values = {},
                              int carriedEntries = 1) {
    // Layout in order: version word, field count and the present integers, two texts, the eight
    // save-time words, the stored-flag list from version 501 on, the carry entries, one best
    // score, two challenge rows, 1000 flags and 256 variables. Lists carry their count first.
    cBytes b;
    b.U32(version);
    std::vector<int32_t> present;
    int position = 0;
    for (const cFieldSince& f : kFields) {
        ++position;
        if (version < f.from) continue;
        auto it = values.find(f.name);
        present.push_back(it != values.end() ? it->second : position);
    }
    b.U32(static_cast<uint32_t>(present.size()));
    for (int32_t v : present) b.I32(v);
    b.U32(2).Text("data\\stg4\\cave.").Text("abc");
    // Save time: 2024/05/03 (Friday) 13:07:30.
    for (uint16_t w : {2024, 5, 5, 3, 13, 7, 30, 0}) b.U16(w);
    if (version >= 501) {
        // k % 2 alternates 0 and 1, so stored flag 1 is 1 and stored flag 2 is 0, the values the
        // tests read back.
        b.U32(25);
        for (int k = 0; k < 25; ++k) b.I32(k % 2);
    }
    b.U32(static_cast<uint32_t>(carriedEntries));
    for (int e = 0; e < carriedEntries; ++e) {
        // Of the five integers, the third and fifth are read as m_nTime 120 and m_nBgm 7.
        b.U32(5).I32(40).I32(9).I32(120).I32(3).I32(7).U32(0);
        // The fake status: i32, i16, u8, one text, a list of one flow.
        b.U32(3).I32(250).U16(12).U8(2).U32(1).Text("hero").U32(1).U32(1).I32(77).U32(0);
    }
    b.U32(1).U32(1).I32(5000).U32(1).Text("data\\stg4\\cave.");
    // There are two challenge rows; the first row's second integer, 300, is read as its best
    // score.
    b.U32(2).U32(2).I32(1).I32(300).U32(0).U32(2).I32(0).I32(0).U32(0);
    b.U32(1000);
    // Only flag 0 (1) and flag 999 (42) are non-zero. Each variable holds its index except the
    // last, which is -5, so the first and last of each array are both checked.
    for (int i = 0; i < 1000; ++i) b.I32(i == 0 ? 1 : (i == 999 ? 42 : 0));
    b.U32(256);
    for (int i = 0; i < 256; ++i) b.I32(i == 255 ? -5 : i);
    return b.b;
}

// The record is taken by value, so a test can load into one that already holds other values. Every
// load must succeed and consume all bytes, so a layout that reads too little or too much fails
// here.
cPlayData LoadFrom(const std::vector<uint8_t>& bytes, cPlayData record = cPlayData()) {
    cDataReader reader = ReaderOver(bytes);
    record.Load(reader);
    EXPECT_FALSE(reader.Failed()) << reader.Error();
    EXPECT_EQ(reader.Remaining(), 0u);
    return record;
}

// Takes a non-const record because saving can change it: the limits are applied on save, as the
// limits test shows.
std::vector<uint8_t> SaveBytes(cPlayData& record) {
    cDataWriter writer(true);
    record.Save(writer);
    return writer.Bytes();
}

// Each field holds its position, so a member read from the wrong slot shows a neighbour's number.
// Position 4, the entry reference, is the one field not loaded into a member.
TEST(UserPlayData, Version576LayoutLoadsEveryMemberInItsPlace) {
    cFakeEmbeddedClasses fakes;
    cPlayData p = LoadFrom(PlayFile(576));
    EXPECT_EQ(p.m_bCarryStored, 1);
    EXPECT_EQ(p.m_nMapX, 2);
    EXPECT_EQ(p.m_nMapY, 3);
    EXPECT_EQ(p.m_nRoundClears, 5);
    EXPECT_EQ(p.m_nStage, 6);
    EXPECT_EQ(p.m_nSubStage, 7);
    EXPECT_EQ(p.m_nLivesAtStart, 8);
    EXPECT_EQ(p.m_nLives, 9);
    EXPECT_EQ(p.m_nStageScore, 10);
    EXPECT_EQ(p.m_nTotalScore, 11);
    EXPECT_EQ(p.m_nBestScoreSum, 12);
    EXPECT_EQ(p.m_nTimeSum, 13);
    EXPECT_EQ(p.m_nClearTimeSum, 14);
    EXPECT_EQ(p.m_nHpSum, 15);
    EXPECT_EQ(p.m_nSpSum, 16);
    EXPECT_EQ(p.m_bMultiPart, 17);
    EXPECT_EQ(p.m_nBgm, 18);
    EXPECT_EQ(p.m_bBgmLoop, 19);
    EXPECT_EQ(p.m_nMapFacing, 20);
    EXPECT_EQ(p.m_bContinueReturn, 21);
    EXPECT_EQ(p.m_nPrevMapX, 22);
    EXPECT_EQ(p.m_nPrevMapY, 23);
    EXPECT_EQ(p.m_nChallengeOpen, 24);
    EXPECT_EQ(p.m_nSaveSlot, 25);
    EXPECT_EQ(p.m_bAutoSave, 26);
    EXPECT_EQ(p.m_bRankOverlay, 27);
    EXPECT_EQ(p.m_nRankGenre, 28);
    EXPECT_EQ(p.m_strStageKey, "data\\stg4\\cave.");
    EXPECT_EQ(p.m_strRankName, "abc");
    EXPECT_EQ(p.m_SaveTime.ListText(), "2024/05/03 13:07");
    ASSERT_EQ(p.m_vecStoredFlags.size(), 25u);
    EXPECT_EQ(p.m_vecStoredFlags[1], 1);
    EXPECT_EQ(p.m_vecStoredFlags[2], 0);
    ASSERT_EQ(p.m_vecCarry.size(), 1u);
    EXPECT_EQ(p.m_vecCarry[0].m_nTime, 120);
    EXPECT_EQ(p.m_vecCarry[0].m_nBgm, 7);
    const cFakeStatus* status = p.m_vecCarry[0].m_Status.As<cFakeStatus>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->m_nMaxHp, 250);
    EXPECT_EQ(status->m_nGraphic, 12);
    EXPECT_EQ(status->m_strName, "hero");
    ASSERT_EQ(status->m_vecFlows.size(), 1u);
    EXPECT_EQ(status->m_vecFlows[0].m_nValue, 77);
    EXPECT_EQ(p.BestScore("data\\stg4\\cave."), 5000);
    ASSERT_EQ(p.m_vecChallenge.size(), 2u);
    EXPECT_EQ(p.m_vecChallenge[0].m_nBestScore, 300);
    EXPECT_EQ(p.Flag(999), 42);
    EXPECT_EQ(p.Variable(255), -5);
    // The entry reference of the file means nothing now.
    EXPECT_EQ(p.m_nEnteredPoint, -1);
    EXPECT_EQ(p.m_nEnteredEntry, -1);
}

// The saved file has 0 where the large entry reference was and otherwise equals the source, and
// m_nEnteredPoint set during play does not reach it. Loading that output and saving again gives
// the same bytes.
TEST(UserPlayData, SavingWritesTheSameBytesExceptTheRunTimeReference) {
    cFakeEmbeddedClasses fakes;
    // A file whose fourth word holds a pointer of the program that wrote it.
    std::vector<uint8_t> file = PlayFile(576, {{"entryRef", static_cast<int32_t>(0x0812ABCD)}});
    cPlayData p = LoadFrom(file);
    p.m_nEnteredPoint = 3;  // set while playing; never reaches the file
    std::vector<uint8_t> saved = SaveBytes(p);
    std::vector<uint8_t> expected = PlayFile(576, {{"entryRef", 0}});
    EXPECT_EQ(saved, expected);
    // And a file written by us comes back byte for byte.
    cPlayData again = LoadFrom(saved);
    EXPECT_EQ(SaveBytes(again), saved);
}

// Each case loads a file of that version into a record whose members were set to other values.
// Present fields carry their position number (loop 19, autosave 26, HP 15, continue 21, previous x
// 22, facing 20). Absent ones take the defaults: loop 1, the others 0, and stored flag 2 is 1
// before version 501. For example, at 190 the continue field is present but the previous cell,
// added in 191, is 0.
TEST(UserPlayData, OlderSavesGetTheDefaultsOfTheMembersTheyLack) {
    cFakeEmbeddedClasses fakes;
    // A record that held other values before: conversions must not leave them.
    cPlayData before;
    before.m_bBgmLoop = 0;
    before.m_bAutoSave = 1;
    before.m_nHpSum = before.m_nSpSum = 9;
    before.m_bContinueReturn = 1;
    before.m_nPrevMapX = before.m_nPrevMapY = 5;
    before.m_nMapFacing = 2;
    before.m_vecStoredFlags.assign(25, 0);

    struct Case {
        uint32_t version;
        int32_t loop, autoSave, hpSum, continueRet, prevX, facing, storedFlag2;
    } cases[] = {
        // loop 166, autosave 169, HP/SP 182, continue 190, previous cell 191,
        // facing 194, stored flags 501.
        {165, 1, 0, 0, 0, 0, 0, 1},
        {168, 19, 0, 0, 0, 0, 0, 1},
        {181, 19, 26, 0, 0, 0, 0, 1},
        {189, 19, 26, 15, 0, 0, 0, 1},
        {190, 19, 26, 15, 21, 0, 0, 1},
        {193, 19, 26, 15, 21, 22, 0, 1},
        {500, 19, 26, 15, 21, 22, 20, 1},
        {501, 19, 26, 15, 21, 22, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        cPlayData p = LoadFrom(PlayFile(c.version), before);
        EXPECT_EQ(p.m_bBgmLoop, c.loop);
        EXPECT_EQ(p.m_bAutoSave, c.autoSave);
        EXPECT_EQ(p.m_nHpSum, c.hpSum);
        // SP and the previous y follow HP and the previous x in the file, so their positions are
        // one higher; when absent they default to 0 as well.
        EXPECT_EQ(p.m_nSpSum, c.hpSum ? c.hpSum + 1 : 0);
        EXPECT_EQ(p.m_bContinueReturn, c.continueRet);
        EXPECT_EQ(p.m_nPrevMapX, c.prevX);
        EXPECT_EQ(p.m_nPrevMapY, c.prevX ? c.prevX + 1 : 0);
        EXPECT_EQ(p.m_nMapFacing, c.facing);
        ASSERT_EQ(p.m_vecStoredFlags.size(), 25u);
        EXPECT_EQ(p.m_vecStoredFlags[2], c.storedFlag2);
        // Fields that every version wrote stay where they were.
        EXPECT_EQ(p.m_nRoundClears, 5);
        EXPECT_EQ(p.m_nRankGenre, 28);
        // Saved again, it is a version-576 file with every field.
        std::vector<uint8_t> saved = SaveBytes(p);
        cPlayData reread = LoadFrom(saved);
        EXPECT_EQ(reread.m_bBgmLoop, c.loop);
        EXPECT_EQ(reread.m_nMapFacing, c.facing);
        // The low two bytes of the version word give 576, and byte 4, the low byte of the field
        // count, is 28 however few fields the source version had.
        EXPECT_EQ(saved[0] | (saved[1] << 8), 576);
        EXPECT_EQ(saved[4], 28);
    }
}

// The limits describe a 20 by 15 map, a fallback cell of 9,7 and 40 challenge rows, in the order
// NewGame also reads them. x 20 lies outside 0..19, so the whole cell becomes 9,7 even though y 3
// was inside, and the two stored challenge rows are padded to 40 with row 0 kept.
TEST(UserPlayData, LimitsKeepTheCursorOnTheMapAndTheChallengeListAtItsLength) {
    cFakeEmbeddedClasses fakes;
    cPlayData p;
    p.m_Limits = cPlayDataLimits{true, 20, 15, 9, 7, 40};
    cPlayData loaded = LoadFrom(PlayFile(576, {{"mapX", 20}, {"mapY", 3}}), p);
    EXPECT_EQ(loaded.m_nMapX, 9);
    EXPECT_EQ(loaded.m_nMapY, 7);
    EXPECT_EQ(loaded.m_vecChallenge.size(), 40u);
    EXPECT_EQ(loaded.m_vecChallenge[0].m_nBestScore, 300);

    loaded.m_nMapX = 19;
    loaded.m_nMapY = -1;
    loaded.m_vecChallenge.resize(3);
    // Saving applies the limits to the record itself. x 19 with y -1 is off the map, so the cell
    // resets, and the shortened list grows back to 40.
    SaveBytes(loaded);
    EXPECT_EQ(loaded.m_nMapX, 9);
    EXPECT_EQ(loaded.m_vecChallenge.size(), 40u);

    // A cell inside the map stays.
    cPlayData inside = LoadFrom(PlayFile(576, {{"mapX", 19}, {"mapY", 14}}), p);
    EXPECT_EQ(inside.m_nMapX, 19);
    EXPECT_EQ(inside.m_nMapY, 14);
}

// The key is the file name cut after its last dot, keeping the dot, and also cut from a final -1
// (with any digits after it) up to that dot, which marks the stage as multi-part. A -2 is not
// removed, and a name without a dot gives an empty key.
TEST(UserPlayData, StageKeyAndMultiPartFlag) {
    struct Case {
        const char* file;
        const char* key;
        bool multi;
    } cases[] = {
        {"data\\stg4\\cave-1.stg4_576", "data\\stg4\\cave.", true},
        {"data\\stg4\\cave.stg4_576", "data\\stg4\\cave.", false},
        // "-" followed by "1" anywhere counts, also in "-12".
        {"data\\stg4\\boss-12.stg4_576", "data\\stg4\\boss.", true},
        {"data\\stg4\\boss-2.stg4_576", "data\\stg4\\boss-2.", false},
        // The last "-1" decides.
        {"data\\stg4\\a-1b-1.stg4_001", "data\\stg4\\a-1b.", true},
        {"data\\stg4\\c01-1.stg4_576", "data\\stg4\\c01.", true},
        {"nodot", "", false},
    };
    for (const Case& c : cases) {
        // multi starts at the opposite of the expected value, so a call that never writes it fails
        // the check.
        bool multi = !c.multi;
        EXPECT_EQ(cPlayData::StageKeyOf(c.file, &multi), c.key) << c.file;
        EXPECT_EQ(multi, c.multi) << c.file;
        // The play record keeps both, whatever it held before.
        cPlayData p;
        // m_bMultiPart starts at 1, so the single-part cases prove that SetStagePath clears it.
        p.m_bMultiPart = 1;
        p.SetStagePath(c.file);
        EXPECT_EQ(p.m_strStageKey, c.key) << c.file;
        EXPECT_EQ(p.m_bMultiPart != 0, c.multi) << c.file;
    }
}

// The sum grows only by the amount a best score rises: 100 + 50 = 150, raising a. to 130 adds 30
// for 180, and the challenge row's 40 brings it to 220. Lower or equal scores, and row 5 of a
// two-row list, change nothing.
TEST(UserPlayData, BestScoresKeepTheHighestAndTheSum) {
    cPlayData p;
    p.RecordBestScore("a.", 100);
    p.RecordBestScore("b.", 50);
    EXPECT_EQ(p.m_nBestScoreSum, 150);
    p.RecordBestScore("a.", 80);  // lower: nothing
    p.RecordBestScore("a.", 100); // equal: nothing
    EXPECT_EQ(p.BestScore("a."), 100);
    EXPECT_EQ(p.m_nBestScoreSum, 150);
    p.RecordBestScore("a.", 130);
    EXPECT_EQ(p.BestScore("a."), 130);
    EXPECT_EQ(p.m_nBestScoreSum, 180);
    EXPECT_EQ(p.BestScore("c."), 0);
    EXPECT_EQ(p.m_vecBestScore.size(), 2u);

    // Challenge rows count into the same sum, by the same rule.
    p.m_vecChallenge.resize(2);
    p.RecordChallengeClear(1, 40);
    p.RecordChallengeClear(1, 30);  // lower: cleared still, nothing else
    p.RecordChallengeClear(5, 99);  // no such row
    EXPECT_EQ(p.m_vecChallenge[1].m_bCleared, 1);
    EXPECT_EQ(p.m_vecChallenge[1].m_nBestScore, 40);
    EXPECT_EQ(p.m_vecChallenge[0].m_bCleared, 0);
    EXPECT_EQ(p.m_nBestScoreSum, 220);
    p.RecordChallengeClear(0, INT32_MAX);  // past the counter's range: it wraps as stored sums do
    // The expected value is added in uint32 and converted back, so the test itself computes the
    // wrapped sum without signed overflow.
    EXPECT_EQ(p.m_nBestScoreSum, static_cast<int32_t>(uint32_t{220} + uint32_t{INT32_MAX}));
}

// With both arguments false only the score is restored. The second argument also restores
// variables, and the first restores variables, lives and score. play runs again before each
// restore, so every call starts from the same changed state.
TEST(UserPlayData, StageStartSnapshotRestoresWhatTheAttemptChanged) {
    cPlayData p;
    p.SetVariable(3, 10);
    p.m_nLives = 4;
    p.m_nTotalScore = 100;
    p.TakeStageStartSnapshot();
    auto play = [&] {
        p.SetVariable(3, 99);
        p.SetFlag(5, 1);
        p.m_nLives = 3;
        p.m_nTotalScore = 900;
    };
    play();
    p.RestoreStageStart(false, false);  // a miss, variables kept
    EXPECT_EQ(p.m_nTotalScore, 100);
    EXPECT_EQ(p.Variable(3), 99);
    EXPECT_EQ(p.m_nLives, 3);
    play();
    p.RestoreStageStart(false, true);  // a miss with the restore setting
    EXPECT_EQ(p.Variable(3), 10);
    EXPECT_EQ(p.m_nLives, 3);
    play();
    p.RestoreStageStart(true, false);  // retry or replay
    EXPECT_EQ(p.Variable(3), 10);
    EXPECT_EQ(p.m_nLives, 4);
    EXPECT_EQ(p.m_nTotalScore, 100);
    EXPECT_EQ(p.Flag(5), 1);  // flags are never restored
}

// NewGame(3, false) gives 3 lives at the start but 2 current lives. It clears the slot, the best
// scores and earlier flags, sets flag 0, takes the cell 4,6 and 10 challenge rows from the limits,
// and creates one carry entry whose status is a cFakeStatus.
TEST(UserPlayData, NewGameAndCarriedFlags) {
    cFakeEmbeddedClasses fakes;
    cPlayData p;
    p.m_Limits = cPlayDataLimits{true, 30, 20, 4, 6, 10};
    p.m_nSaveSlot = 5;
    p.SetFlag(7, 1);
    p.RecordBestScore("x.", 5);
    p.NewGame(3, false);
    EXPECT_EQ(p.m_nLivesAtStart, 3);
    EXPECT_EQ(p.m_nLives, 2);
    EXPECT_EQ(p.m_nSaveSlot, -1);
    EXPECT_EQ(p.m_nChallengeOpen, 1);
    EXPECT_EQ(p.m_strRankName, "aaa");
    EXPECT_EQ(p.m_nMapX, 4);
    EXPECT_EQ(p.m_nMapY, 6);
    EXPECT_EQ(p.Flag(0), 1);
    EXPECT_EQ(p.Flag(7), 0);
    EXPECT_EQ(p.m_nBestScoreSum, 0);
    EXPECT_TRUE(p.m_vecBestScore.empty());
    EXPECT_EQ(p.m_vecChallenge.size(), 10u);
    ASSERT_EQ(p.m_vecCarry.size(), 1u);
    EXPECT_NE(p.m_vecCarry[0].m_Status.As<cFakeStatus>(), nullptr);
    p.NewGame(3, true);
    EXPECT_EQ(p.m_nLives, UNLIMITED_LIVES);
    EXPECT_EQ(p.m_nLivesAtStart, UNLIMITED_LIVES);

    // The forget list has one byte per carried value. Only CARRY_HP is set, so only that stored
    // bit clears. Index 99 reads as not stored, and CarryEntry(2) grows the list to three entries.
    p.SetStored(CARRY_HP, true);
    p.SetStored(CARRY_LIVES, true);
    std::vector<uint8_t> forget(25, 0);
    forget[CARRY_HP] = 1;
    p.ForgetCarriedValues(forget);
    EXPECT_FALSE(p.IsStored(CARRY_HP));
    EXPECT_TRUE(p.IsStored(CARRY_LIVES));
    EXPECT_FALSE(p.IsStored(99));
    p.CarryEntry(2).m_nHp = 5;
    EXPECT_EQ(p.m_vecCarry.size(), 3u);
}

// Slot index 2 is saved as Story03.dat. A five-byte Story05.dat makes slot 4 list as damaged and
// not used, while slot 0, never written, is neither. Index 99 loads as Missing and cannot be
// saved.
TEST(UserPlayData, StorySlotsSaveListAndReload) {
    cFakeEmbeddedClasses fakes;
    usertest::cTempUserDir dir;
    cPlayData p;
    p.NewGame(3, false);
    p.m_nSaveSlot = 2;
    p.m_SaveTime = cSaveTime{2025, 1, 3, 2, 9, 5, 0, 0};
    p.SetFlag(12, 1);
    ASSERT_TRUE(SaveStorySlot(2, p));
    EXPECT_FALSE(usertest::ReadBytes(dir.Disk("story/Story03.dat")).empty());
    usertest::WriteBytes(dir.Disk("story/Story05.dat"), {0x40, 0x02, 0, 0, 99});

    auto slots = ListStorySaves();
    EXPECT_TRUE(slots[2].bUsed);
    EXPECT_EQ(slots[2].time.ListText(), "2025/01/02 09:05");
    EXPECT_FALSE(slots[0].bUsed);
    EXPECT_FALSE(slots[0].bDamaged);
    EXPECT_FALSE(slots[4].bUsed);
    EXPECT_TRUE(slots[4].bDamaged);

    cPlayData loaded;
    EXPECT_EQ(LoadStorySlot(2, loaded), eUserFileLoad::Loaded);
    EXPECT_EQ(loaded.Flag(12), 1);
    EXPECT_EQ(loaded.m_nSaveSlot, 2);
    EXPECT_EQ(LoadStorySlot(0, loaded), eUserFileLoad::Missing);
    EXPECT_EQ(LoadStorySlot(99, loaded), eUserFileLoad::Missing);
    EXPECT_FALSE(SaveStorySlot(99, p));
}

}  // namespace
