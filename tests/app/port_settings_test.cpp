// The settings of this machine: written and read back, bad lines skipped;
// and where a run writes its saves and logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/shell/port_settings.h"
#include "app/shell/user_folders.h"
#include "support/current_game_dir.h"
#include "support/temp_dir.h"

namespace {

// Save creates the missing config folders and leaves only the settings file in them; Load reads
// every field back.
TEST(PortSettings, SavedSettingsComeBackAndBadLinesAreSkipped) {
    TempDir dir;
    cPortSettings saved;
    saved.scale = 3;
    saved.fullscreen = 1;
    saved.fitScaling = true;
    saved.windowWidth = 1280;
    saved.windowHeight = 960;
    saved.soundfont = "/usr/share/sounds/sf2/x.sf2";
    saved.audioBufferFrames = 2048;
    const std::string path = dir / "config/quorvel/quorvel.ini";  // folders made on the way
    ASSERT_TRUE(saved.Save(path));
    cPortSettings back;
    back.Load(path);
    EXPECT_EQ(back.scale, 3);
    EXPECT_EQ(back.fullscreen, 1);
    EXPECT_TRUE(back.fitScaling);
    EXPECT_EQ(back.windowWidth, 1280);
    EXPECT_EQ(back.windowHeight, 960);
    EXPECT_EQ(back.soundfont, saved.soundfont);
    EXPECT_EQ(back.audioBufferFrames, 2048);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "config/quorvel"), {}), 1);

    // scale=99 gives 0 and fullscreen=x gives -1. The section line, the comment and the line
    // without = are skipped, and spaces around key and value are trimmed, so audio_buffer still
    // gives 512.
    std::ofstream(path) << "scale=99\nfullscreen=x\n[section]\n# comment\n  audio_buffer = 512 \nnoequals\n";
    cPortSettings edited;
    edited.Load(path);
    EXPECT_EQ(edited.scale, 0);
    EXPECT_EQ(edited.fullscreen, -1);
    EXPECT_EQ(edited.audioBufferFrames, 512);
}

// Choose makes nested folders for a given path; a file already at the path fails with an error
// text.
TEST(UserFolders, AChosenFolderIsMadeAndHoldsTheSaves) {
    TempDir elsewhere;
    cCurrentGameDir game;
    cUserFolders folders;
    std::string error;
    ASSERT_TRUE(folders.Choose(elsewhere / "a/b/saves", error)) << error;
    EXPECT_EQ(folders.userData, elsewhere / "a/b/saves");
    EXPECT_TRUE(std::filesystem::is_directory(folders.userData));
    // A file where the folder should be is told, not taken for a folder.
    std::ofstream(elsewhere / "file") << "x";
    EXPECT_FALSE(folders.Choose(elsewhere / "file", error));
    EXPECT_NE(error.find("cannot create the user data folder"), std::string::npos) << error;
}

// An empty choice keeps the saves in the game folder's user_data, with movedUserData false.
TEST(UserFolders, AWritableGameFolderKeepsItsSaves) {
    cCurrentGameDir game;
    cUserFolders folders;
    std::string error;
    ASSERT_TRUE(folders.Choose("", error)) << error;
    EXPECT_FALSE(folders.movedUserData);
    EXPECT_TRUE(std::filesystem::is_directory(game / "user_data"));
}

}  // namespace
