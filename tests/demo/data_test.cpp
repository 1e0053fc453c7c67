// The demo game's project data: built the same on every build, and the data
// checker of the build refuses the faults it is there to catch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "demo/demo_tools.h"

namespace demo_test {
namespace {

namespace fs = std::filesystem;

// Every JSON source of the demo's data and the file the build makes of it.
std::vector<std::pair<fs::path, std::string>> DataSources() {
    std::vector<std::pair<fs::path, std::string>> out;
    const fs::path root = DataSourceDir();
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), root).generic_string();
        std::string stem = rel.substr(0, rel.size() - 5);
        if (stem.rfind("stg4/", 0) == 0)
            out.emplace_back(e.path(), stem + ".stg4_576");
        else if (stem == "CommonPalette")
            out.emplace_back(e.path(), stem + ".cplt4");
        else
            out.emplace_back(e.path(), stem + ".dat");
    }
    return out;
}

TEST(DemoData, TwoBuildsOfTheSourcesGiveTheBuiltFilesByteForByte) {
    auto sources = DataSources();
    ASSERT_GE(sources.size(), 20u);
    TempDir first("data_a"), second("data_b");
    for (const auto& [src, rel] : sources) {
        for (const TempDir* dir : {&first, &second}) {
            fs::path out = dir->Path() / rel;
            fs::create_directories(out.parent_path());
            RunResult r = RunCommand(QvdataPath() + " build " + src.string() + " " + out.string());
            ASSERT_EQ(r.exitCode, 0) << src << ": " << r.output;
        }
        auto a = ReadBytes(first.Path() / rel), b = ReadBytes(second.Path() / rel);
        auto built = ReadBytes(fs::path(BuiltGameDir()) / "data" / rel);
        ASSERT_FALSE(a.empty()) << rel;
        EXPECT_TRUE(a == b) << rel << " differs between two builds";
        EXPECT_TRUE(a == built) << rel << " in the build differs from a fresh build of its source";
    }
    // Nothing in the built data folder lacks a source (a stale file would be
    // played as if it were part of the game).
    size_t built = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BuiltGameDir()) / "data"))
        if (e.is_regular_file()) ++built;
    EXPECT_EQ(built, sources.size());
}

// A copy of the built game folder (pictures, sounds, music and data) that a
// test may spoil.
class DemoSpoiledGame : public ::testing::Test {
protected:
    TempDir dir{"spoiled"};
    void SetUp() override {
        fs::copy(BuiltGameDir(), dir.Path(), fs::copy_options::recursive);
        for (const char* own : {"CMakeFiles", "user_data", "cmake_install.cmake", "Report_Game.txt", "EC_Game.txt"})
            fs::remove_all(dir.Path() / own);
    }
    RunResult Check() { return RunCommand(DataCheckerPath() + " " + dir.Path().string()); }
    void Rebuild(const std::string& json, const std::string& rel) {
        fs::path src = dir.Path() / "spoiled.json";
        std::ofstream(src) << json;
        RunResult r = RunCommand(QvdataPath() + " build " + src.string() + " " + (dir.Path() / rel).string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        fs::remove(src);
    }
};

TEST_F(DemoSpoiledGame, TheBuiltFolderPassesAndEachFaultIsNamed) {
    RunResult ok = Check();
    ASSERT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_NE(ok.output.find("0 problems"), std::string::npos) << ok.output;
}

TEST_F(DemoSpoiledGame, AMissingPictureSoundOrSongIsFound) {
    // Names in the data are matched without case, as play matches them; a
    // file that is really gone is reported with the entry that names it.
    fs::rename(dir.Path() / "bmp/effect/Slash.bmp", dir.Path() / "bmp/effect/slash.BMP");
    fs::remove(dir.Path() / "wave/Roar.wav");
    fs::remove(dir.Path() / "bgm/Title.ogg");
    RunResult r = Check();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output.find("Slash"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Sound.dat entry 9: \"wave\\Roar.wav\" is not in the game folder"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Title.ogg"), std::string::npos) << r.output;
}

TEST_F(DemoSpoiledGame, AStageWithoutHeroOrWithABadReferenceIsRefused) {
    // The block names an item of its own palette: the palette's blocks are
    // read before its items, so play would lose the reference.
    Rebuild(R"({"kind": "stage", "stage": {"nWidth": 20, "nHeight": 15, "paletteCharas": [{}, {"strName": "foe",
              "nGraphic": 3, "nAnimeSet": 99}], "paletteBlocks": [{}, {"nGraphic": 1, "nItemPalette": 2,
              "nItemIndex": 1}], "paletteItems": [{}, {"nGraphic": 1}],
              "map": ["", "", "", "", "", "", "", "", "", "", "", "e", "#"],
              "legend": [{"char": "e", "chara": 1}, {"char": "#", "block": 1}]}})",
            "data/stg4/broken.stg4_576");
    RunResult r = Check();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("broken.stg4_576: no hero start"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("animation set 99 is not among"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("palette block 1: its carried item is dropped"), std::string::npos) << r.output;
}

TEST_F(DemoSpoiledGame, AWorldMapOrChallengeStageThatIsMissingIsFound) {
    fs::remove(dir.Path() / "data/stg4/forest.stg4_576");
    fs::remove(dir.Path() / "data/stg4/c02-1.stg4_576");
    RunResult r = Check();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("no revision of the stage file \"data\\stg4\\forest.stg4\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("challenge 2: no revision"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace demo_test
