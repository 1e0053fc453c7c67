// The HUD: the top bar with its five items, the remaining time in big
// digits, the small gauges over characters and the hero's boxes.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/scenes/stage/stage_overlays.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "stage/presentation/hud_model.h"
#include "stage/world/stage_world.h"

namespace {

// Font numbers passed to AppFont.
constexpr int kBarFont = 1;     // the 16-dot font
constexpr int kSmallFont = 0;   // the number under a gauge
// The three 32-wide time digits start here and cover x 272 to 367.
constexpr int kTimeX = 272, kTimeY = 24;
// "∞" in the game's code page.
constexpr const char* kInfinity = "\x81\x87";

// Nothing is drawn when the font is missing.
void Text(DDSURFACEDATA* frame, int font, int x, int y, const std::string& text) {
    if (cFont* f = AppFont(font)) f->DrawText(frame, x, y, text.c_str());
}

std::string Number(long long v) { return std::to_string(v); }

// Icon (16 x 16 from the system picture) or label: the x after it.
int IconOrLabel(DDSURFACEDATA* frame, DDSURFACEDATA* accessory, const cHudBarItem& item, int x) {
    // Icons come from row y 32 at x = item * 16. The 16 pixels are skipped even without the
    // picture, so the text after the icon keeps its place.
    if (item.bIcon) {
        if (accessory) DDBlt(frame, x, kHudBarY, 16, 16, accessory, item.nItem * 16, 32, 1);
        return x + 16;
    }
    return x;
}

// HP gauges take source column 0 and all others column 64. The empty bar comes from row 128, and
// the fill from row 144 when wider than 16, otherwise row 160. The number, when asked for, is
// centred over the gauge at y 6 in the small font.
void Gauge(DDSURFACEDATA* frame, DDSURFACEDATA* accessory, const cHudBarItem& item, int x, long long value,
           long long maximum) {
    const int column = item.nItem == HUD_HP ? 0 : 64;
    if (accessory) {
        DDBlt(frame, x, kHudBarY, kHudGaugeWidth, 16, accessory, column, 128, 1);
        const int fill = GaugeFill(value, maximum);
        if (fill > 0) DDBlt(frame, x, kHudBarY, fill, 16, accessory, column, fill > 16 ? 144 : 160, 1);
    }
    if (item.bShowNumber) {
        const std::string n = Number(value);
        cFont* small = AppFont(kSmallFont);
        const int w = small ? small->Measure(n.c_str()).cx : 0;
        Text(frame, kSmallFont, x + (kHudGaugeWidth - w) / 2, 6, n);
    }
}

}  // namespace

// The bar is drawn only when the working stage shows the HUD, system data exists and the layout
// has items. The time digits do not depend on the HUD flag, only on the stage having a time limit.
void cStageOverlays::DrawHud(DDSURFACEDATA* frame, const cStageWorld& w) {
    const cStageData* stage = w.m_ctx.pWorking;
    const cSystemData* system = w.m_ctx.pSystemData;
    if (stage && stage->m_bShowHud && system) {
        const cHudBar bar = LayoutHudBar(system->m_Hud);
        if (!bar.vItems.empty()) {
            // The bar's background is copied with the last argument 0, unlike the pictures drawn
            // over it.
            if (DDSURFACEDATA* back = SystemSurface(SS_STATUS_WINDOW)) DDBlt(frame, 0, 0, 640, 20, back, 0, 0, 0);
            DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY);
            const cHudValues v = HudValues(w);
            for (const cHudBarItem& item : bar.vItems) {
                const int after = IconOrLabel(frame, accessory, item, item.nX);
                // Icon items draw no label text.
                const std::string label = item.bIcon ? std::string() : item.strLabel;
                switch (item.nItem) {
                    case HUD_TOTAL_SCORE: Text(frame, kBarFont, after, kHudBarY, label + Number(v.nTotalScore)); break;
                    case HUD_STAGE_SCORE: Text(frame, kBarFont, after, kHudBarY, label + Number(v.nStageScore)); break;
                    case HUD_LIVES:
                        // Infinite lives show the infinity string instead of a count.
                        Text(frame, kBarFont, after, kHudBarY, label + (v.bInfiniteLives ? kInfinity : Number(v.nLives)));
                        break;
                    // This branch draws the HP gauge for HP, and the SP values for every other
                    // item kind.
                    default: {
                        cFont* f = AppFont(kBarFont);
                        int x = after;
                        if (!item.bIcon && f) {
                            Text(frame, kBarFont, x, kHudBarY, label);
                            x += f->Measure(label.c_str()).cx;
                        }
                        if (item.nItem == HUD_HP)
                            Gauge(frame, accessory, item, x, v.nHp, v.nMaxHp);
                        else
                            Gauge(frame, accessory, item, x, v.nSp, v.nMaxSp);
                        break;
                    }
                }
            }
        }
    }
    if (!w.m_bNoTimeLimit) {
        DDSURFACEDATA* word = SystemSurface(SS_WORD);
        // Time is held to 0..999; for example, 57 gives digits 0, 5 and 7, drawn at x 272, 304 and
        // 336 from source x 0, 160 and 224 on row 160.
        const int t = std::clamp(w.m_nTimeLeft, 0, 999);
        const int digits[3] = {t / 100, t / 10 % 10, t % 10};
        for (int i = 0; i < 3 && word; ++i) DDBlt(frame, kTimeX + 32 * i, kTimeY, 32, 32, word, 32 * digits[i], 160, 1);
    }
}

