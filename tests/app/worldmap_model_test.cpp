// The world map's rules without drawing: active entries, passability,
// movement and the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/worldmap_model.h"
#include "data/user/play_data.h"
#include "data/world_map.h"
#include "input/player_input.h"

namespace {

// Builds an entry of the given kind for stage 5 and leaves every condition field as the type's own
// default, so each test sets only the conditions it checks; StageStates later marks it cleared by
// setting flag 5.
cWorldMapPosItemData Entry(int kind = WMENTRY_STAGE) {
    cWorldMapPosItemData e;
    e.m_nKind = kind;
    e.m_nStage = 5;
    return e;
}

// Keeps the entries in the order given, which matters because the first entry whose conditions
// hold is the one that counts.
cWorldMapPosData Point(int x, int y, std::vector<cWorldMapPosItemData> items) {
    cWorldMapPosData p;
    p.m_nX = x;
    p.m_nY = y;
    p.m_Items = std::move(items);
    return p;
}

// A 6 x 4 map: tile 0 grass, tile 1 rock (blocks); the whole right column is rock.
cWorldMapData SmallMap() {
    cWorldMapData map;
    map.SetSize(6, 4);
    cWorldMapListData grass, rock;
    rock.m_nId = 1;
    rock.m_bBlock = 1;
    rock.m_nPicture = 7;
    map.m_Tiles = {grass, rock};
    // Cell (x, y) is stored at y * m_nPitch + x, so this sets column 5 of all four rows to 1, the
    // rock type that blocks.
    for (int y = 0; y < 4; ++y) map.m_Cells[static_cast<size_t>(y * map.m_nPitch + 5)] = 1;
    return map;
}

// Read across each row, the table fixes the codes: 0 is ==, 1 is !=, 2 is >=, 3 is <=, 4 is > and
// 5 is <, while 6 and -1 hold for no value at all. For example, code 3 holds for 4 and 5 but not
// for 6.
TEST(WorldMapModel, VariableComparisons) {
    struct Case {
        int compare;
        bool below, equal, above;  // variable 4, 5, 6 against the value 5
    };
    const Case cases[] = {
        {0, false, true, false}, {1, true, false, true}, {2, false, true, true},   {3, true, true, false},
        {4, false, false, true}, {5, true, false, false}, {6, false, false, false}, {-1, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VariableComparisonHolds(4, c.compare, 5), c.below) << c.compare;
        EXPECT_EQ(VariableComparisonHolds(5, c.compare, 5), c.equal) << c.compare;
        EXPECT_EQ(VariableComparisonHolds(6, c.compare, 5), c.above) << c.compare;
    }
}

// The play data has flag 7 set, variable 3 at 10 and a best score sum of 500; an entry's flag,
// variable and score tests must all hold together.
TEST(WorldMapModel, EntryConditionsOnFlagsVariablesAndScore) {
    cPlayData play;
    play.NewGame(3, false);
    play.SetFlag(7, 1);
    play.SetVariable(3, 10);
    play.m_nBestScoreSum = 500;

    struct Case {
        const char* what;
        int needFlag, varNum, varValue, varCompare, minScore;
        bool holds;
    };
    const Case cases[] = {
        {"no condition", 0, 0, 0, 0, 0, true},
        {"flag set", 7, 0, 0, 0, 0, true},
        {"flag not set", 8, 0, 0, 0, 0, false},
        {"flag 0 is no condition", 0, 0, 0, 0, 0, true},
        {"negative flag is no condition", -4, 0, 0, 0, 0, true},
        {"flag beyond the list reads clear", 5000, 0, 0, 0, 0, false},
        {"variable equal", 0, 3, 10, 0, 0, true},
        {"variable not equal fails", 0, 3, 10, 1, 0, false},
        {"variable >= ", 0, 3, 10, 2, 0, true},
        {"variable > fails on equal", 0, 3, 10, 4, 0, false},
        {"variable < ", 0, 3, 11, 5, 0, true},
        {"variable 0 means no comparison", 0, 0, 99, 0, 0, true},
        {"unknown comparison fails", 0, 3, 10, 9, 0, false},
        {"score reached", 0, 0, 0, 0, 500, true},
        {"score short by one", 0, 0, 0, 0, 501, false},
        {"all three hold", 7, 3, 9, 4, 400, true},
        {"one of three fails", 7, 3, 9, 4, 600, false},
    };
    // Worked row "all three hold": flag 7 is set, 10 > 9 under code 4, and 500 >= 400. Raising the
    // minimum score to 600 is enough to fail it.
    for (const Case& c : cases) {
        cWorldMapPosItemData e = Entry();
        e.m_nNeedFlag = c.needFlag;
        e.m_nVarNum = c.varNum;
        e.m_nVarValue = c.varValue;
        e.m_nVarCompare = c.varCompare;
        e.m_nMinTotalScore = c.minScore;
        EXPECT_EQ(EntryConditionsHold(e, play), c.holds) << c.what;
    }
}

// The locked entry needs flag 9, so the wall at index 1 is picked first. With no entry holding, or
// with no entries at all, the result is -1; once flag 9 is set, index 0 wins.
TEST(WorldMapModel, TheFirstEntryWhoseConditionsHoldIsActive) {
    cPlayData play;
    play.NewGame(3, false);
    cWorldMapPosItemData locked = Entry(), open = Entry(WMENTRY_WALL), later = Entry();
    locked.m_nNeedFlag = 9;
    EXPECT_EQ(ActiveEntryIndex(Point(0, 0, {locked, open, later}), play), 1);
    EXPECT_EQ(ActiveEntryIndex(Point(0, 0, {locked}), play), -1);
    EXPECT_EQ(ActiveEntryIndex(Point(0, 0, {}), play), -1);
    play.SetFlag(9, 1);
    EXPECT_EQ(ActiveEntryIndex(Point(0, 0, {locked, open, later}), play), 0);
}

// When two points share a cell, the first one that has an active entry decides it. A stage listed
// first lets the hero in; a wall listed first stops him.
TEST(WorldMapModel, TwoPointsOnOneCell) {
    cPlayData play;
    play.NewGame(3, false);
    cWorldMapData map = SmallMap();
    cWorldMapPosItemData wall = Entry(WMENTRY_WALL), stage = Entry(), hidden = Entry();
    hidden.m_nNeedFlag = 12;

    map.m_Points = {Point(2, 1, {stage}), Point(2, 1, {wall})};
    cMapSpot spot = ActiveSpotAt(map, play, 2, 1);
    EXPECT_EQ(spot.nPoint, 0);
    EXPECT_NE(StageEntryAt(map, play, 2, 1), nullptr);
    EXPECT_TRUE(CellEnterable(map, play, 2, 1));

    map.m_Points = {Point(2, 1, {wall}), Point(2, 1, {stage})};
    EXPECT_EQ(ActiveSpotAt(map, play, 2, 1).nPoint, 0);
    EXPECT_FALSE(CellEnterable(map, play, 2, 1));

    // A point that shows nothing does not count; the next one on the cell does.
    map.m_Points = {Point(2, 1, {hidden}), Point(2, 1, {wall})};
    EXPECT_EQ(ActiveSpotAt(map, play, 2, 1).nPoint, 1);
    EXPECT_FALSE(CellEnterable(map, play, 2, 1));
}

// An active entry overrides the tile. Any kind except a wall makes even rock enterable, and a wall
// blocks grass. Only when no entry is active does the tile's block flag decide.
TEST(WorldMapModel, WhoDecidesWhetherACellCanBeEntered) {
    cPlayData play;
    play.NewGame(3, false);
    cWorldMapPosItemData hidden = Entry();
    hidden.m_nNeedFlag = 20;
    struct Case {
        const char* what;
        int x;                                  // column 5 is rock, the others grass
        std::vector<cWorldMapPosItemData> items;  // empty: no point on the cell
        bool enterable;
    };
    const Case cases[] = {
        {"grass", 1, {}, true},
        {"rock", 5, {}, false},
        {"a stage on rock can be entered", 5, {Entry()}, true},
        {"an entry of another kind on rock can be entered", 5, {Entry(1)}, true},
        {"a wall on grass stops the hero", 1, {Entry(WMENTRY_WALL)}, false},
        {"an invisible point on rock: the rock decides", 5, {hidden}, false},
        {"an invisible point on grass: the grass decides", 1, {hidden}, true},
        {"a failing entry before a wall: the wall is active", 1, {hidden, Entry(WMENTRY_WALL)}, false},
    };
    for (const Case& c : cases) {
        cWorldMapData map = SmallMap();
        if (!c.items.empty()) map.m_Points = {Point(c.x, 2, c.items)};
        EXPECT_EQ(CellEnterable(map, play, c.x, 2), c.enterable) << c.what;
    }
    // A cell whose number names no tile type shows nothing and lets the hero pass.
    cWorldMapData map = SmallMap();
    // This is cell (3, 2). The value 40 is far past the two tile types in m_Tiles, so TileTypeAt
    // finds none and nothing blocks the cell.
    map.m_Cells[static_cast<size_t>(2 * map.m_nPitch + 3)] = 40;
    EXPECT_EQ(TileTypeAt(map, 3, 2), nullptr);
    EXPECT_TRUE(CellEnterable(map, play, 3, 2));
}

// The stage counts as cleared once the flag with its own stage number is set. It opens by itself
// only when uncleared and m_bNoAutoEntry is 0. A cleared stage may be chosen again only with
// m_bEnterCleared.
TEST(WorldMapModel, StageStates) {
    cPlayData play;
    play.NewGame(3, false);
    cWorldMapPosItemData e = Entry();
    EXPECT_TRUE(OpensByItself(e, play));
    EXPECT_TRUE(MayBeChosen(e, play));
    e.m_bNoAutoEntry = 1;
    EXPECT_FALSE(OpensByItself(e, play));
    play.SetFlag(e.m_nStage, 1);
    e.m_bNoAutoEntry = 0;
    EXPECT_TRUE(StageCleared(e, play));
    EXPECT_FALSE(OpensByItself(e, play));
    EXPECT_FALSE(MayBeChosen(e, play));
    e.m_bEnterCleared = 1;
    EXPECT_TRUE(MayBeChosen(e, play));
}

// With several keys held, the first in the order left, right, up, down wins, so a step moves along
// one axis only. With no key held the step is (0, 0) and facing is -1.
TEST(WorldMapModel, MovementPrioritiesAndClamping) {
    struct Case {
        uint16_t dir;
        int dx, dy, facing;
    };
    const Case cases[] = {
        {0, 0, 0, -1},
        {DIR_LEFT, -1, 0, WMFACE_LEFT},
        {DIR_RIGHT, 1, 0, WMFACE_RIGHT},
        {DIR_UP, 0, -1, WMFACE_UP},
        {DIR_DOWN, 0, 1, WMFACE_DOWN},
        {DIR_LEFT | DIR_RIGHT, -1, 0, WMFACE_LEFT},
        {DIR_RIGHT | DIR_UP, 1, 0, WMFACE_RIGHT},
        {DIR_UP | DIR_DOWN, 0, -1, WMFACE_UP},
        {DIR_LEFT | DIR_DOWN, -1, 0, WMFACE_LEFT},
        {DIR_LEFT | DIR_RIGHT | DIR_UP | DIR_DOWN, -1, 0, WMFACE_LEFT},
    };
    for (const Case& c : cases) {
        cMapStep s = StepForDirections(c.dir);
        EXPECT_EQ(s.dx, c.dx) << c.dir;
        EXPECT_EQ(s.dy, c.dy) << c.dir;
        EXPECT_EQ(s.facing, c.facing) << c.dir;
    }

    cPlayData play;
    play.NewGame(3, false);
    cWorldMapData map = SmallMap();
    // Steps that would leave the 6 x 4 map are refused: from (0, 0) left or up, and from (4, 3)
    // down, the cell stays where it was.
    EXPECT_EQ(MoveOnMap(map, play, {0, 0}, StepForDirections(DIR_LEFT)), (cMapCell{0, 0}));
    EXPECT_EQ(MoveOnMap(map, play, {0, 0}, StepForDirections(DIR_UP)), (cMapCell{0, 0}));
    EXPECT_EQ(MoveOnMap(map, play, {4, 3}, StepForDirections(DIR_DOWN)), (cMapCell{4, 3}));
    EXPECT_EQ(MoveOnMap(map, play, {0, 0}, StepForDirections(DIR_DOWN)), (cMapCell{0, 1}));
    // Into the rock column: back to the old cell.
    EXPECT_EQ(MoveOnMap(map, play, {4, 1}, StepForDirections(DIR_RIGHT)), (cMapCell{4, 1}));
    EXPECT_EQ(MoveOnMap(map, play, {4, 1}, StepForDirections(0)), (cMapCell{4, 1}));
}

// ViewTopLeft puts the cursor at offset (9, 7) in the view, e.g. (30, 20) gives (21, 13).
// BackgroundCopy works in 32-pixel cells. A positive view coordinate becomes the source offset and
// a negative one the destination offset: (21, 13) copies from (672, 416), (-9, -7) draws at (288,
// 224), and (-3, 4) gives sy 128 and dx 96.
TEST(WorldMapModel, ViewAndBackgroundOffset) {
    EXPECT_EQ(ViewTopLeft({9, 7}), (cMapCell{0, 0}));
    EXPECT_EQ(ViewTopLeft({0, 0}), (cMapCell{-9, -7}));
    EXPECT_EQ(ViewTopLeft({30, 20}), (cMapCell{21, 13}));
    struct Case {
        cMapCell view;
        int sx, sy, dx, dy;
    };
    const Case cases[] = {
        {{0, 0}, 0, 0, 0, 0},
        {{21, 13}, 672, 416, 0, 0},
        {{-9, -7}, 0, 0, 288, 224},
        {{-3, 4}, 0, 128, 96, 0},
        {{5, -1}, 160, 0, 0, 32},
    };
    for (const Case& c : cases) {
        cBackCopy copy = BackgroundCopy(c.view);
        EXPECT_EQ(copy.sx, c.sx) << c.view.x << "," << c.view.y;
        EXPECT_EQ(copy.sy, c.sy) << c.view.x << "," << c.view.y;
        EXPECT_EQ(copy.dx, c.dx) << c.view.x << "," << c.view.y;
        EXPECT_EQ(copy.dy, c.dy) << c.view.x << "," << c.view.y;
    }
}

}  // namespace
