/*
 * Evaluates the world map's rules from the map data and the play record, without drawing anything.
 * A point's active entry is its first entry whose flag, variable and score conditions all hold;
 * ActiveSpotAt, SpotEntry and the predicates build on that to find stages, walls and passable
 * cells. Pad directions become one-cell steps, clamped to the map and refused when the target cell
 * cannot be entered. The view and background-copy helpers turn the cursor cell into screen
 * offsets.
 */
#include "app/scenes/worldmap_model.h"

#include <algorithm>

#include "core/checked_index.h"
#include "data/user/play_data.h"
#include "data/world_map.h"

bool VariableComparisonHolds(int32_t variable, int32_t compare, int32_t value) {
    switch (compare) {
        case 0: return variable == value;
        case 1: return variable != value;
        case 2: return variable >= value;
        case 3: return variable <= value;
        case 4: return variable > value;
        case 5: return variable < value;
        default: return false;
    }
}

bool EntryConditionsHold(const cWorldMapPosItemData& entry, const cPlayData& play) {
    // A required flag of 0 or less means there is no flag condition, and a variable number of 0
    // means there is no comparison. For example, need flag 5 with flag 5 clear fails at once,
    // while variable 3 with compare 2 and value 10 holds only while variable 3 is at least 10.
    if (entry.m_nNeedFlag > 0 && play.Flag(entry.m_nNeedFlag) == 0) return false;
    if (entry.m_nVarNum != 0 &&
        !VariableComparisonHolds(play.Variable(entry.m_nVarNum), entry.m_nVarCompare, entry.m_nVarValue))
        return false;
    // The score minimum is always checked; a minimum of 0 passes whenever the sum is non-negative.
    return play.m_nBestScoreSum >= entry.m_nMinTotalScore;
}

int ActiveEntryIndex(const cWorldMapPosData& point, const cPlayData& play) {
    for (size_t i = 0; i < point.m_Items.size(); ++i)
        if (EntryConditionsHold(point.m_Items[i], play)) return static_cast<int>(i);
    return -1;
}

cMapSpot ActiveSpotAt(const cWorldMapData& map, const cPlayData& play, int x, int y) {
    for (size_t i = 0; i < map.m_Points.size(); ++i) {
        const cWorldMapPosData& p = map.m_Points[i];
        // Points are searched in list order. A point on the cell with no active entry is skipped,
        // so a later point on the same cell can be the one that counts.
        if (p.m_nX != x || p.m_nY != y) continue;
        int entry = ActiveEntryIndex(p, play);
        if (entry >= 0) return {static_cast<int>(i), entry};
    }
    return {};
}

const cWorldMapPosItemData* SpotEntry(const cWorldMapData& map, const cMapSpot& spot) {
    if (!spot.IsActive() || !InRange(map.m_Points, spot.nPoint)) return nullptr;
    const cWorldMapPosData& p = map.m_Points[static_cast<size_t>(spot.nPoint)];
    if (!InRange(p.m_Items, spot.nEntry)) return nullptr;
    return &p.m_Items[static_cast<size_t>(spot.nEntry)];
}

const cWorldMapPosItemData* StageEntryAt(const cWorldMapData& map, const cPlayData& play, int x, int y) {
    const cWorldMapPosItemData* e = SpotEntry(map, ActiveSpotAt(map, play, x, y));
    // Returns null for an empty cell and for an active entry of any kind other than a stage.
    return e && e->m_nKind == WMENTRY_STAGE ? e : nullptr;
}

bool StageCleared(const cWorldMapPosItemData& entry, const cPlayData& play) { return play.Flag(entry.m_nStage) != 0; }

bool OpensByItself(const cWorldMapPosItemData& entry, const cPlayData& play) {
    // A cleared stage never opens by itself, whatever its no-automatic-entry mark says.
    return !StageCleared(entry, play) && entry.m_bNoAutoEntry == 0;
}

bool MayBeChosen(const cWorldMapPosItemData& entry, const cPlayData& play) {
    return !StageCleared(entry, play) || entry.m_bEnterCleared != 0;
}

const cWorldMapListData* TileTypeAt(const cWorldMapData& map, int x, int y) {
    if (!map.InMap(x, y)) return nullptr;
    // Cells are stored row by row, m_nPitch per row. The index is computed in long long so that y
    // * pitch cannot overflow int before the range check. Example: with pitch 50, cell (3, 2) is
    // index 103.
    long long index = static_cast<long long>(y) * map.m_nPitch + x;
    if (!InRange(map.m_Cells, index)) return nullptr;
    int32_t tile = map.m_Cells[static_cast<size_t>(index)];
    if (!InRange(map.m_Tiles, tile)) return nullptr;
    return &map.m_Tiles[static_cast<size_t>(tile)];
}

bool CellEnterable(const cWorldMapData& map, const cPlayData& play, int x, int y) {
    if (const cWorldMapPosItemData* e = SpotEntry(map, ActiveSpotAt(map, play, x, y)))
        return e->m_nKind != WMENTRY_WALL;
    const cWorldMapListData* tile = TileTypeAt(map, x, y);
    // A cell whose tile type is missing counts as passable.
    return !tile || tile->m_bBlock == 0;
}

cMapStep StepForDirections(uint16_t dir) {
    // Bits 1, 2, 4 and 8 are left, right, up and down. Because they are tested in that order, left
    // and right together give left, and up and right together give right.
    if (dir & 1) return {-1, 0, WMFACE_LEFT};
    if (dir & 2) return {1, 0, WMFACE_RIGHT};
    if (dir & 4) return {0, -1, WMFACE_UP};
    if (dir & 8) return {0, 1, WMFACE_DOWN};
    return {};
}

cMapCell StepTarget(const cWorldMapData& map, cMapCell from, const cMapStep& step) {
    cMapCell to{from.x + step.dx, from.y + step.dy};
    // max(0, ...) keeps the upper bound from going below 0 on an empty map. Stepping left from x =
    // 0 yields x = 0 again, so the hero stays where he is.
    to.x = std::clamp(to.x, 0, std::max(0, map.m_nWidth - 1));
    to.y = std::clamp(to.y, 0, std::max(0, map.m_nHeight - 1));
    return to;
}

cMapCell MoveOnMap(const cWorldMapData& map, const cPlayData& play, cMapCell from, const cMapStep& step) {
    if (!step.Pressed()) return from;
    cMapCell to = StepTarget(map, from, step);
    return CellEnterable(map, play, to.x, to.y) ? to : from;
}

cMapCell ViewTopLeft(cMapCell cursor) {
    // The cursor stands 288 / 32 = 9 and 224 / 32 = 7 cells from the view's top-left. Cursor (3,
    // 2) gives view (-6, -5), so the view can be negative near the map's edge.
    return {cursor.x - WM_CURSOR_SCREEN_X / WM_CELL, cursor.y - WM_CURSOR_SCREEN_Y / WM_CELL};
}

cBackCopy BackgroundCopy(cMapCell view) {
    cBackCopy c;
    // View (-6, -5) copies from (0, 0) to (192, 160); view (10, 4) copies from (320, 128) to (0,
    // 0).
    if (view.x >= 0) c.sx = view.x * WM_CELL;
    else c.dx = -view.x * WM_CELL;
    if (view.y >= 0) c.sy = view.y * WM_CELL;
    else c.dy = -view.y * WM_CELL;
    return c;
}
