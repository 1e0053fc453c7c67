// A damaged file of the player loads as the defaults, with one line in the
// report log, and is never touched by the load: the player can still take it
// elsewhere, and nothing is written until the game saves on purpose.
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/user/user_files.h"
#include "user_test_support.h"

namespace {

using usertest::cFakeEmbeddedClasses;

// A good file of each kind, written by the game itself.
std::vector<uint8_t> GoodPlayFile() {
    cPlayData p;
    p.NewGame(3, false);
    p.m_nStage = 4;
    cRecordFile<cPlayData> f;
    f.record = p;
    std::string s = UserFileBytes(f);
    return std::vector<uint8_t>(s.begin(), s.end());
}

template <class T>
std::vector<uint8_t> GoodRecordFile() {
    cRecordFile<T> f;
    std::string s = UserFileBytes(f);
    return std::vector<uint8_t>(s.begin(), s.end());
}

struct cKind {
    const char* name;
    const char* file;                    // under user_data
    std::vector<uint8_t> good;
    std::function<eUserFileLoad()> load;  // loads into a record that held other values
    std::function<bool()> isDefault;      // that record now holds the defaults
};

struct cDamage {
    const char* what;
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> apply;
};

TEST(UserDamagedFiles, LoadAsDefaultsWithOneLogLineAndStayUntouched) {
    cFakeEmbeddedClasses fakes;
    usertest::cTempUserDir dir;
    cPlayData play;
    cOptionData options;
    cRankingData ranking;
    std::vector<cKind> kinds = {
        {"story slot", "story/Story01.dat", GoodPlayFile(),
         [&] {
             play.m_nStage = 77;
             return LoadStorySlot(0, play);
         },
         [&] { return play.m_nStage == 0 && play.m_nSaveSlot == -1 && play.Flag(0) == 1; }},
        {"challenge progress", "challenge/Challenge.dat", GoodPlayFile(),
         [&] {
             play.m_nStage = 77;
             return LoadChallengeProgress(play);
         },
         [&] { return play.m_nStage == 0; }},
        {"options", "Option.dat", GoodRecordFile<cOptionData>(),
         [&] {
             options.m_nSeVolume = 2;
             return LoadOptions(options);
         },
         [&] { return options.m_nSeVolume == 7 && options.m_strRankName == "aaa"; }},
        {"ranking", "story/cave.rkg", GoodRecordFile<cRankingData>(),
         [&] {
             ranking.Table(0).Insert(0, 9, "old");
             return LoadRanking(0, "data\\stg4\\cave.", ranking);
         },
         [&] { return ranking.m_vecTables.size() == 5 && ranking.Table(0).m_vecRows[0].m_bValid == 0; }},
    };
    auto put = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
        cBytes word;
        word.U32(v);
        if (at + 4 <= b.size()) std::copy(word.b.begin(), word.b.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    std::vector<cDamage> damages = {
        {"empty file", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }},
        {"version word only", [](std::vector<uint8_t> b) { return std::vector<uint8_t>(b.begin(), b.begin() + 4); }},
        {"cut in half", [](std::vector<uint8_t> b) { b.resize(b.size() / 2); return b; }},
        {"last byte missing", [](std::vector<uint8_t> b) { b.pop_back(); return b; }},
        {"absurd field count", [&](std::vector<uint8_t> b) { return put(b, 4, 0x7FFFFFFF); }},
        {"absurd list count at the end", [&](std::vector<uint8_t> b) {
             // Make the file end in a huge count instead of its last list.
             b.resize(b.size() - 4);
             return put(b, b.size() - 4, 0xFFFFFFF0u);
         }},
        {"zeros (a crash before the data reached the disk)",
         [](std::vector<uint8_t> b) { return std::vector<uint8_t>(b.size(), 0); }},
        {"bytes after the content", [](std::vector<uint8_t> b) {
             b.insert(b.end(), {1, 2, 3});
             return b;
         }},
    };
    for (const cKind& k : kinds) {
        // The good file loads.
        usertest::WriteBytes(dir.Disk(k.file), k.good);
        ASSERT_EQ(k.load(), eUserFileLoad::Loaded) << k.name;
        for (const cDamage& d : damages) {
            SCOPED_TRACE(std::string(k.name) + ": " + d.what);
            std::vector<uint8_t> bad = d.apply(k.good);
            usertest::WriteBytes(dir.Disk(k.file), bad);
            struct stat before {};
            ::stat(dir.Disk(k.file).c_str(), &before);
            int lines = dir.LogLines();
            EXPECT_EQ(k.load(), eUserFileLoad::Damaged);
            EXPECT_TRUE(k.isDefault());
            EXPECT_EQ(dir.LogLines(), lines + 1);
            struct stat after {};
            ::stat(dir.Disk(k.file).c_str(), &after);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(usertest::ReadBytes(dir.Disk(k.file)), bad);
        }
    }
}

TEST(UserDamagedFiles, AFailedSaveLeavesThePreviousFile) {
    cFakeEmbeddedClasses fakes;
    usertest::cTempUserDir dir;
    cOptionData o;
    o.m_nSeVolume = 3;
    ASSERT_TRUE(SaveOptions(o));
    std::vector<uint8_t> before = usertest::ReadBytes(dir.Disk("Option.dat"));
    // A folder that cannot be written: the save fails and says so once.
    ASSERT_EQ(::chmod(dir.User().c_str(), 0500), 0);
    o.m_nSeVolume = 9;
    int lines = dir.LogLines();
    bool saved = SaveOptions(o);
    ::chmod(dir.User().c_str(), 0755);
    if (::geteuid() != 0) {
        EXPECT_FALSE(saved);
        EXPECT_EQ(dir.LogLines(), lines + 1);
        EXPECT_EQ(usertest::ReadBytes(dir.Disk("Option.dat")), before);
    }
    // A story slot whose folder is gone.
    cPlayData p;
    p.NewGame(3, false);
    ASSERT_EQ(std::system(("rm -rf '" + dir.Disk("story") + "'").c_str()), 0);
    EXPECT_FALSE(SaveStorySlot(0, p));
}

}  // namespace
