// The rules of the world map that do not draw: which entry of a point is
// active, which cell the hero may enter, how the pad moves him, and where
// the view stands. The scene reads them each frame; the tests read them too.
#pragma once

#include <cstdint>

class cWorldMapData;
class cWorldMapPosData;
class cWorldMapPosItemData;
class cWorldMapListData;
class cPlayData;

// Point entry kinds that mean something to the map.
enum : int32_t { WMENTRY_STAGE = 0, WMENTRY_WALL = 2 };

// The hero's facing on the map, as the play record keeps it.
enum : int32_t { WMFACE_DOWN = 0, WMFACE_UP = 1, WMFACE_LEFT = 2, WMFACE_RIGHT = 3 };

// The cursor always stands at this screen position; the view is 20 x 15
// cells around it.
constexpr int WM_CURSOR_SCREEN_X = 288;
constexpr int WM_CURSOR_SCREEN_Y = 224;
constexpr int WM_VIEW_COLUMNS = 20;
constexpr int WM_VIEW_ROWS = 15;
constexpr int WM_CELL = 32;

struct cMapCell {
    int x = 0;
    int y = 0;
    bool operator==(const cMapCell&) const = default;
};

// Comparison `compare` (0 equal, 1 not equal, 2 >=, 3 <=, 4 >, 5 <) of a
// variable with a value; any other comparison fails.
bool VariableComparisonHolds(int32_t variable, int32_t compare, int32_t value);

// An entry's conditions: its required flag, its variable comparison and its
// minimum total score (the sum of best scores the menus show).
bool EntryConditionsHold(const cWorldMapPosItemData& entry, const cPlayData& play);

// The first entry of a point whose conditions hold, or -1 (the point is then
// neither drawn nor counted).
int ActiveEntryIndex(const cWorldMapPosData& point, const cPlayData& play);

// A point of the map with its active entry.
struct cMapSpot {
    int nPoint = -1;
    int nEntry = -1;
    bool IsActive() const { return nPoint >= 0 && nEntry >= 0; }
};

// The point that counts on a cell: the first point of the list on that cell
// that has an active entry (a point without one is invisible).
cMapSpot ActiveSpotAt(const cWorldMapData& map, const cPlayData& play, int x, int y);
// The active entry of a spot; null for none.
const cWorldMapPosItemData* SpotEntry(const cWorldMapData& map, const cMapSpot& spot);
// The stage entry of the point on a cell, or null when the cell holds none.
const cWorldMapPosItemData* StageEntryAt(const cWorldMapData& map, const cPlayData& play, int x, int y);

// The stage of an entry is cleared when the global flag of its number is set.
bool StageCleared(const cWorldMapPosItemData& entry, const cPlayData& play);
// Standing on it opens it by itself: not cleared and no no-automatic-entry mark.
bool OpensByItself(const cWorldMapPosItemData& entry, const cPlayData& play);
// The decide button may open it: not cleared, or enterable when cleared.
bool MayBeChosen(const cWorldMapPosItemData& entry, const cPlayData& play);

// The tile type of a cell; null outside the map and for a cell whose number
// names no tile type (such a cell shows nothing and lets the hero pass).
const cWorldMapListData* TileTypeAt(const cWorldMapData& map, int x, int y);

// Whether the hero may stand on a cell: a point's active wall entry stops
// him; any other active entry lets him in whatever the tile; without one the
// tile's blocks-movement setting decides.
bool CellEnterable(const cWorldMapData& map, const cPlayData& play, int x, int y);

// One press of the pad: left before right, right before up, up before down.
struct cMapStep {
    int dx = 0;
    int dy = 0;
    int facing = -1;  // -1: no direction pressed
    bool Pressed() const { return facing >= 0; }
};
cMapStep StepForDirections(uint16_t dir);

// The cell a step leads to, clamped to the map.
cMapCell StepTarget(const cWorldMapData& map, cMapCell from, const cMapStep& step);

// Where the hero ends up after a step from `from` (the same cell when the
// target cannot be entered).
cMapCell MoveOnMap(const cWorldMapData& map, const cPlayData& play, cMapCell from, const cMapStep& step);

// The view's top-left cell for a cursor cell.
cMapCell ViewTopLeft(cMapCell cursor);

// The 640 x 480 copy of the background picture for a view: source and
// destination corners (a negative view coordinate moves the destination
// instead of the source).
struct cBackCopy {
    int sx = 0;
    int sy = 0;
    int dx = 0;
    int dy = 0;
};
cBackCopy BackgroundCopy(cMapCell viewTopLeft);
