// Project folders and the start-up loading steps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "byte_builder.h"
#include "data/database.h"
#include "data/project_folders.h"
#include "data/project_loader.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "game_folder.h"

namespace {

// MakeDefault lays out a "default" folder with nested files and an empty subfolder.
// PrepareDataFolder copies it into "data" after a yes answer.
class ProjectFolders : public cGameFolderTest {
protected:
    void MakeDefault() {
        MakeDir("default/database");
        MakeDir("default/stg4/empty");
        WriteFile("default/System.dat", {1, 2, 3});
        WriteFile("default/database/Bgm.dat", {4, 5});
    }
};

TEST_F(ProjectFolders, ExistingDataNeedsNoQuestion) {
    MakeDir("data");
    // An existing "data" folder is used as it is, with no box shown.
    EXPECT_TRUE(PrepareDataFolder());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProjectFolders, WithoutEitherFolderFailsWithoutAsking) {
    EXPECT_FALSE(PrepareDataFolder());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(IsDir("data"));
}

// The copy keeps file sizes, nested files and empty folders, and "default" is still there
// afterwards.
TEST_F(ProjectFolders, YesCopiesDefaultIntoData) {
    MakeDefault();
    EXPECT_TRUE(PrepareDataFolder());
    ASSERT_EQ(boxes.size(), 1u);
    // The exact text and caption are checked, since the runtime shows this Japanese message to the
    // player.
    EXPECT_EQ(boxes[0], "データが存在しません！デフォルトデータを作成しますか？\n");
    EXPECT_EQ(captions[0], "デフォルトデータ作成の確認");
    EXPECT_TRUE(std::filesystem::exists("data/database/Bgm.dat"));
    EXPECT_EQ(std::filesystem::file_size("data/System.dat"), 3u);
    EXPECT_TRUE(IsDir("data/stg4/empty"));
    EXPECT_TRUE(IsDir("default"));
    // Nothing of the copy's working name is left.
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_TRUE(e.path().filename() == "data" || e.path().filename() == "default") << e.path();
}

TEST_F(ProjectFolders, NoLeavesEverythingAsItWas) {
    MakeDefault();
    answerYes = false;
    // Answering no gives failure, and nothing is created.
    EXPECT_FALSE(PrepareDataFolder());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(IsDir("data"));
}

// A fifo makes the copy fail partway through. The half-made "data" must be gone, and "default"
// must be unchanged.
TEST_F(ProjectFolders, FailedCopyRemovesOnlyWhatThisRunCreated) {
    MakeDefault();
    // Something that is neither a file nor a folder cannot be copied.
    ASSERT_EQ(::mkfifo("default/database/pipe", 0644), 0);
    EXPECT_FALSE(PrepareDataFolder());
    EXPECT_FALSE(IsDir("data"));
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_EQ(e.path().filename(), "default") << e.path();
    EXPECT_TRUE(std::filesystem::exists("default/database/Bgm.dat"));

    // A copier that fails after "data" appeared beside it (another program
    // made it meanwhile): that folder is not this run's and stays.
    ::unlink("default/database/pipe");
    // PrepareDataFolder takes a copy function as an argument. This one creates "data" with a file
    // inside, then reports failure with an error text.
    auto racing = [this](const std::string& from, const std::string& to, std::string& error) {
        MakeDir("data");
        WriteFile("data/keep.txt", {1});
        error = "disk full";
        return false;
    };
    EXPECT_FALSE(PrepareDataFolder(racing));
    // Because "data" was not made by this run's own step, the cleanup after the failure leaves it
    // and its file in place.
    EXPECT_TRUE(std::filesystem::exists("data/keep.txt"));
}

// An existing folder with a file in it checks that creating the project folders keeps what is
// already there.
TEST_F(ProjectFolders, CreateProjectFoldersMakesEveryFolder) {
    MakeDir("bmp");
    WriteFile("bmp/keep.bmp", {1});
    CreateProjectFolders();
    int count = 0;
    // The names come in stored form with backslashes. They are turned into slashes before being
    // checked on disk; exactly 22 are expected.
    const char* const* names = ProjectFolderNames(count);
    ASSERT_EQ(count, 22);
    for (int i = 0; i < count; ++i) {
        std::string disk = names[i];
        for (char& c : disk)
            if (c == '\\') c = '/';
        EXPECT_TRUE(IsDir(disk)) << disk;
    }
    EXPECT_TRUE(std::filesystem::exists("bmp/keep.bmp"));
}

class ProjectLoading : public cGameFolderTest {
protected:
    // Every database file is the same eight bytes: two 32-bit values, 576 then 0. System and world
    // map are saved from default objects, with only the title set.
    void WriteProject() {
        MakeDir("data/database");
        for (const std::string& name : cDatabase::FileNames())
            WriteFile("data/database/" + name, cBytes().U32(576).U32(0).b);
        cSystemData system;
        system.m_strTitle = "demo";
        ASSERT_EQ(system.SaveFile(kSystemDataPath), 1);
        cWorldMapData map;
        ASSERT_EQ(map.SaveFile(kWorldMapPath), 1);
    }
};

TEST_F(ProjectLoading, EachStepReturnsWhatItLoaded) {
    WriteProject();
    EXPECT_TRUE(PrepareProjectFolders());
    EXPECT_TRUE(IsDir("user_data/rpl4"));
    bool prepared = false;
    // The callback is a lambda without captures, so it reaches the local flag through a static
    // pointer set just before the call.
    static bool* s_prepared;
    s_prepared = &prepared;
    std::shared_ptr<cDatabase> db = LoadProjectDatabase([](cDatabase& database) {
        *s_prepared = true;
        database.AddDerivedTableBuilder([](cDatabase&) {});
    });
    EXPECT_TRUE(db);
    EXPECT_TRUE(prepared);
    std::shared_ptr<cSystemData> system = LoadProjectSystemData();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->m_strTitle, "demo");
    std::shared_ptr<cWorldMapData> map = LoadProjectWorldMap();
    ASSERT_TRUE(map);
    // The width of 20 comes from the default cWorldMapData that WriteProject saved.
    EXPECT_EQ(map->m_nWidth, 20);
    EXPECT_TRUE(boxes.empty());
}

// In an empty folder each step fails on its own and shows its message. The boxes are cleared
// between steps, so each count belongs to one step.
TEST_F(ProjectLoading, EachStepShowsItsMessage) {
    EXPECT_FALSE(PrepareProjectFolders());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back(), "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");

    MakeDir("data/database");
    boxes.clear();
    EXPECT_FALSE(LoadProjectDatabase());
    // An empty database folder gives two boxes: first the file that failed, then the overall
    // database message.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "data\\database\\AnimeSet.dat のロードに失敗！");
    EXPECT_EQ(boxes[1], "データベースの読み込みに失敗…");

    boxes.clear();
    EXPECT_FALSE(LoadProjectSystemData());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "data\\System.dat の読み込みに失敗…");

    boxes.clear();
    WriteFile("data/WorldMap.dat", cBytes().U32(576).U32(2).b);  // cut short
    EXPECT_FALSE(LoadProjectWorldMap());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "data\\WorldMap.dat のロードに失敗！");
}

}  // namespace
