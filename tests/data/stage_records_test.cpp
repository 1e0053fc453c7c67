// Stage and palette files: round trips, the fixed layout of version 576 and
// refusal of damaged bytes.
#include <gtest/gtest.h>

#include "byte_builder.h"
#include "data/record_filler.h"
#include "stage_test_support.h"

namespace {

template <class Content>
std::vector<uint8_t> FilledBytes(uint32_t seed, int maxList = 3) {
    Content content;
    cFillOptions options;
    options.seed = seed;
    options.maxList = maxList;
    FillContent(content, options);
    return ContentBytes(content);
}

TEST(StageFile, EveryKindRoundTripsAsItStands) {
    for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
        std::vector<uint8_t> stage = FilledBytes<cStageFile>(seed);
        cStageFile back;
        std::string error;
        ASSERT_TRUE(LoadContentBytes(stage, back, false, &error)) << error;
        EXPECT_EQ(ContentBytes(back), stage) << "stage, seed " << seed;

        std::vector<uint8_t> palette = FilledBytes<cPaletteFile>(seed);
        cPaletteFile paletteBack;
        ASSERT_TRUE(LoadContentBytes(palette, paletteBack, false, &error)) << error;
        EXPECT_EQ(ContentBytes(paletteBack), palette) << "palette, seed " << seed;
    }
}

TEST(StageFile, RuntimeSaveIsAFixedPointOfItsOwnLoad) {
    // What the runtime saves (fix-up first) reads back and saves to the same
    // bytes: no rule keeps changing a stage it has already fixed.
    std::vector<uint8_t> first = StageBytesAsRuntime(SmallStage());
    cStageData loaded;
    std::string error;
    ASSERT_TRUE(ReadStage(first, loaded, true, &error)) << error;
    EXPECT_EQ(StageBytesAsRuntime(loaded), first);
    EXPECT_EQ(loaded.m_vCharas.size(), 2u);
    EXPECT_EQ(loaded.HeroStartIndex(), 0);
    EXPECT_EQ(loaded.m_vCharas[1].m_vFlows.at(0).m_vCommands.at(0).m_oMove->m_nSpeed, 10);
}

TEST(StageFile, FieldListsOfTheCurrentAndOlderVersions) {
    cStageData stage;
    EXPECT_EQ(stage.Layout(576).fields.size(), 98u);
    EXPECT_EQ(stage.Layout(576).texts.size(), 1u);
    cStageSubData rule;
    EXPECT_EQ(rule.Layout(576).fields.size(), 8u);
    EXPECT_EQ(rule.Layout(124).fields.size(), 5u);

    // Head of a saved stage: version, 98 fields, the name, then the tail.
    std::vector<uint8_t> bytes = StageBytes(stage);
    cDataReader r = ReaderOver(bytes);
    EXPECT_EQ(r.Version(), 576u);
    EXPECT_EQ(r.U32("fields"), 98u);
    // Trailer last.
    ASSERT_GE(bytes.size(), 8u);
    const uint8_t* end = bytes.data() + bytes.size() - 4;
    EXPECT_EQ(end[0] | (end[1] << 8) | (end[2] << 16) | (uint32_t{end[3]} << 24), STAGE_TRAILER);

    // The common palette: empty body (two zero counts) and three lists.
    cCommonPaletteData palette;
    EXPECT_EQ(PaletteBytes(palette), (cBytes().U32(576).U32(0).U32(0).U32(0).U32(0).U32(0).b));
}

TEST(StageFile, DamagedBytesFailCleanly) {
    std::vector<uint8_t> whole = FilledBytes<cStageFile>(99, 3);
    cStageData stage;
    std::string error;
    ASSERT_TRUE(ReadStage(whole, stage, false, &error)) << error;
    ASSERT_GT(whole.size(), 1000u);
    // Every cut of the file fails with a reason, none crashes or hangs.
    for (size_t n = 0; n + 1 < whole.size(); n += (n < 400 ? 1 : 37)) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        cStageData s;
        std::string why;
        EXPECT_FALSE(ReadStage(cut, s, false, &why)) << "cut at " << n;
        EXPECT_FALSE(why.empty() && n >= 4) << "cut at " << n;
    }
}

TEST(StageFile, AbsurdCountsAndOverlongBodiesAreRefused) {
    struct cCase {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    // A body with more fields than version 576 registers.
    cBytes tooMany;
    tooMany.U32(576).U32(99);
    // A stage whose name claims more bytes than the file holds.
    cBytes longText;
    longText.U32(576).U32(0).U32(1).U32(0x7fffffff).U8('a');
    // A palette list of four thousand million blocks.
    cBytes manyBlocks;
    manyBlocks.U32(576).U32(0).U32(0).U32(0xffffffffu);
    const cCase cases[] = {
        {"fields", tooMany.b, "declares 99 fields"},
        {"text", longText.b, ""},
        {"count", manyBlocks.b, ""},
    };
    for (const cCase& c : cases) {
        std::string error;
        if (std::string(c.what) == "count") {
            cCommonPaletteData p;
            EXPECT_FALSE(ReadPalette(c.bytes, p, true, &error)) << c.what;
        } else {
            cStageData s;
            EXPECT_FALSE(ReadStage(c.bytes, s, true, &error)) << c.what;
        }
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(StageFile, MapsTooLargeToSetUpAreRefusedBeforeAnythingIsMade) {
    for (auto [w, h] : {std::pair{0, 15}, {20, -1}, {100000, 100000}}) {
        cStageData big;
        big.m_nWidth = w;
        big.m_nHeight = h;
        cStageData s;
        std::string error;
        EXPECT_FALSE(ReadStage(StageBytes(big), s, true, &error)) << w << " x " << h;
        EXPECT_NE(error.find("stage map"), std::string::npos) << error;
        // A tool still reads it as it stands.
        EXPECT_TRUE(ReadStage(StageBytes(big), s, false, &error)) << error;
    }
}

}  // namespace
