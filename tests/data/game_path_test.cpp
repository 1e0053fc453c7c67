// Stored Windows names onto the disk.
#include <gtest/gtest.h>

#include "data/data_stream.h"
#include "data/game_path.h"
#include "game_folder.h"

namespace {

TEST(GamePathSplit, SeparatorsAreFoundShiftJisAware) {
    EXPECT_EQ(SplitGamePath("data\\stg4\\a.stg4"), (std::vector<std::string>{"data", "stg4", "a.stg4"}));
    EXPECT_EQ(SplitGamePath("bmp/back\\x"), (std::vector<std::string>{"bmp", "back", "x"}));
    // "ソ" is 0x83 0x5C: its second byte is no separator.
    EXPECT_EQ(SplitGamePath("data\\\x83\x5C.bmp"), (std::vector<std::string>{"data", "\x83\x5C.bmp"}));
}

class GamePath : public cGameFolderTest {};

TEST_F(GamePath, NamesMatchTheDiskWithoutCase) {
    MakeDir("Data/DataBase");
    WriteFile("Data/DataBase/BGM.DAT", {1});
    EXPECT_EQ(GamePathOnDisk("data\\database\\Bgm.dat"), "Data/DataBase/BGM.DAT");
    EXPECT_TRUE(GamePathExists("DATA\\database\\bgm.dat"));
    // A file about to be written keeps its name inside the matched folder.
    EXPECT_EQ(GamePathOnDisk("data\\database\\New.dat"), "Data/DataBase/New.dat");
}

TEST_F(GamePath, ShiftJisNamesAreFoundAsUtf8) {
    MakeDir("bmp");
    WriteFile("bmp/ソード.bmp", {1});
    EXPECT_EQ(GamePathOnDisk("bmp\\\x83\x5C\x81\x5B\x83\x68.bmp"), "bmp/ソード.bmp");
}

TEST_F(GamePath, NamesOutsideTheGameFolderAreRefused) {
    for (const char* name : {"..\\secret.dat", "data\\..\\..\\x", "\\etc\\passwd", "C:\\windows\\x.dat", "/etc/passwd"})
        EXPECT_EQ(GamePathOnDisk(name), "") << name;
    // A name the player gave may go anywhere.
    EXPECT_EQ(GamePathOnDisk("/tmp", ePathTrust::Player), "/tmp");
    cDataReader r;
    EXPECT_FALSE(DataFileOpenRead("..\\x.dat", r));
    EXPECT_FALSE(r.Error().empty());
}

TEST_F(GamePath, UserDataMayLiveElsewhere) {
    MakeDir("elsewhere/story");
    SetUserDataDir((std::filesystem::current_path() / "elsewhere").string());
    WriteFile("elsewhere/story/Story01.dat", {1});
    EXPECT_TRUE(GamePathExists("user_data\\story\\Story01.dat"));
    EXPECT_FALSE(std::filesystem::exists("user_data"));
    SetUserDataDir("");
}

TEST_F(GamePath, EmptyNameStandsForErr) {
    WriteFile("err", {0x40, 2, 0, 0});
    cDataReader r;
    // "err" exists here, so the empty name does open it: the described rule.
    EXPECT_TRUE(DataFileOpenRead("", r));
    EXPECT_EQ(r.Version(), 576u);
    std::filesystem::remove("err");
    ForgetGamePathCache();
    EXPECT_FALSE(DataFileOpenRead("", r));
}

}  // namespace
