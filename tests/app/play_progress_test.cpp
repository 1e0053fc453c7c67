// Story saves with the lives rules of a load, the challenge progress file,
// damaged files, and the limits the project puts on the play record.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/play/play_start.h"
#include "app/widgets/save_list.h"
#include "play_fixture.h"

namespace {

// Returns the file's bytes, or an empty string when it cannot be opened.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PlayProgress : public cPlayFixture {};

TEST_F(PlayProgress, StorySaveAndLoadFollowTheLivesRules) {
    struct Case {
        int unlimited;
        int32_t savedAtStart;
        int32_t savedLives;
        int32_t atStart;
        int32_t lives;
    } cases[] = {
        {0, 4, 3, 4, 3},
        {1, 4, 3, UNLIMITED_LIVES, UNLIMITED_LIVES},
        // Saved under unlimited lives, loaded where the story gives 5.
        {0, UNLIMITED_LIVES, UNLIMITED_LIVES, UNLIMITED_LIVES, 5},
    };
    // Slot 2 is written as Story03.dat. The rules: limited lives load as saved, and
    // unlimited-at-load makes both values UNLIMITED_LIVES. An unlimited save loaded under limited
    // lives takes the story's 5 for the current lives and keeps the stored start value.
    for (const Case& c : cases) {
        // The save is always made under limited lives; only the load uses the case's setting.
        Sys().m_UnlimitedLives[0] = 0;
        StartStoryFromBeginning(Rt());
        Play().m_nLivesAtStart = c.savedAtStart;
        Play().m_nLives = c.savedLives;
        Play().SetVariable(3, 33);
        ASSERT_TRUE(SaveStory(Rt(), 2));
        EXPECT_EQ(Play().m_nSaveSlot, 2);
        EXPECT_TRUE(std::filesystem::exists("user_data/story/Story03.dat"));

        Sys().m_UnlimitedLives[0] = c.unlimited;
        StartStoryFromBeginning(Rt());
        ASSERT_EQ(LoadStory(Rt(), 2), eUserFileLoad::Loaded);
        EXPECT_EQ(Play().m_nLivesAtStart, c.atStart);
        EXPECT_EQ(Play().m_nLives, c.lives);
        EXPECT_EQ(Play().Variable(3), 33);
        EXPECT_EQ(Play().m_nSaveSlot, 2);
    }
}

TEST_F(PlayProgress, ADamagedSaveShowsEmptyAndStaysAsItWas) {
    StartStoryFromBeginning(Rt());
    ASSERT_TRUE(SaveStory(Rt(), 0));
    std::string good = ReadAll("user_data/story/Story01.dat");
    // Slot 1 gets the first half of a good save and slot 2 a short hand-made file; both must read
    // as damaged.
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    WriteFile("user_data/story/Story02.dat", cut);
    WriteFile("user_data/story/Story03.dat", {0x40, 0x02, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});

    cSaveList list;
    list.Refresh();
    // Refresh shows damaged slots as unused, like the missing slot 3.
    EXPECT_TRUE(list.IsUsed(0));
    EXPECT_FALSE(list.IsUsed(1));
    EXPECT_FALSE(list.IsUsed(2));
    EXPECT_FALSE(list.IsUsed(3));

    // Stage 77 is set so that a failed load can be seen to leave the record untouched.
    Play().m_nStage = 77;
    for (int slot : {1, 2}) {
        EXPECT_EQ(LoadStory(Rt(), slot), eUserFileLoad::Damaged);
        // The game goes on with what it had; nothing is written.
        EXPECT_EQ(Play().m_nStage, 77);
    }
    EXPECT_EQ(ReadAll("user_data/story/Story02.dat"), std::string(cut.begin(), cut.end()));
    // A missing slot is reported as Missing and is not created by the load.
    EXPECT_EQ(LoadStory(Rt(), 3), eUserFileLoad::Missing);
    EXPECT_FALSE(std::filesystem::exists("user_data/story/Story04.dat"));

    // Saving into the damaged slot is the player's choice: then it is replaced.
    ASSERT_TRUE(SaveStory(Rt(), 1));
    // The list learns of the save only through MarkSaved; IsUsed reflects that.
    list.MarkSaved(1, Play().m_SaveTime);
    EXPECT_TRUE(list.IsUsed(1));
    EXPECT_EQ(LoadStory(Rt(), 1), eUserFileLoad::Loaded);
}

TEST_F(PlayProgress, ChallengeProgressIsCreatedOnlyWhenMissing) {
    const char* path = "user_data/challenge/Challenge.dat";
    // A missing challenge file is created and still reported as Missing, with one row per
    // configured challenge (3).
    EXPECT_EQ(LoadChallengeProgress(Rt()), eUserFileLoad::Missing);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Play().m_vecChallenge.size(), 3u);

