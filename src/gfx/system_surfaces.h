// The application's table of 69 system surfaces and the lists of them that
// each scene loads when it starts.
#pragma once

#include "gfx/dd.h"

constexpr int kSystemSurfaceCount = 69;

enum : int {
    SS_PALETTE = 0, SS_DEBUG = 1, SS_BLOCK = 2, SS_BLOCK_DD = 3, SS_CHARA1 = 4, SS_CHARA1_MIRROR = 5,
    SS_SHOT = 20, SS_SHOT_MIRROR = 21, SS_CHARA1_DD = 22, SS_SHOT_DD = 38, SS_ITEM = 40, SS_ITEM_DD = 41,
    SS_ITEM_MINI = 42, SS_MARK = 43, SS_MARK_DD = 44, SS_WINDOW = 45, SS_STATUS_WINDOW = 46, SS_TITLE = 47,
    SS_GAME_MODE = 48, SS_ACCESSORY = 49, SS_SYMBOL = 50, SS_WORD = 51, SS_WORLD_MAP_CHIP = 52, SS_WORLD_EVENT = 53,
    SS_WORLD_BACK = 54, SS_BACK1 = 55, SS_BACK8 = 62, SS_BLANK_256A = 63, SS_BLANK_256B = 64, SS_BLANK_KEYED = 65,
    SS_BLANK_PLAIN = 66, SS_BLANK_VIDEO = 67, SS_BLANK_DD = 68,
};

// Fills the table with the application's entries.
void InitSystemSurfaceTable(SURFACETABLE* lpTable);
// Gives a background slot (1 to 8) a new bitmap name ("" when the layer is
// absent or a solid colour); under the DirectDraw rules a bitmap larger than
// the screen moves to system memory (`bLarge`).
void SetBackgroundSlot(SURFACETABLE* lpTable, int nLayer, const char* szFileName, bool bLarge);

// What each scene loads when it starts.
inline constexpr int kStartUpSurfaces[1] = {1};
inline constexpr int kTitleSurfaces[4] = {47, 48, 49, 45};
inline constexpr int kWorldMapSurfaces[6] = {54, 52, 53, 49, 45, 67};
inline constexpr int kWorldMenuSurfaces[3] = {45, 50, 49};
inline constexpr int kMenuSurfaces[2] = {49, 45};  // challenge list and options
// A stage entered from another scene.
inline constexpr int kStageEntrySurfaces[63] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                                34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50,
                                                51, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
// A stage loaded while the stage scene stays.
inline constexpr int kStageReloadSurfaces[8] = {55, 56, 57, 58, 59, 60, 61, 62};

