/*
 * Implements the dialog drawing helpers on top of the drawing layer and the font class.
 * cDialogFontScope creates the proportional font, installs it in a file-level pointer and restores
 * the previous pointer when it ends, so nested scopes unwind in order. DialogFont falls back to
 * application font 1 when none is installed or creation failed. Text arrives as UTF-8 and is
 * converted to Shift-JIS before a font draws or measures it.
 */
#include "app/dialog/dialog_draw.h"

#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "text/sjis_text.h"

namespace {
// The fonts' text and frame colours of the game's palette.
constexpr uint32_t kTextColour = 241;
constexpr uint32_t kFrameColour = 240;

// Set while a dialog is open (dialogs run one at a time on the main thread).
cFont* g_pDialogFont = nullptr;
}  // namespace

// The previous font is saved before Create, so the destructor restores the right pointer even when
// Create fails and the global was never set. The new font is deleted in either case.
cDialogFontScope::cDialogFontScope() : m_pFont(new cFont), m_pPrevious(g_pDialogFont) {
    std::string face = Utf8ToSjis("ＭＳ Ｐゴシック");
    if (m_pFont->Create(face.c_str(), 0, 16, 0, 18, kTextColour, SystemSurface(SS_WINDOW), 1, kFrameColour, nullptr,
                        false))
        g_pDialogFont = m_pFont;
}

cDialogFontScope::~cDialogFontScope() {
    g_pDialogFont = m_pPrevious;
    delete m_pFont;
}

cFont* DialogFont() { return g_pDialogFont ? g_pDialogFont : AppFont(1); }

void DrawDialogWindow(DDSURFACEDATA* frame, int x, int y, int w, int h) {
    // With no font at all, the window is a plain filled rectangle in the frame colour; the text
    // helpers draw nothing and the width is 0.
    if (cFont* f = DialogFont()) f->DrawWindow(frame, x, y, w, h);
    else DDFillRect(frame, x, y, w, h, kFrameColour);
}

void DrawDialogTextSjis(DDSURFACEDATA* frame, int x, int y, const std::string& sjis) {
    if (cFont* f = DialogFont()) f->DrawText(frame, x, y, sjis.c_str(), true);
}

void DrawDialogText(DDSURFACEDATA* frame, int x, int y, const std::string& utf8) {
    DrawDialogTextSjis(frame, x, y, Utf8ToSjis(utf8));
}

int DialogTextWidth(const std::string& utf8) {
    cFont* f = DialogFont();
    if (!f) return 0;
    return f->Measure(Utf8ToSjis(utf8).c_str()).cx;
}

void DrawFocus(DDSURFACEDATA* frame, int x, int y, int w, int h) { DDFrameRect(frame, x, y, w, h, 1, kTextColour); }

void DrawButton(DDSURFACEDATA* frame, int x, int y, int w, int h, const std::string& utf8, bool focused) {
    DDFrameRect(frame, x, y, w, h, 1, kFrameColour);
    int tw = DialogTextWidth(utf8);
    // Centres the label: in a 100-wide button, 40-wide text starts at x + 30. A text height of 16
    // is assumed for the vertical centring.
    DrawDialogText(frame, x + (w - tw) / 2, y + (h - 16) / 2, utf8);
    if (focused) DrawFocus(frame, x - 2, y - 2, w + 4, h + 4);
}

void DrawChoice(DDSURFACEDATA* frame, int x, int y, const std::string& utf8, bool radio, bool on, bool focused) {
    std::string mark = radio ? (on ? "●" : "○") : (on ? "■" : "□");
    DrawDialogText(frame, x, y, mark + " " + utf8);
    // The focus box reaches 4 px beyond the measured label on each side, and is 20 px high
    // starting at y − 2.
    if (focused) DrawFocus(frame, x - 4, y - 2, DialogTextWidth(mark + " " + utf8) + 8, 20);
}
