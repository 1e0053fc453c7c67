/*
 * Tests the file dialog: wildcard matching over UTF-8 names that ignores case, listing a folder's
 * matching files with their shown, game and disk names, ordering by name or by time, turning a
 * choice into a game path, and the keys, pad and repeat that drive it. Files are made in temporary
 * folders; names passed through Utf8ToSjis keep Shift-JIS bytes on disk, as files written by the
 * editor do.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/dialog/dialog_loop.h"
#include "app/dialog/file_dialog.h"
#include "app/scenes/title_requests.h"
#include "data/game_path.h"
#include "host/vk_codes.h"
#include "input/input_system.h"
#include "support/current_game_dir.h"
#include "support/temp_dir.h"
#include "text/sjis_text.h"

namespace {

// Writes a one-byte file; a positive mtime, in seconds, sets both its access and modification
// times so the newest-first order can be checked.
void Touch(const std::string& path, long mtime = 0) {
    std::ofstream(path, std::ios::binary) << "x";
    if (mtime > 0) {
        timespec times[2] = {{mtime, 0}, {mtime, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
}

std::vector<std::string> Shown(const std::vector<cDialogFile>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.shownName);
    return names;
}

cDialogInput::cKey Key(int vk) { return cDialogInput::cKey{vk}; }

}  // namespace

TEST(FileDialogPattern, WildcardsWithoutCaseOverUtf8Names) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.stg4_*", "cave.stg4_576", true},
        {"*.stg4_*", "Cave.STG4_576", true},
        {"*.STG4_*", "c01-1.stg4_576", true},
        {"*.stg4_*", "cave.stg4", false},
        {"*.stg4_*", "cave.rpl4_576", false},
        {"*.rpl4_*", "洞窟_00.rpl4_576", true},
        {"?.stg4_1", "森.stg4_1", true},
        {"??.stg4_1", "森.stg4_1", false},
        {"*", "", true},
        {"", "a", false},
    };
    // '?' matches one character, not one byte, so the three-byte 森 fits one '?'; '*' matches an
    // empty name, and an empty pattern matches nothing.
    for (const Case& c : cases) EXPECT_EQ(MatchFilePattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    // Patterns are separated by ';' with spaces around them; empty patterns between separators
    // match nothing.
    EXPECT_TRUE(MatchAnyFilePattern("*.stg4_*; *.rpl4_*", "x.rpl4_576"));
    EXPECT_FALSE(MatchAnyFilePattern("*.stg4_*;;", "x.rpl4_576"));
}

TEST(FileDialogListing, MatchingFilesWithTheirShiftJisNames) {
    TempDir dir;
    Touch(dir / "b.stg4_576");
    Touch(dir / "A.STG4_575");
    Touch(dir / "c.rpl4_576");
    Touch(dir / "notes.txt");
    std::filesystem::create_directory(dir / "folder.stg4_576");
    // A name written by the editor keeps its Shift-JIS bytes; "ソ" ends in 0x5C.
    Touch(dir / Utf8ToSjis("ステージ.stg4_576"));
    Touch(dir / Utf8ToSjis("ソ.stg4_576"));
    Touch(dir / "森.stg4_576");

    // Folders and files of other patterns are left out even when named alike; A before b shows
    // that the name order ignores case.
    std::vector<cDialogFile> files = ListDialogFiles(dir.Path(), "*.stg4_*", eFileOrder::ByName);
    EXPECT_EQ(Shown(files), (std::vector<std::string>{"A.STG4_575", "b.stg4_576", "ステージ.stg4_576", "ソ.stg4_576",
                                                      "森.stg4_576"}));
    // The game name is the Shift-JIS form of the shown name, whichever encoding the disk holds.
    for (const cDialogFile& f : files) EXPECT_EQ(f.gameName, Utf8ToSjis(f.shownName)) << f.shownName;
    // The disk name keeps the stored bytes: Shift-JIS for the editor's file, UTF-8 for 森.
    EXPECT_EQ(files[2].diskName, Utf8ToSjis("ステージ.stg4_576"));
    EXPECT_EQ(files[4].diskName, "森.stg4_576");

    EXPECT_EQ(Shown(ListDialogFiles(dir.Path(), "*.rpl4_*", eFileOrder::ByName)),
              std::vector<std::string>{"c.rpl4_576"});
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(ListDialogFiles(dir / "missing", "*", eFileOrder::ByName).empty());
}

TEST(FileDialogListing, NewestFirstThenByName) {
    TempDir dir;
    Touch(dir / "old.rpl4_576", 1000);
    Touch(dir / "new.rpl4_576", 3000);
    Touch(dir / "b.rpl4_576", 2000);
    Touch(dir / "a.rpl4_576", 2000);
    // Two files with the same time fall back to name order, a before b.
    EXPECT_EQ(Shown(ListDialogFiles(dir.Path(), "*.rpl4_*", eFileOrder::NewestFirst)),
              (std::vector<std::string>{"new.rpl4_576", "a.rpl4_576", "b.rpl4_576", "old.rpl4_576"}));
}

TEST(FileDialogListing, ChosenNamesFindTheirFilesThroughTheGamePaths) {
    cCurrentGameDir game;
    std::filesystem::create_directories(game / "data/stg4");
    std::string sjisName = Utf8ToSjis("ソ.stg4_576");
    Touch(game / ("data/stg4/" + sjisName));
    Touch(game / "data/stg4/森.stg4_576");
    Touch(game / "data/stg4/Cave.stg4_576");
    // A replay in the stage folder is offered there too; other files are not.
    Touch(game / "data/stg4/cave.rpl4_576");
    Touch(game / "data/stg4/notes.txt");

    // The stage setup offers stage and replay files in data/stg4 and leaves notes.txt out, four
    // files in all.
    cFileDialog dialog(StageFileDialogSetup());
    ASSERT_EQ(dialog.Files().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        std::string disk = GamePathOnDisk(dialog.PathOf(i));
        EXPECT_TRUE(std::filesystem::is_regular_file(disk)) << dialog.Files()[i].shownName << " -> " << disk;
    }
    // Paths use backslashes and the Shift-JIS name; cave.rpl4_576 comes before Cave.stg4_576
    // because case is ignored and r sorts before s.
    EXPECT_EQ(dialog.PathOf(0), "data\\stg4\\cave.rpl4_576");
    EXPECT_EQ(dialog.PathOf(1), "data\\stg4\\Cave.stg4_576");
    EXPECT_EQ(dialog.PathOf(2), "data\\stg4\\" + sjisName);
}

TEST(FileDialogKeys, CursorPagesScrollingDecideAndCancel) {
    std::vector<cDialogFile> files(30);
    for (int i = 0; i < 30; ++i) files[i].gameName = files[i].shownName = "f" + std::to_string(100 + i) + ".rpl4_576";
    const int rows = cFileDialog::kVisibleRows;

    cFileDialog d(ReplayFileDialogSetup(), files);
    d.OnKey(Key(host::vk::Up));
    EXPECT_EQ(d.Cursor(), 0) << "the list does not wrap";
    // A full page of Down presses puts the cursor one row below the shown rows, so the list
    // scrolls by one.
    for (int i = 0; i < rows; ++i) d.OnKey(Key(host::vk::Down));
    EXPECT_EQ(d.Cursor(), rows);
    EXPECT_EQ(d.Top(), 1) << "the list scrolls by one row to keep the cursor in view";
    // Next moves the cursor a page of kVisibleRows down.
    d.OnKey(Key(host::vk::Next));
    EXPECT_EQ(d.Cursor(), 2 * rows);
    // Right jumps to the last file, 29, and the first row becomes 30 - rows so the last page is
    // full.
    d.OnKey(Key(host::vk::Right));
    EXPECT_EQ(d.Cursor(), 29);
    EXPECT_EQ(d.Top(), 30 - rows);
    // Prior moves a page up, and the first row follows the cursor up to it.
    d.OnKey(Key(host::vk::Prior));
    EXPECT_EQ(d.Cursor(), 29 - rows);
    EXPECT_EQ(d.Top(), 29 - rows);
    d.OnKey(Key(host::vk::Home));
    EXPECT_EQ(d.Cursor(), 0);
    EXPECT_EQ(d.Top(), 0);
    d.OnKey(Key(host::vk::End));
    // Without a Draw first, Return is ignored: that press belongs to the title that opened the
    // dialog.
    d.OnKey(Key(host::vk::Return));
    EXPECT_FALSE(d.IsDone()) << "a decision before the first frame is the title's key";
    cDialogInput input;
    d.Draw(nullptr, input);
    d.OnKey(Key(host::vk::Return));
    ASSERT_TRUE(d.IsDone());
    EXPECT_EQ(d.Result(), cFileDialog::kChosen);
    // The chosen path joins the replay folder to the chosen file's game name.
    EXPECT_EQ(d.ChosenPath(), "user_data\\rpl4\\f129.rpl4_576");

    cFileDialog cancelled(ReplayFileDialogSetup(), files);
    // 'X' cancels and leaves the chosen path empty.
    cancelled.OnKey(Key('X'));
    ASSERT_TRUE(cancelled.IsDone());
    EXPECT_EQ(cancelled.Result(), cFileDialog::kCancel);
    EXPECT_EQ(cancelled.ChosenPath(), "");
}

TEST(FileDialogKeys, AnEmptyFolderOnlyCancels) {
    // With no files, movement and decision keys do nothing; only Escape closes the dialog.
    cFileDialog d(StageFileDialogSetup(), {});
    cDialogInput input;
    d.Draw(nullptr, input);
    d.OnKey(Key(host::vk::Down));
    d.OnKey(Key('Z'));
    d.OnKey(Key(host::vk::Return));
    EXPECT_FALSE(d.IsDone());
    EXPECT_EQ(d.Cursor(), 0);
    d.OnKey(Key(host::vk::Escape));
    ASSERT_TRUE(d.IsDone());
    EXPECT_EQ(d.Result(), cFileDialog::kCancel);
}

TEST(FileDialogKeys, TheControllerMovesByRowsAndPagesAndChooses) {
    std::vector<cDialogFile> files(60);
    for (int i = 0; i < 60; ++i) files[i].gameName = files[i].shownName = std::to_string(i);
    cFileDialog d(StageFileDialogSetup(), files);
    cDialogInput input;
    d.Draw(nullptr, input);
    // Going by these steps, the third argument moves one row, the second a page and the first
    // chooses.
    d.OnPad(0, 0, 1);
    EXPECT_EQ(d.Cursor(), 1);
    d.OnPad(0, 1, 0);
    EXPECT_EQ(d.Cursor(), 1 + cFileDialog::kVisibleRows);
    d.OnPad(0, 0, 0);  // a frame between repeats
    EXPECT_EQ(d.Cursor(), 1 + cFileDialog::kVisibleRows);
    d.OnPad(1, 0, 0);
    EXPECT_TRUE(d.IsDone());
    EXPECT_EQ(d.Result(), cFileDialog::kChosen);
}

TEST(DialogPadRepeat, AHeldDirectionRepeatsLikeTheMenus) {
    cPadRepeat repeat;
    // A held direction is reported on its first frame, again after INPUT_REPEAT_DELAY frames, then
    // every INPUT_REPEAT_INTERVAL frames; the expected list holds four reports within 32 frames.
    std::vector<int> reported;
    for (int frame = 0; frame < 32; ++frame)
        if (repeat.Step(0, 1)) reported.push_back(frame);
    EXPECT_EQ(reported, (std::vector<int>{0, INPUT_REPEAT_DELAY, INPUT_REPEAT_DELAY + INPUT_REPEAT_INTERVAL,
                                          INPUT_REPEAT_DELAY + 2 * INPUT_REPEAT_INTERVAL}));
    // Let go for a frame, or turned another way: reported at once.
    EXPECT_FALSE(repeat.Step(0, 0));
    EXPECT_TRUE(repeat.Step(0, 1));
    EXPECT_FALSE(repeat.Step(0, 1));
    EXPECT_TRUE(repeat.Step(1, 0));
}