    Play().m_nChallengeOpen = 2;
    Play().m_nLives = UNLIMITED_LIVES;
    ASSERT_TRUE(SaveChallengeProgress(Rt()));
    Play().m_nChallengeOpen = 1;
    EXPECT_EQ(LoadChallengeProgress(Rt()), eUserFileLoad::Loaded);
    EXPECT_EQ(Play().m_nChallengeOpen, 2);
    EXPECT_EQ(Play().m_nLives, 4);  // the challenge setting replaces a stored 999999

    // A three-byte file is Damaged. The open count stays at 1 and the file is not rewritten.
    WriteFile(path, {0x40, 0x02, 0x00});
    EXPECT_EQ(LoadChallengeProgress(Rt()), eUserFileLoad::Damaged);
    EXPECT_EQ(Play().m_nChallengeOpen, 1);
    EXPECT_EQ(ReadAll(path), std::string("\x40\x02\x00", 3));
}

TEST_F(PlayProgress, LoadsAndSavesKeepTheCursorOnTheMap) {
    StartStoryFromBeginning(Rt());
    EXPECT_EQ(Play().m_nMapX, 4);
    EXPECT_EQ(Play().m_nMapY, 5);
    // Because x is out of range, saving resets the whole position to the map start (4, 5),
    // including the in-range y.
    Play().m_nMapX = 31;  // the map is 30 wide
    Play().m_nMapY = 2;
    ASSERT_TRUE(SaveStory(Rt(), 4));
    EXPECT_EQ(Play().m_nMapX, 4);
    EXPECT_EQ(Play().m_nMapY, 5);

    // A file from another map size, loaded here.
    cPlayData other;
    // y 25 is beyond the map's height of 20. The nine challenge rows are cut to the configured 3
    // on load.
    other.m_nMapX = 29;
    other.m_nMapY = 25;
    other.m_vecChallenge.resize(9);
    ASSERT_TRUE(SaveStorySlot(5, other));
    ASSERT_EQ(LoadStory(Rt(), 5), eUserFileLoad::Loaded);
    EXPECT_EQ(Play().m_nMapX, 4);
    EXPECT_EQ(Play().m_nMapY, 5);
    EXPECT_EQ(Play().m_vecChallenge.size(), 3u);
}

TEST_F(PlayProgress, BestScoresAndTheirSum) {
    StartStoryFromBeginning(Rt());
    struct Step {
        const char* key;
        int32_t score;
        int32_t best;
        int32_t sum;
    } steps[] = {
        {"data\\stg4\\a.", 100, 100, 100},
        {"data\\stg4\\b.", 50, 50, 150},
        {"data\\stg4\\a.", 80, 100, 150},   // lower: nothing changes
        {"data\\stg4\\a.", 100, 100, 150},  // equal: nothing changes
        {"data\\stg4\\a.", 130, 130, 180},
        {"data\\stg4\\A.", 10, 10, 190},    // keys compare exactly
    };
    // RecordBestScore keeps each key's highest score, and the sum adds every key's best: 100, 150,
    // 150, 150, 130 + 50 = 180, then 180 + 10 = 190.
    for (const Step& s : steps) {
        Play().RecordBestScore(s.key, s.score);
        EXPECT_EQ(BestScoreOf(Rt(), s.key), s.best) << s.key << " " << s.score;
        EXPECT_EQ(BestScoreSum(Rt()), s.sum) << s.key << " " << s.score;
    }
    // A key never recorded has a best of 0.
    EXPECT_EQ(BestScoreOf(Rt(), "data\\stg4\\none."), 0);
}

TEST_F(PlayProgress, ChallengeRowsOffered) {
    Sys().m_nChallengeCount = 3;
    Play().m_nChallengeOpen = 2;
    Sys().m_bChallengeAllOpen = 1;
    // With all rows open the full count is offered. Otherwise the open count is offered, capped at
    // the challenge count (50 gives 3).
    EXPECT_EQ(ChallengeRowsOffered(Rt()), 3);
    Sys().m_bChallengeAllOpen = 0;
    EXPECT_EQ(ChallengeRowsOffered(Rt()), 2);
    Play().m_nChallengeOpen = 50;
    EXPECT_EQ(ChallengeRowsOffered(Rt()), 3);
}

}  // namespace
