// The world map: sizes, load checks and clamps.
#include <gtest/gtest.h>

#include "core/error_box.h"
#include "data/world_map.h"
#include "round_trip.h"

namespace {

// Builds a point at (x, y) with a single item, so the first-list points carry an item whose score
// field the version test can read back.
cWorldMapPosData Point(int x, int y, const char* name) {
    cWorldMapPosData p;
    p.m_nX = x;
    p.m_nY = y;
    p.m_strName = name;
    p.m_Items.resize(1);
    return p;
}

// A 5 x 3 map whose cell at (x, y) holds y*10 + x, so each value names its own coordinates: (4, 2)
// holds 24. It has two tiles, the second blocking, two points in the first list and one in the
// second, and the start at (2, 1) inside the map.
cRecordFile<cWorldMapData> SampleMap() {
    cRecordFile<cWorldMapData> file;
    cWorldMapData& map = file.record;
    EXPECT_TRUE(map.SetSize(5, 3));
    // Cells are indexed by row times pitch, not width. With width 5 the pitch is 8, so (4, 2) sits
    // at index 2*8 + 4 = 20.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) map.m_Cells[static_cast<size_t>(y * map.m_nPitch + x)] = y * 10 + x;
    map.m_Tiles.resize(2);
    map.m_Tiles[1].m_bBlock = 1;
    map.m_Points = {Point(0, 0, "a"), Point(4, 2, "b")};
    map.m_Points2 = {Point(1, 1, "c")};
    map.m_Points[0].m_Items[0].m_nMinTotalScore = 7;
    map.m_nStartX = 2;
    map.m_nStartY = 1;
    return file;
}

// Each case gives a width with the pitch and shift SetSize must pick. The pitch is the smallest
// power of two at or above the width and the shift is its base-two logarithm, so 20 gives 32 and
// 5, while 32 stays 32. The cell buffer holds pitch times height cells, and an empty SizeProblem
// means the sizes agree.
TEST(WorldMap, PitchIsTheNextPowerOfTwo) {
    struct cCase {
        int width, pitch, shift;
    };
    for (cCase c : {cCase{1, 1, 0}, cCase{2, 2, 1}, cCase{3, 4, 2}, cCase{20, 32, 5}, cCase{32, 32, 5},
                    cCase{33, 64, 6}}) {
        cWorldMapData map;
        ASSERT_TRUE(map.SetSize(c.width, 4));
        EXPECT_EQ(map.m_nPitch, c.pitch) << c.width;
        EXPECT_EQ(map.m_nPitchShift, c.shift) << c.width;
        EXPECT_EQ(map.m_Cells.size(), static_cast<size_t>(c.pitch * 4));
        EXPECT_EQ(map.SizeProblem(), "");
    }
}

// Resizing keeps the cells of the rectangle common to the old and new sizes and zeroes the rest.
// After 5 x 3 becomes 3 x 5, (2, 2) still holds 22 and (0, 1) holds 10, while row 4 is new and
// holds 0. Widening to 40 moves to pitch 64 and keeps the old values.
TEST(WorldMap, SetSizeKeepsTheCommonRectangle) {
    cWorldMapData map = SampleMap().record;
    ASSERT_TRUE(map.SetSize(3, 5));
    EXPECT_EQ(map.Cell(2, 2), 22);
    EXPECT_EQ(map.Cell(0, 1), 10);
    EXPECT_EQ(map.Cell(1, 4), 0);
    ASSERT_TRUE(map.SetSize(40, 5));
    EXPECT_EQ(map.m_nPitch, 64);
    EXPECT_EQ(map.Cell(2, 2), 22);
    EXPECT_EQ(map.Cell(39, 0), 0);
}

// The four refused sizes raise only two message boxes, the first being the zero-side message
// matched below. A refused call leaves the map as it was, still 5 wide.
TEST(WorldMap, SetSizeRefusesZeroAndAbsurdSides) {
    std::vector<std::string> boxes;
    SetMessageBoxHandler([&](const std::string& text, const std::string&, eBoxKind) {
        boxes.push_back(text);
        return true;
    });
    cWorldMapData map = SampleMap().record;
    EXPECT_FALSE(map.SetSize(0, 4));
    EXPECT_FALSE(map.SetSize(4, 0));
    EXPECT_FALSE(map.SetSize(-3, 4));
    EXPECT_FALSE(map.SetSize(1 << 20, 4));
    // The handler is reset before the asserts, because a failing ASSERT returns at once and would
    // leave installed a lambda that refers to the local vector.
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "SetSize()で 0 を指定しました！");
    EXPECT_EQ(map.m_nWidth, 5);
}

