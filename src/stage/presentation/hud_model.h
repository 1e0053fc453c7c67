// The HUD as the model gives it: the top bar's layout and values, the small
// gauges over characters, and the hero's collision boxes in their drawing
// order. The drawing takes positions and values from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class cHudItemData;
class cStageData;
class cStageWorld;
class cHero;
struct cGauge;

// ---- the top bar ----
enum eHudItem { HUD_TOTAL_SCORE = 0, HUD_STAGE_SCORE = 1, HUD_HP = 2, HUD_SP = 3, HUD_LIVES = 4, HUD_ITEMS = 5 };

inline constexpr int kHudGaugeWidth = 50;
inline constexpr int kHudBarY = 3;

struct cHudBarItem {
    int nItem = HUD_TOTAL_SCORE;
    int nX = 0;
    int nWidth = 0;
    bool bIcon = true;
    std::string strLabel;   // Shift-JIS
    bool bShowNumber = false;
};

struct cHudBar {
    int nGap = 0;
    std::vector<cHudBarItem> vItems;  // the shown items, left to right
};

// The shown items with their widths and places: an item is its icon (16)
// or its label (16 a character), then the gauge (HP, SP) or its digits;
// the gap before, between and after the items is shared equally.
cHudBar LayoutHudBar(const std::vector<cHudItemData>& items);

// The values the bar shows.
struct cHudValues {
    int32_t nTotalScore = 0;
    int32_t nStageScore = 0;
    int32_t nHp = 0, nMaxHp = 0;
    int32_t nSp = 0, nMaxSp = 0;
    int32_t nLives = 0;
    bool bInfiniteLives = false;
};
cHudValues HudValues(const cStageWorld& w);

// The fill of a 50-dot gauge for `value` of `maximum` (0 when the maximum is not above 0).
int GaugeFill(long long value, long long maximum);

// ---- gauges over characters ----
inline constexpr int kGaugeFrames = 120;
inline constexpr int kGaugeChangeFrames = 60;
// Shows the gauge of `value` out of `maximum` right after a change of `delta`.
void ShowGauge(cGauge& g, long long value, long long maximum, long long delta);
// One play frame of a shown gauge.
void StepGauge(cGauge& g);
// The change part is drawn during the gauge's first frames only.
bool GaugeChangeShown(const cGauge& g);

// ---- the hero's boxes ----
enum eHeroBox { HERO_BOX_BODY = 0, HERO_BOX_CHARA = 1, HERO_BOX_SHOT = 2, HERO_BOX_ITEM = 3 };

struct cHeroBox {
    int nBox = HERO_BOX_BODY;
    int nMode = 0;      // 0 not drawn, 1 filled, 2 outlined
    int nColour = 0;    // 0..7
    int nX = 0, nY = 0; // from the top-left of the hero's drawing cell
    int nWidth = 0, nHeight = 0;
};
// The four boxes, the largest first so that smaller ones are drawn over it.
std::array<cHeroBox, 4> HeroBoxesByArea(const cHero& hero, const cStageData& stage);
// The palette entry a box is drawn in: its colour's group of four entries
// from 208, stepping every 8 frames, or the group's first entry when the
// palette itself cycles.
int HeroBoxEntry(int colour, int counter, bool paletteCycles);