// Gauge rows depend on the accessory picture's height: above 208 rows start at 208 and step 2,
// otherwise at 128 and step 16. Each gauge is 50 wide and centred on the character, with HP at y -
// 3 and SP at y - 7 from column 64. Removed characters show no gauges.
void cStageOverlays::DrawCharaGauges(DDSURFACEDATA* frame, const cChara& c, int x, int y, int size) {
    if (c.m_bRemoved) return;
    DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY);
    if (!accessory) return;
    const bool tall = accessory->nHeight > 208;
    const int r = tall ? 208 : 128, t = tall ? 2 : 16, gainRow = tall ? 214 : 176;
    auto draw = [&](const cGauge& g, int column, int top) {
        if (g.nShowFrames <= 0) return;
        const int left = x + size / 2 - 25;
        DDBlt(frame, left, top, 50, 2, accessory, column, r, 1);
        const int level = std::clamp(static_cast<int>(g.dLevel), 0, 50);
        // Levels of 16 or less take the row at r + 2t, higher ones the row at r + t.
        if (level > 0) DDBlt(frame, left, top, level, 2, accessory, column, level <= 16 ? r + 2 * t : r + t, 1);
        if (!GaugeChangeShown(g)) return;
        const int change = static_cast<int>(g.dChange);
        // A loss is shown inside the bar's end, a gain just past it.
        if (change > 0) {
            // For example, level 30 with a change of 10 covers x 20 to 29 from row r + 4t.
            const int from = std::max(0, level - change);
            DDBlt(frame, left + from, top, level - from, 2, accessory, column + from, r + 4 * t, 1);
        } else if (change < 0) {
            // For example, level 30 with a change of -8 covers x 30 to 37 from the gain row, held
            // to the bar's 50.
            const int to = std::min(50, level - change);
            DDBlt(frame, left + level, top, to - level, 2, accessory, column + level, gainRow, 1);
        }
    };
    draw(c.m_hpGauge, 0, y - 3);
    draw(c.m_spGauge, 64, y - 7);
}

// Nothing is drawn without a working stage or for a removed hero. Boxes with mode 0 are skipped,
// mode 1 is filled and any other mode is a one-pixel frame. Colours cycle only on an 8-bit display
// whose system data enables colour cycling, with the box counter picking the entry.
void cStageOverlays::DrawHeroBoxes(DDSURFACEDATA* frame, const cStageWorld& w, const cHero& hero, int x, int y) {
    const cStageData* stage = w.m_ctx.pWorking;
    if (!stage || hero.m_bRemoved) return;
    cGraphics* g = GfxReady();
    const bool cycles = g && g->Is8Bit() && w.m_ctx.pSystemData && w.m_ctx.pSystemData->m_bColourCycle;
    for (const cHeroBox& b : HeroBoxesByArea(hero, *stage)) {
        if (b.nMode == 0) continue;
        const uint32_t entry = static_cast<uint32_t>(HeroBoxEntry(b.nColour, w.m_present.hud.nBoxCounter, cycles));
        if (b.nMode == 1)
            DDFillRect(frame, x + b.nX, y + b.nY, b.nWidth, b.nHeight, entry);
        else
            DDFrameRect(frame, x + b.nX, y + b.nY, b.nWidth, b.nHeight, 1, entry);
    }
}
