// Drawing helpers shared by the in-game dialogs: a framed window in the game's
// own window picture, texts converted from our UTF-8 to the fonts' Shift-JIS,
// and the focus mark.
#pragma once

#include <string>

struct DDSURFACEDATA;
class cFont;

// The dialog font: the proportional "ＭＳ Ｐゴシック", made for the time a
// dialog is open; the second application font otherwise.
cFont* DialogFont();

// Makes the proportional dialog font for its lifetime.
class cDialogFontScope {
public:
    cDialogFontScope();
    ~cDialogFontScope();
    cDialogFontScope(const cDialogFontScope&) = delete;
    cDialogFontScope& operator=(const cDialogFontScope&) = delete;

private:
    cFont* m_pFont;
    cFont* m_pPrevious;
};
void DrawDialogWindow(DDSURFACEDATA* frame, int x, int y, int w, int h);
void DrawDialogText(DDSURFACEDATA* frame, int x, int y, const std::string& utf8);
// Shift-JIS text as it is stored in game data.
void DrawDialogTextSjis(DDSURFACEDATA* frame, int x, int y, const std::string& sjis);
int DialogTextWidth(const std::string& utf8);
// A frame around the control that has the focus.
void DrawFocus(DDSURFACEDATA* frame, int x, int y, int w, int h);
// A button: its text centred in a framed box.
void DrawButton(DDSURFACEDATA* frame, int x, int y, int w, int h, const std::string& utf8, bool focused);
// Radio buttons (○ ●) and check boxes (□ ■) before a label.
void DrawChoice(DDSURFACEDATA* frame, int x, int y, const std::string& utf8, bool radio, bool on, bool focused);
