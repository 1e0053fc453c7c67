// Drawing shared by the menu scenes (title, challenge list, options): the
// framed background window, centred texts, the two cursor pictures.
#pragma once

#include <string>

struct DDSURFACEDATA;
class cFont;
class cSystemData;

// The whole screen as one window of the game's window picture.
void DrawMenuBackground(DDSURFACEDATA* dst);
// A Shift-JIS text centred on the screen's width at `y` (font 0..2).
void DrawCentredText(DDSURFACEDATA* dst, int font, int y, const std::string& sjis);
// The 32 x 32 menu cursor of the cursor sheet at (x, y).
void DrawMenuCursor(DDSURFACEDATA* dst, int x, int y);
// The 16 x 16 popup cursor of the cursor sheet at (x, y).
void DrawPopupCursor(DDSURFACEDATA* dst, int x, int y);
// The 32 x 32 clear mark of the cursor sheet at (x, y).
void DrawClearMark(DDSURFACEDATA* dst, int x, int y);
// The colour cycle's step of this frame, with the project's settings.
void CycleMenuColours(const cSystemData& sys);
