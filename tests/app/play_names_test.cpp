// The names of following parts, and which stored stage names may
// be opened at all.
#include "app/play/play_start.h"
#include "app/play/replay_services.h"
#include "play_fixture.h"

namespace {

// Uses the play fixture unchanged; each test writes the stage files it needs.
class PlayNextPart : public cPlayFixture {};

TEST_F(PlayNextPart, NamesTheFollowingPartAtItsHighestRevision) {
    // Two revisions of boss-2 exist, so the name must pick 576 over 100.
    WriteStage("data/stg4/boss-2.stg4_100");
    WriteStage("data/stg4/boss-2.stg4_576");
    WriteStage("data/stg4/cave-3.stg4_001");
    struct Case {
        const char* key;
        bool multi;
        int n;
        const char* path;
        bool exists;
    } cases[] = {
        {"data\\stg4\\boss.", true, 2, "data\\stg4\\boss-2.stg4_576", true},
        {"data\\stg4\\boss.", true, 3, "data\\stg4\\boss-3.stg4", false},
        {"data\\stg4\\cave.", true, 3, "data\\stg4\\cave-3.stg4_001", true},
        // Only a multi-part stage has parts, and 0 means "none follows".
        {"data\\stg4\\boss.", false, 2, "", false},
        {"data\\stg4\\boss.", true, 0, "", false},
        // A key from a save that points elsewhere opens nothing.
        {"..\\boss.", true, 2, "..\\boss-2.stg4", false},
    };
    for (const Case& c : cases) {
        // The path is the key's stem with "-n" and the extension of the highest revision on disk.
        // With no file it ends in a bare ".stg4" and bExists is false.
        cNextPart next = NextPartPathOf(c.key, c.multi, c.n, false);
        EXPECT_EQ(next.path, c.path) << c.key << " " << c.n;
        EXPECT_EQ(next.bExists, c.exists) << c.key << " " << c.n;
    }
    // The play record's own key: boss-12 starts a stage whose next part is boss-2.
    Play().SetStagePath("data\\stg4\\boss-12.stg4_576");
    // Here too the highest revision found on disk (576) is chosen.
    EXPECT_EQ(NextPartPath(Rt(), 2).path, "data\\stg4\\boss-2.stg4_576");
}

TEST(PlayNames, StoredStageNamesStayInTheGameFolder) {
    struct Case {
        const char* name;
        bool allowed;
    } cases[] = {
        {"data\\stg4\\cave-1.stg4", true},
        {"DATA\\Stg4\\cave-1.stg4", true},
        {"data/stg4/sub/cave.stg4", true},
        {"stages\\cave.stg4", true},
        {"cave-1.stg4", true},
        {"data\\stg4\\..\\System.dat", false},
        {"..\\cave.stg4", false},
        {"\\etc\\passwd", false},
        {"/etc/passwd", false},
        {"C:\\stages\\cave.stg4", false},
        {"data\\stg4\\", false},
        {"data\\stg4\\.\\cave.stg4", false},
        {"", false},
    };
    // Allowed names are relative, with either separator and any letter case. Any "." or ".."
    // component, a leading separator, a drive letter, a trailing separator or an empty name is
    // refused.
    for (const Case& c : cases) EXPECT_EQ(IsStoredStageNameAllowed(c.name), c.allowed) << c.name;
}

TEST(PlayNames, StageFilesPlayFreelyAndReplaysPlayBack) {
    // A free-play file needs a stem, then ".stg4_" and a revision, in any case; without the
    // revision or the stem it is refused.
    EXPECT_TRUE(IsFreePlayStageFileName("cave-1.stg4_576"));
    EXPECT_TRUE(IsFreePlayStageFileName("CAVE.STG4_001"));
    EXPECT_FALSE(IsFreePlayStageFileName("cave-1_00.rpl4_576"));
    EXPECT_FALSE(IsFreePlayStageFileName("cave.stg4"));
    EXPECT_FALSE(IsFreePlayStageFileName("stg4_576"));
    // Replay names end in ".rpl4_" and a revision, with or without a folder. A two-digit revision
    // or a stage extension is refused.
    EXPECT_TRUE(IsReplayFileName("user_data\\rpl4\\cave_00.rpl4_576"));
    EXPECT_TRUE(IsReplayFileName("CAVE_00.RPL4_172"));
    EXPECT_FALSE(IsReplayFileName("cave.rpl4_57"));
    EXPECT_FALSE(IsReplayFileName("cave.stg4_576"));
}

}  // namespace
