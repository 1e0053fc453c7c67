// DDMesBox: a message box drawn by the drawing layer over the game's frame
// and answered with the keyboard, for the game thread. Other threads, and
// runs without a window, get the host's own message box.
#include <algorithm>
#include <string>
#include <vector>

#include "core/error_box.h"
#include "core/log.h"
#include "core/requests.h"
#include "core/thread.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

// Text made only of bytes below 0x80 is returned as it stands. Other text that is valid UTF-8 is
// converted to Shift-JIS for the font, and anything else is passed through as if it were Shift-JIS
// already. A null pointer becomes empty text.
std::string ToSjis(const char* text) {
    std::string s = text ? text : "";
    bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && IsValidUtf8(s) ? Utf8ToSjis(s) : s;
}

// Clips to the back buffer before filling, so a box lying wholly off the buffer draws nothing. On
// an indexed buffer the alpha byte is dropped and the nearest palette index is written in place of
// the colour.
void FillBox(cGraphics& g, DDSURFACEDATA& bb, int x, int y, int w, int h, uint32_t argb) {
    x = std::max(x, 0);
    y = std::max(y, 0);
    w = std::min(w, bb.nWidth - x);
    h = std::min(h, bb.nHeight - y);
    if (w <= 0 || h <= 0) return;
    for (int r = 0; r < h; ++r) {
        if (bb.IsIndexed())
            std::fill_n(bb.IndexRow(y + r) + x, w, g.NearestIndex(argb & 0xFFFFFF));
        else
            std::fill_n(bb.Row(y + r) + x, w, argb);
    }
    bb.Touch();
}

// Four one-pixel-wide fills, one per edge; each goes through FillBox, so edges outside the buffer
// are clipped away.
void Frame(cGraphics& g, DDSURFACEDATA& bb, int x, int y, int w, int h, uint32_t argb) {
    FillBox(g, bb, x, y, w, 1, argb);
    FillBox(g, bb, x, y + h - 1, w, 1, argb);
    FillBox(g, bb, x, y, 1, h, argb);
    FillBox(g, bb, x + w - 1, y, 1, h, argb);
}

// True when the game thread was asked to end (the request stays queued for
// the game loop).
bool QuitRequested() {
    cThread* self = cThread::Current();
    return self && self->QuitPending();
}

