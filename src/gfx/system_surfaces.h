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
extern const int kStartUpSurfaces[1];
extern const int kTitleSurfaces[4];
extern const int kWorldMapSurfaces[6];
extern const int kWorldMenuSurfaces[3];
extern const int kMenuSurfaces[2];          // challenge list and options
extern const int kStageEntrySurfaces[63];   // a stage entered from another scene
extern const int kStageReloadSurfaces[8];   // a stage loaded while the stage scene stays