// Bytes saved at the current version load back and save to the same bytes. Saved under version
// 208, the items carry no minimum total score, so it loads as 0 rather than the 7 set on the first
// point's item.
TEST(WorldMap, RoundTripsAndPointItemsLoseTheScoreBefore209) {
    cRecordFile<cWorldMapData> file = SampleMap();
    std::vector<uint8_t> bytes = ContentBytes(file);
    cRecordFile<cWorldMapData> back;
    ASSERT_TRUE(LoadContentBytes(bytes, back));
    EXPECT_EQ(ContentBytes(back), bytes);
    EXPECT_EQ(back.record.Cell(4, 2), 24);
    EXPECT_EQ(back.record.m_Points2[0].m_strName, "c");

    std::vector<uint8_t> old;
    {
        // The older save version holds only inside this block, so the saves outside it use the
        // current version.
        cScopedSaveVersion v(208);
        old = ContentBytes(file);
    }
    cRecordFile<cWorldMapData> fromOld;
    ASSERT_TRUE(LoadContentBytes(old, fromOld));
    EXPECT_EQ(fromOld.record.m_Points[0].m_Items[0].m_nMinTotalScore, 0);
}

// A start past the right or bottom edge clamps to the last cell, (4, 2) on a 5 x 3 map, and a
// negative start clamps to 0. On load, points outside the map are dropped from both lists and the
// rest keep their order, so "b" stays second and "c" stays alone.
TEST(WorldMap, LoadClampsTheStartCellBothWaysAndFiltersBothPointLists) {
    struct cCase {
        int startX, startY, wantX, wantY;
    };
    for (cCase c : {cCase{9, 7, 4, 2}, cCase{-5, -1, 0, 0}, cCase{3, 1, 3, 1}}) {
        cRecordFile<cWorldMapData> file = SampleMap();
        file.record.m_nStartX = c.startX;
        file.record.m_nStartY = c.startY;
        file.record.m_Points.push_back(Point(5, 0, "right of the map"));
        file.record.m_Points.push_back(Point(0, -1, "above the map"));
        // The point is inserted at the front so the filter must drop an entry ahead of a kept one,
        // not only at the tail.
        file.record.m_Points2.insert(file.record.m_Points2.begin(), Point(2, 3, "below the map"));
        file.record.m_Points2.push_back(Point(-1, 2, "left of the map"));
        std::vector<uint8_t> bytes = ContentBytes(file);

        cRecordFile<cWorldMapData> back;
        ASSERT_TRUE(LoadContentBytes(bytes, back));
        EXPECT_EQ(back.record.m_nStartX, c.wantX);
        EXPECT_EQ(back.record.m_nStartY, c.wantY);
        ASSERT_EQ(back.record.m_Points.size(), 2u);
        EXPECT_EQ(back.record.m_Points[1].m_strName, "b");
        ASSERT_EQ(back.record.m_Points2.size(), 1u);
        EXPECT_EQ(back.record.m_Points2[0].m_strName, "c");

        // Read as it stands (qvdata dump), nothing is changed.
        cRecordFile<cWorldMapData> stored;
        // Passing false loads without clamping or filtering, so all four first-list points remain
        // and saving gives back the same bytes.
        ASSERT_TRUE(LoadContentBytes(bytes, stored, false));
        EXPECT_EQ(stored.record.m_Points.size(), 4u);
        EXPECT_EQ(ContentBytes(stored), bytes);
    }
}

// Each damage makes the stored sizes disagree with the cell buffer. The sample has pitch 8, shift
// 3 and 24 cells, so one cell more or less breaks pitch times height. Pitch 4 with 12 cells agrees
// with itself but is below width 5. Loading must fail with an error that mentions the world map.
TEST(WorldMap, SizesThatDisagreeWithTheCellsAreRefused) {
    struct cCase {
        const char* what;
        void (*damage)(cWorldMapData&);
    };
    const cCase cases[] = {
        {"one cell missing", [](cWorldMapData& m) { m.m_Cells.pop_back(); }},
        {"one cell too many", [](cWorldMapData& m) { m.m_Cells.push_back(0); }},
        {"pitch below the width", [](cWorldMapData& m) { m.m_nPitch = 4; m.m_nPitchShift = 2; m.m_Cells.resize(12); }},
        {"shift disagrees", [](cWorldMapData& m) { m.m_nPitchShift = 2; }},
        {"width 0", [](cWorldMapData& m) { m.m_nWidth = 0; }},
        {"negative height", [](cWorldMapData& m) { m.m_nHeight = -3; }},
        {"huge width", [](cWorldMapData& m) { m.m_nWidth = 0x7FFFFFFF; }},
    };
    for (const cCase& c : cases) {
        cRecordFile<cWorldMapData> file = SampleMap();
        c.damage(file.record);
        std::vector<uint8_t> bytes = ContentBytes(file);
        cRecordFile<cWorldMapData> back;
        std::string error;
        EXPECT_FALSE(LoadContentBytes(bytes, back, true, &error)) << c.what;
        EXPECT_NE(error.find("world map"), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
