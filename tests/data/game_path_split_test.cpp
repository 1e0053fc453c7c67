// Stored names: splitting and the readers' refusal of outside names.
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

class GamePathReaders : public cGameFolderTest {};

TEST_F(GamePathReaders, ReadersRefuseNamesOutsideTheGameFolder) {
    cDataReader r;
    EXPECT_FALSE(DataFileOpenRead("..\\x.dat", r));
    EXPECT_FALSE(r.Error().empty());
}

}  // namespace