// 1 OK / Yes, 2 No.
int RunInGameBox(cGraphics& g, cFont& font, const std::string& text, const std::string& caption, bool yesNo) {
    host::Host& h = host::Get();
    DDSURFACEDATA& bb = g.m_BackBuffer;
    // The game's picture is copied once. Each frame starts from this copy, so the box never draws
    // over its own earlier frame, and the copy is put back when the box closes.
    std::vector<uint32_t> savedPixels = bb.pixels;
    std::vector<uint8_t> savedIndices = bb.indices;
    const std::string yes = Utf8ToSjis(yesNo ? "はい" : "OK"), no = Utf8ToSjis("いいえ");
    FONTSIZE body = font.Measure(text.c_str());
    FONTSIZE head = font.Measure(caption.c_str());
    // The widest of body, caption and ten character cells, plus 16 pixels on each side, capped at
    // the buffer width. Example: body 200, caption 120, pitch 8 gives max(200, 120, 80) + 32 =
    // 232.
    int w = std::min(std::max({body.cx, head.cx, 10 * font.nPitchX}) + 32, bb.nWidth);
    // Body and caption heights plus three character rows (gaps and the button row) plus 24 pixels,
    // capped at the buffer height.
    int hgt = std::min(body.cy + head.cy + 3 * font.nPitchY + 24, bb.nHeight);
    int x = (bb.nWidth - w) / 2, y = (bb.nHeight - hgt) / 2;
    int choice = 1;
    bool prev[6] = {true, true, true, true, true, true};  // keys held when the box opened do not count
    // Return, Space and Z confirm the current choice, Left and Right swap it, and N answers No.
    // The slots of prev and now follow this order.
    constexpr int keys[6] = {host::vk::Return, host::vk::Space, 'Z', host::vk::Left, host::vk::Right, 'N'};
    for (;;) {
        bb.pixels = savedPixels;
        bb.indices = savedIndices;
        FillBox(g, bb, x, y, w, hgt, 0xFF182060u);
        Frame(g, bb, x, y, w, hgt, 0xFFFFFFFFu);
        font.DrawText(&bb, x + 16, y + 8, caption.c_str(), true);
        font.DrawText(&bb, x + 16, y + 16 + head.cy, text.c_str(), true);
        // The button row sits one character height plus 12 pixels above the box bottom, and each
        // button is five cells wide. A single button is centred; two buttons flank the centre, 8
        // pixels from it.
        int by = y + hgt - font.nPitchY - 12;
        int bw = 5 * font.nPitchX;
        int yesX = yesNo ? x + w / 2 - bw - 8 : x + (w - bw) / 2;
        int noX = x + w / 2 + 8;
        font.DrawText(&bb, yesX + font.nPitchX, by, yes.c_str(), true);
        if (yesNo) font.DrawText(&bb, noX + font.nPitchX, by, no.c_str(), true);
        Frame(g, bb, (choice == 1 ? yesX : noX) - 2, by - 3, bw, font.nPitchY + 6, 0xFFFFFF00u);
        DDPresent();
        bool now[6];
        for (int i = 0; i < 6; ++i) now[i] = h.IsKeyDown(keys[i]);
        // A key counts only on the poll where it goes from up to down, so a held key answers once.
        auto pressed = [&](int i) { return now[i] && !prev[i]; };
        int answer = 0;
        if (pressed(0) || pressed(1) || pressed(2)) answer = choice;
        // 3 - choice swaps 1 and 2.
        if (yesNo && (pressed(3) || pressed(4))) choice = 3 - choice;
        if (yesNo && pressed(5)) answer = 2;
        std::copy(now, now + 6, prev);
        // A pending quit closes the box as No, or as OK for a single button. The request is only
        // looked at and stays queued.
        if (!answer && QuitRequested()) answer = yesNo ? 2 : 1;
        if (answer) {
            // Puts the saved picture back and presents it once more, so the box is gone from the
            // screen before the answer returns.
            bb.pixels = std::move(savedPixels);
            bb.indices = std::move(savedIndices);
            bb.Touch();
            DDPresent();
            return answer;
        }
        // Polls about 60 times a second.
        h.SleepMs(16);
    }
}

}  // namespace

// The in-game box is used only with a host, ready graphics, font 1 with a non-zero pitch, a
// window, and a caller that is not the request-server thread. Otherwise the text goes to the
// host's box as UTF-8.
int DDMesBox(const char* szText, const char* szCaption, int nType) {
    bool yesNo = nType == DDMB_YESNO;
    host::Host* h = host::TryGet();
    cGraphics* g = GfxReady();
    cFont* font = AppFont(1);
    if (h && g && font && font->nPitchX > 0 && !h->IsHeadless() && !IsRequestServerThread())
        return RunInGameBox(*g, *font, ToSjis(szText), ToSjis(szCaption), yesNo);
    std::string text = ToUtf8Lenient(szText ? szText : "");
    std::string caption = ToUtf8Lenient(szCaption ? szCaption : "");
    // With no host there is no box to show: the text is logged and 0 is returned, which is neither
    // answer.
    if (!h) {
        TraceLog("DDMesBox 失敗! %s, %s", text.c_str(), caption.c_str());
        return 0;
    }
    // The host's box reports true or false, which maps to 1 (OK / Yes) or 2 (No).
    return ShowMessageBox(text, caption, yesNo ? eBoxKind::YesNo : eBoxKind::Ok) ? 1 : 2;
}
