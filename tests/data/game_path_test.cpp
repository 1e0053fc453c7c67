/*
 * Checks how stored game names, with either slash, any letter case, doubled separators and
 * Shift-JIS bytes, are matched to files on disk. The GamePath fixture changes into a temporary
 * folder, builds a small tree with mixed-case and Japanese names, opens the report log in that
 * folder and clears the path cache. Each test therefore starts with a cache that knows none of
 * these files. The tests resolve names against that tree, refuse names that leave it, move user
 * data elsewhere, and follow files that are created or renamed after a lookup.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/log.h"
#include "core/paths.h"
#include "data/game_path.h"
#include "support/temp_dir.h"

namespace {

class GamePath : public ::testing::Test {
protected:
    void SetUp() override {
        char buf[4096];
        // The previous folder is kept so TearDown can return to it; the temporary folder itself
        // belongs to the TempDir member.
        old = getcwd(buf, sizeof buf);
        ASSERT_EQ(chdir(dir.Path().c_str()), 0);
        std::filesystem::create_directories("bmp/Back");
        std::filesystem::create_directories("データ表");  // 表 ends in the byte 0x5C in Shift-JIS
        std::ofstream("bmp/Title.bmp") << "x";
        std::ofstream("bmp/Back/sky.BMP") << "x";
        std::ofstream("データ表/ステージ.txt") << "x";
        // The log has to be open before the tests run, because the refusal test reads its first
        // line to find the name that was refused.
        ASSERT_TRUE(ReportLogOpen(dir / "Report_Game.txt"));
        ForgetGamePathCache();
    }
    void TearDown() override {
        // Clears the user data folder that UserDataMayLiveElsewhere sets, so later tests resolve
        // user_data inside the game folder again.
        SetUserDataDir("");
        ASSERT_EQ(chdir(old.c_str()), 0);
    }
    TempDir dir;
    std::string old;
};

TEST_F(GamePath, StoredNamesFindTheFilesOnDisk) {
    struct Case {
        const char* stored;
        const char* disk;
    } cases[] = {
        {"bmp\\Title.bmp", "bmp/Title.bmp"},
        {"BMP\\TITLE.BMP", "bmp/Title.bmp"},
        {"bmp/back\\Sky.bmp", "bmp/Back/sky.BMP"},
        {".\\bmp\\\\title.bmp", "bmp/Title.bmp"},
        // "データ表\ステージ.txt" in Shift-JIS: the 0x5C inside 表 is not a separator.
        {"\x83\x66\x81\x5B\x83\x5E\x95\x5C\\\x83\x58\x83\x65\x81\x5B\x83\x57.txt", "データ表/ステージ.txt"},
        {"bmp\\New.bmp", "bmp/New.bmp"},  // a file about to be written keeps its name
    };
    // Every stored form must resolve, and each must give the exact on-disk spelling, including a
    // name whose file does not exist yet.
    for (auto c : cases) {
        std::string disk;
        ASSERT_TRUE(ResolveGamePath(c.stored, disk)) << c.stored;
        EXPECT_EQ(disk, c.disk) << c.stored;
    }
}

TEST_F(GamePath, NamesReachingOutsideTheGameFolderAreRefused) {
    // These cover a parent step at the start, a parent step after a real folder, a root with
    // either slash and a drive letter.
    for (const char* stored : {"..\\secret.txt", "bmp\\..\\..\\x", "\\etc\\passwd", "/etc/passwd", "C:\\Windows\\a.bmp"}) {
        std::string disk = "unchanged";
        EXPECT_FALSE(ResolveGamePath(stored, disk)) << stored;
        // A refused name also empties the output, so a caller never keeps a path from an earlier
        // call.
        EXPECT_EQ(disk, "") << stored;
    }
    std::ifstream log(dir / "Report_Game.txt");
    std::string first;
    std::getline(log, first);
    EXPECT_NE(first.find("..\\secret.txt"), std::string::npos);
    // A name the player gave may be anywhere.
    EXPECT_EQ(GamePathOnDisk("/etc/passwd", ePathTrust::Player), "/etc/passwd");
}

TEST_F(GamePath, UserDataMayLiveElsewhere) {
    std::filesystem::create_directories(dir / "elsewhere/Story");
    SetUserDataDir(dir / "elsewhere");
    EXPECT_EQ(GamePathOnDisk("user_data\\story\\Story03.dat"), dir / "elsewhere/Story/Story03.dat");
}

// The first lookup misses, and the file only appears afterwards, so a cached miss must not hide a
// file created later.
TEST_F(GamePath, FilesCreatedLaterAreFoundByTheirFoldedName) {
    EXPECT_FALSE(GamePathExists("bmp\\later.bmp"));
    std::ofstream("bmp/Later.bmp") << "x";
    EXPECT_EQ(GamePathOnDisk("bmp\\later.bmp"), "bmp/Later.bmp");
    // Renamed to another case after it was found: the remembered name is gone.
    std::filesystem::rename("bmp/Later.bmp", "bmp/LATER.bmp");
    // The case changes after the first hit, so the remembered spelling no longer exists and must
    // be looked up again.
    EXPECT_EQ(GamePathOnDisk("bmp\\later.bmp"), "bmp/LATER.bmp");
    std::filesystem::remove("bmp/LATER.bmp");
    // Once the file is removed, the name stops existing even though it resolved a moment ago.
    EXPECT_FALSE(GamePathExists("bmp\\later.bmp"));
}

}  // namespace
