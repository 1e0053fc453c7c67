/*
 * Turns the HUD settings and the play state into what the drawing needs: the top bar's item widths
 * and places, its values, gauge fills, gauges over characters and the hero's four collision boxes.
 * A gauge keeps state across frames. ShowGauge starts it, StepGauge advances it once per play
 * frame, and GaugeChangeShown tells whether its change part is still drawn.
 */
#include "stage/presentation/hud_model.h"

#include <algorithm>

#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"
#include "text/sjis_text.h"

namespace {

// The width the bar's items and gaps share.
constexpr int kBarSpace = 638;
constexpr int kMaxDigits = 40;  // keeps a wild digit count on the screen's scale

// Characters of a label as the bar counts them: line feeds do not count.
int LabelCharacters(const std::string& label) {
    int n = 0;
    for (size_t i = 0; i < label.size();) {
        const cSjisChar c = SjisCharAt(label, i);
        // A double-byte character always counts; only a single-byte line feed is skipped. So
        // "HP\n" counts 2.
        if (c.wide || c.code != '\n') ++n;
        i += static_cast<size_t>(c.length);
    }
    return n;
}

}  // namespace

cHudBar LayoutHudBar(const std::vector<cHudItemData>& items) {
    cHudBar bar;
    long long sum = 0;
    // Only the first HUD_ITEMS entries are read, and the index k is the HUD item.
    for (int k = 0; k < HUD_ITEMS && k < static_cast<int>(items.size()); ++k) {
        const cHudItemData& d = items[static_cast<size_t>(k)];
        if (!d.m_bShow) continue;
        cHudBarItem item;
        item.nItem = k;
        item.bIcon = d.m_bIcon != 0;
        item.strLabel = d.m_strLabel;
        item.bShowNumber = d.m_bShowNumber != 0;
        // Example: label "HP" gives 32, plus the 50-dot gauge, for 82. An icon with 8 digits gives
        // 16 + 128 = 144.
        long long width = item.bIcon ? 16 : 16LL * LabelCharacters(d.m_strLabel);
        width += (k == HUD_HP || k == HUD_SP) ? kHudGaugeWidth : 16LL * std::clamp(d.m_nDigits, 0, kMaxDigits);
        // The cap at 1 << 20 keeps a very long label from overflowing the int width and the sum.
        item.nWidth = static_cast<int>(std::min<long long>(width, 1 << 20));
        sum += item.nWidth;
        bar.vItems.push_back(item);
    }
    if (bar.vItems.empty()) return bar;
    // The gap is truncated and can be negative when the items need more than 638 dots. Example:
    // widths 82 and 144 give (638-226)/3 = 137, so the items start at x 137 and 356.
    bar.nGap = static_cast<int>((kBarSpace - sum) / static_cast<long long>(bar.vItems.size() + 1));
    long long x = bar.nGap;
    for (cHudBarItem& item : bar.vItems) {
        item.nX = static_cast<int>(std::clamp<long long>(x, -(1 << 24), 1 << 24));
        x += item.nWidth + bar.nGap;
    }
    return bar;
}

cHudValues HudValues(const cStageWorld& w) {
    cHudValues v;
    // Without play data the scores and lives stay 0. Without a hero, HP and SP stay 0.
    if (const cPlayData* play = w.m_ctx.pPlayData) {
        v.nTotalScore = play->m_nTotalScore;
        v.nStageScore = play->m_nStageScore;
        v.nLives = play->m_nLives;
        v.bInfiniteLives = play->m_nLives == UNLIMITED_LIVES;
    }
    if (const cHero* h = w.Hero()) {
        v.nHp = h->m_status.nHP;
        v.nMaxHp = h->m_status.nMaxHP;
        v.nSp = h->m_status.nSP;
        v.nMaxSp = h->m_status.nMaxSP;
    }
    return v;
}

