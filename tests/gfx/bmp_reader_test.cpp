/*
 * Checks DecodeBitmap against BMP byte streams built in memory by the gfxtest helpers MakeBmp
 * (from a cBmpRecipe) and MakeBmp24. One 3 x 2 picture is stored at every accepted depth and
 * compression and must decode to the same colours. A 1-bit image and palette indices past a short
 * table are also checked. Corrupt and randomly damaged files must be refused with a message and no
 * pixels, or else decode to a consistent size. A long run of RLE runs past a row's end must not
 * push the next row off column 0.
 */
#include <gtest/gtest.h>

#include "gfx/bmp_reader.h"
#include "gfx_test_support.h"

using namespace gfxtest;

namespace {

// Plain 0xRRGGBB values; decoded pixels may carry something in the top byte, which Colours masks
// away before comparing.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Records a non-fatal failure, with the decoder's message, when the outcome differs from expectOk.
// It still returns the image, so callers' size asserts catch an empty result.
cBitmapImage Decode(const std::vector<uint8_t>& bytes, bool expectOk = true) {
    cBitmapImage img;
    std::string error;
    bool ok = DecodeBitmap(bytes.data(), bytes.size(), img, error);
    EXPECT_EQ(ok, expectOk) << error;
    return img;
}

// Keeps the low 24 bits of each pixel in img.pixels order. The tests expect the top row first,
// whatever row order the file used.
std::vector<uint32_t> Colours(const cBitmapImage& img) {
    std::vector<uint32_t> v;
    for (uint32_t p : img.pixels) v.push_back(p & 0xFFFFFF);
    return v;
}

TEST(BmpReader, DecodesEveryDepthToTheSamePicture) {
    // A 3 x 2 picture (top row red green blue, bottom row white red green)
    // stored at every depth and layout the reader accepts.
    const std::vector<uint32_t> want = {kRed, kGreen, kBlue, kWhite, kRed, kGreen};
    struct Case {
        const char* name;
        cBmpRecipe recipe;
    };
    std::vector<Case> cases;
    {
        // The braces give width, height and bits per pixel. Each 8-bit row is 3 index bytes plus 1
        // pad byte, stored bottom row first: 3 0 1 is white red green, then 0 1 2 is red green
        // blue.
        cBmpRecipe s{3, 2, 8};
        s.table = {kRed, kGreen, kBlue, kWhite};
        s.clrUsed = 4;  // shorter than 256 entries
        s.pixels = {3, 0, 1, 0, 0, 1, 2, 0};  // bottom row first, rows padded to 4 bytes
        cases.push_back({"8 bits, short table", s});
    }
    {
        // A negative height stores rows top-down, so the top row's indices come first here.
        cBmpRecipe s{3, -2, 8};
        s.table = {kRed, kGreen, kBlue, kWhite};
        s.clrUsed = 4;
        s.pixels = {0, 1, 2, 0, 3, 0, 1, 0};
        cases.push_back({"8 bits, top-down", s});
    }
    {
        // The high nibble comes first: 0x30 0x10 gives indices 3 0 1 (with a spare nibble), padded
        // to 4 bytes; 0x01 0x20 gives 0 1 2.
        cBmpRecipe s{3, 2, 4};
        s.table = {kRed, kGreen, kBlue, kWhite};
        s.clrUsed = 4;
        s.pixels = {0x30, 0x10, 0, 0, 0x01, 0x20, 0, 0};
        cases.push_back({"4 bits", s});
    }
    {
        cBmpRecipe s{3, 2, 16};
        // Keeps the top five bits of each channel in 5-5-5 order: kRed gives 31 << 10 = 0x7C00,
        // kGreen gives 0x03E0, kBlue gives 0x001F.
        auto p555 = [](uint32_t c) {
            return static_cast<uint16_t>((((c >> 19) & 31) << 10) | (((c >> 11) & 31) << 5) | ((c >> 3) & 31));
        };
        std::vector<uint32_t> rows[2] = {{kWhite, kRed, kGreen}, {kRed, kGreen, kBlue}};
        for (auto& row : rows) {
            for (uint32_t c : row) AppendLe16(s.pixels, p555(c));
            // Three 2-byte pixels make 6 bytes; the extra 0 brings the row to 8, a multiple of 4.
            AppendLe16(s.pixels, 0);
        }
        cases.push_back({"16 bits 555", s});
    }
    {
        // The fourth value 3 selects bit-field compression, so the three masks below decide the
        // channel layout instead of 5-5-5.
        cBmpRecipe s{3, 2, 16, 3};
        s.masks = {0xF800, 0x07E0, 0x001F};
        auto p565 = [](uint32_t c) {
            // Green keeps six bits here ((c >> 10) & 63) to fill the 0x07E0 mask.
            return static_cast<uint16_t>((((c >> 19) & 31) << 11) | (((c >> 10) & 63) << 5) | ((c >> 3) & 31));
        };
        std::vector<uint32_t> rows[2] = {{kWhite, kRed, kGreen}, {kRed, kGreen, kBlue}};
        for (auto& row : rows) {
            for (uint32_t c : row) AppendLe16(s.pixels, p565(c));
            AppendLe16(s.pixels, 0);
        }
        cases.push_back({"16 bits 565 bit fields", s});
    }
    {
        // A row of three 4-byte pixels is 12 bytes, already a multiple of 4, so no padding is
        // appended.
        cBmpRecipe s{3, 2, 32};
        std::vector<uint32_t> rows[2] = {{kWhite, kRed, kGreen}, {kRed, kGreen, kBlue}};
        for (auto& row : rows)
            for (uint32_t c : row) AppendLe32(s.pixels, 0x7F000000u | c);  // the fourth byte is not alpha
        cases.push_back({"32 bits", s});
    }
    {
        // Compression 1 is RLE8. The bytes pair up as (1,3) (1,0) (1,1) for white red green, then
        // (0,0), then (0,3) with 0 1 2 and a pad byte, then (0,1).
        cBmpRecipe s{3, 2, 8, 1};
        s.table = {kRed, kGreen, kBlue, kWhite};
        s.clrUsed = 4;
        // bottom row: three runs of one, end of line; top row: an absolute
        // run of three (padded to a word), end of bitmap
        s.pixels = {1, 3, 1, 0, 1, 1, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1};
        cases.push_back({"RLE8", s});
    }
    {
        // Compression 2 is RLE4. (1,0x30) gives one nibble 3, (2,0x01) gives 0 then 1, and (0,0)
        // ends the line. Then (0,3) reads 0x01 0x20 as nibbles 0 1 2, and (0,1) ends the bitmap.
        cBmpRecipe s{3, 2, 4, 2};
        s.table = {kRed, kGreen, kBlue, kWhite};
        s.clrUsed = 4;
        // bottom row: a run of one (3), a run of two alternating 0 and 1, end of
        // line; top row: an absolute run of three nibbles, end of bitmap
        s.pixels = {1, 0x30, 2, 0x01, 0, 0, 0, 3, 0x01, 0x20, 0, 1};
        cases.push_back({"RLE4", s});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cBitmapImage img = Decode(MakeBmp(c.recipe));
        // An ASSERT inside the loop ends the whole test, so the cases after a wrong size are not
        // run.
        ASSERT_EQ(img.nWidth, 3);
        ASSERT_EQ(img.nHeight, 2);
        std::vector<uint32_t> got = Colours(img);
        // Only the top five bits of each channel are compared. The low three bits after widening,
        // and green's sixth bit, are left out of both sides.
        if (c.recipe.bits == 16) {
            // Five or six bits per channel widen back to full intensity.
            for (auto& v : got) v = v & 0xF8F8F8;
            std::vector<uint32_t> w;
            for (uint32_t x : want) w.push_back(x & 0xF8F8F8);
            EXPECT_EQ(got, w);
        } else {
            EXPECT_EQ(got, want);
        }
    }
}

// Ten 1-bit pixels need 2 bytes, padded to 4. 0xA0 gives 1 0 1 0 0 0 0 0, and 0x40 gives pixel 8 =
// 0 and pixel 9 = 1. indices holds the raw palette indices beside the colours.
TEST(BmpReader, OneBitAndIndicesPastAShortTable) {
    cBmpRecipe s{10, 1, 1};
    s.table = {0x000000, 0xFFFFFF};
    s.pixels = {0xA0, 0x40, 0, 0};  // 1010 0000 01..
    cBitmapImage img = Decode(MakeBmp(s));
    ASSERT_EQ(img.nWidth, 10);
    EXPECT_EQ(img.indices[0], 1);
    EXPECT_EQ(img.indices[1], 0);
    EXPECT_EQ(img.indices[2], 1);
    EXPECT_EQ(img.indices[9], 1);
    EXPECT_EQ(img.pixels[9] & 0xFFFFFF, 0xFFFFFFu);

    // A one-entry table with index 7 in the second pixel: the decode must still succeed, and that
    // pixel comes out 0 in its low 24 bits.
    cBmpRecipe t{2, 1, 8};
    t.table = {kRed};
    t.clrUsed = 1;
    t.pixels = {0, 7, 0, 0};  // index 7 has no entry: black
    cBitmapImage img2 = Decode(MakeBmp(t));
    EXPECT_EQ(img2.pixels[0] & 0xFFFFFF, kRed);
    EXPECT_EQ(img2.pixels[1] & 0xFFFFFF, 0u);
}

TEST(BmpReader, RefusesCorruptFilesWithoutCrashing) {
    // The byte edits below use the standard BMP header offsets: signature at 0, pixel offset at
    // 10, info header size at 14, width at 18, height at 22 and bit count at 28, all
    // little-endian.
    std::vector<uint8_t> good = MakeBmp24(4, 4, std::vector<uint32_t>(16, kRed));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"no signature", [&] { auto b = good; b[0] = 'X'; return b; }()});
    cases.push_back({"truncated pixels", std::vector<uint8_t>(good.begin(), good.end() - 5)});
    // Twenty bytes end six bytes into the info header, which starts at offset 14.
    cases.push_back({"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 20)});
    cases.push_back({"header size past the file", [&] { auto b = good; b[14] = 0xFF; b[15] = 0xFF; return b; }()});
    cases.push_back({"pixel offset past the file", [&] { auto b = good; b[10] = 0xFF; b[11] = 0xFF; return b; }()});
    cases.push_back({"zero width", [&] { auto b = good; b[18] = b[19] = b[20] = b[21] = 0; return b; }()});
    // Sets the height field to 0x40000000, which is 1073741824 rows.
    cases.push_back({"absurd height", [&] { auto b = good; b[22] = 0; b[23] = 0; b[24] = 0; b[25] = 0x40; return b; }()});
    // Sets the width field to 0x00100000, which is 1048576 columns against 4 rows of real pixel
    // data.
    cases.push_back({"absurd width", [&] { auto b = good; b[18] = 0; b[19] = 0; b[20] = 0x10; b[21] = 0; return b; }()});
    cases.push_back({"bad bit count", [&] { auto b = good; b[28] = 7; return b; }()});
    {
        // (4,0) is a run of four, (0,0) ends the line, and (0,200) asks for 200 literal bytes the
        // stream does not hold.
        cBmpRecipe s{4, 4, 8, 1};
        s.table = {kRed};
        s.clrUsed = 1;
        s.pixels = {4, 0, 0, 0, 0, 200};  // an absolute run of 200 bytes that are not there
        cases.push_back({"RLE run past the file", MakeBmp(s)});
    }
    {
        cBmpRecipe s{4, 4, 8};
        // 100000 entries of 4 bytes each, about 400000 bytes against a file of a few hundred.
        s.clrUsed = 100000;  // colour table longer than the file
        s.pixels.assign(16, 0);
        cases.push_back({"colour table past the file", MakeBmp(s)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cBitmapImage img;
        std::string error;
        // A refusal must both report a message and leave the output image without pixels.
        EXPECT_FALSE(DecodeBitmap(c.bytes.data(), c.bytes.size(), img, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(img.pixels.empty());
    }
}

TEST(BmpReader, RunsPastTheRowEndStayClippedHoweverManyThereAre) {
    // Enough runs of 255 past the end of a one-pixel row to carry a plain
    // column counter past INT_MAX; the next row must still start at column 0.
    cBmpRecipe s{1, 2, 8, 1};
    s.table = {kRed, kGreen, kBlue};
    s.clrUsed = 3;
    s.pixels = {1, 0};  // bottom row: red
    // 2^31 / 255 = 8421504, plus 2 gives 8421506 runs. Their 2147484030 pixels exceed INT_MAX
    // (2147483647), at 2 bytes per run, about 16.8 MB of stream.
    const size_t runs = (size_t{1} << 31) / 255 + 2;
    s.pixels.reserve(s.pixels.size() + 2 * runs + 6);
    for (size_t i = 0; i < runs; ++i) {
        s.pixels.push_back(255);
        s.pixels.push_back(1);
    }
    // (0,0) ends the line, (1,2) is one blue pixel and (0,1) ends the bitmap.
    for (uint8_t b : {0, 0, 1, 2, 0, 1}) s.pixels.push_back(b);  // end of line; top row: blue; end
    cBitmapImage img = Decode(MakeBmp(s));
    ASSERT_EQ(img.nWidth, 1);
    ASSERT_EQ(img.nHeight, 2);
    // Rows come out top first, so the later blue row leads.
    EXPECT_EQ(Colours(img), (std::vector<uint32_t>{kBlue, kRed}));
}

}  // namespace

namespace {

// Damages three seeds (24-bit, RLE8 and RLE4) at random, using a fixed-seed generator so every run
// sees the same 3000 files. Any file the decoder accepts must have exactly width x height pixels.
TEST(BmpReader, SurvivesRandomDamage) {
    std::vector<std::vector<uint8_t>> seeds;
    seeds.push_back(MakeBmp24(5, 3, std::vector<uint32_t>(15, 0x123456)));
    cBmpRecipe rle(7, 5, 8, 1);
    rle.table = {0x000000, 0xFFFFFF, 0xFF0000};
    rle.clrUsed = 3;
    rle.pixels = {3, 1, 0, 4, 1, 2, 0, 1, 0, 0, 0, 2, 2, 1, 5, 2, 0, 0, 0, 1};
    seeds.push_back(MakeBmp(rle));
    cBmpRecipe rle4(7, 5, 4, 2);
    rle4.table = {0x000000, 0xFFFFFF};
    rle4.pixels = {5, 0x10, 0, 3, 0x10, 0x10, 0, 0, 0, 1};
    seeds.push_back(MakeBmp(rle4));
    uint32_t state = 12345;
    auto next = [&] {
        // A linear congruential step; the result is bits 16 to 30, so 0 to 32767.
        state = state * 214013u + 2531011u;
        return (state >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 3000; ++round) {
        // Each round starts again from an undamaged seed, so b.size() is never 0 at the modulo in
        // the flip loop, even after an earlier truncation.
        std::vector<uint8_t> b = seeds[round % seeds.size()];
        int flips = 1 + next() % 6;
        for (int i = 0; i < flips; ++i) b[next() % b.size()] = static_cast<uint8_t>(next());
        // In about a quarter of rounds the file is cut to a random length, possibly zero.
        if (next() % 4 == 0) b.resize(next() % b.size());
        cBitmapImage img;
        std::string error;
        if (DecodeBitmap(b.data(), b.size(), img, error)) {
            // The cast happens before the multiply, so large dimensions cannot overflow int in the
            // comparison.
            ASSERT_EQ(img.pixels.size(), static_cast<size_t>(img.nWidth) * img.nHeight);
        }
    }
}

}  // namespace