int GaugeFill(long long value, long long maximum) {
    // Example: 30 of 60 fills 25 dots. A value above the maximum fills all 50 dots, and a negative
    // value fills none.
    if (maximum <= 0) return 0;
    return static_cast<int>(std::clamp<long long>(value * kHudGaugeWidth / maximum, 0, kHudGaugeWidth));
}

void ShowGauge(cGauge& g, long long value, long long maximum, long long delta) {
    // Every call restarts the 120-frame showing, even when the maximum is 0.
    g.nShowFrames = kGaugeFrames;
    if (maximum <= 0) {
        g.dLevel = g.dChange = g.dStep = 0.0;
        return;
    }
    // dLevel is the new fill. dChange is the changed part in dots: positive for a loss, negative
    // for a gain. Example: maximum 100 and delta -20 give dChange 10 and dStep 10/60.
    g.dLevel = std::clamp(static_cast<double>(value) * kHudGaugeWidth / static_cast<double>(maximum), 0.0,
                          static_cast<double>(kHudGaugeWidth));
    g.dChange = std::clamp(-static_cast<double>(delta) * kHudGaugeWidth / static_cast<double>(maximum),
                           -static_cast<double>(kHudGaugeWidth), static_cast<double>(kHudGaugeWidth));
    g.dStep = g.dChange / kGaugeChangeFrames;
}

void StepGauge(cGauge& g) {
    if (g.nShowFrames <= 0) return;
    --g.nShowFrames;
    // Shrinking happens while the frames left after this step are 119 down to 60. That is 60
    // steps, which bring dChange to 0 just as GaugeChangeShown turns false.
    if (g.nShowFrames >= kGaugeFrames - kGaugeChangeFrames) g.dChange -= g.dStep;
}

bool GaugeChangeShown(const cGauge& g) { return g.nShowFrames > kGaugeFrames - kGaugeChangeFrames; }

std::array<cHeroBox, 4> HeroBoxesByArea(const cHero& h, const cStageData& st) {
    std::array<cHeroBox, 4> boxes;
    const int bx = h.m_nBodyOffX, by = h.m_nBodyOffY;
    auto box = [&](int which, int x, int y, int width, int height) {
        cHeroBox& b = boxes[static_cast<size_t>(which)];
        b.nBox = which;
        // Each box takes its draw mode from the stage. Its colour is clamped to 0..7.
        b.nMode = st.m_nHeroBoxMode[which];
        b.nColour = std::clamp(st.m_nHeroBoxColour[which], 0, 7);
        b.nX = x;
        b.nY = y;
        b.nWidth = width;
        b.nHeight = height;
    };
    // The body box sits at the hero's body offset, and the other three boxes are offset from it.
    box(HERO_BOX_BODY, bx, by, h.m_nWidth, h.m_nHeight);
    box(HERO_BOX_CHARA, bx + h.m_body.nOffX, by + h.m_body.nOffY, h.m_body.nWidth, h.m_body.nHeight);
    box(HERO_BOX_SHOT, bx + h.m_shot.nOffX, by + h.m_shot.nOffY, h.m_shot.nWidth, h.m_shot.nHeight);
    box(HERO_BOX_ITEM, bx + h.m_item.nOffX, by + h.m_item.nOffY, h.m_item.nWidth, h.m_item.nHeight);
    // A stable sort keeps the box order for equal areas, so equal boxes are drawn body first.
    // Areas are taken in long long.
    std::stable_sort(boxes.begin(), boxes.end(), [](const cHeroBox& a, const cHeroBox& b) {
        return static_cast<long long>(a.nWidth) * a.nHeight > static_cast<long long>(b.nWidth) * b.nHeight;
    });
    return boxes;
}

int HeroBoxEntry(int colour, int counter, bool paletteCycles) {
    // Example: colour 2 starts at 216. With counter 17 and no palette cycling, (17 & 31)/8 = 2
    // gives 218, and the pattern repeats every 32 frames.
    const int first = 208 + 4 * std::clamp(colour, 0, 7);
    return paletteCycles ? first : first + (counter & 31) / 8;
}
