// The stage record: the settings of one stage (map, scrolling, physics, music,
// banners, the bodies and ranges of characters and shots),
// its off-screen removal rules, its own palette, the blocks, characters and
// items placed in it, its background layers and its texts. The stage scene
// plays a working copy of it and restores the copy from the pristine record
// on every restart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"
#include "data/stage/palette.h"
#include "data/stage/stage_parts.h"

// The closing value of every stage file from version 173 on.
constexpr uint32_t STAGE_TRAILER = 123456789;
// Stage files from this version on must end with the closing value.
constexpr uint32_t STAGE_TRAILER_CHECKED_FROM = 174;

// The off-screen removal rules, in file order.
enum eRemovalRule { REMOVE_CHARAS, REMOVE_BLOCK_CHARAS, REMOVE_ITEMS, REMOVE_HERO_SHOTS, REMOVE_SHOTS, REMOVAL_RULES };

// The ranking genres a stage can take part in.
constexpr size_t STAGE_RANKINGS = 5;

// The largest map this runtime sets up, in grid cells (map plus margins).
constexpr long long MAX_STAGE_CELLS = 1LL << 24;

class cStageData : public cDataRecord {
public:
    // The map in blocks, the scroll limits (each side on or off and its
    // block), the frame rate, the time limit and its warning, auto-scroll.
    int32_t m_nWidth = 20;
    int32_t m_nUnused1 = 0;
    int32_t m_nUnused2 = 0;
    int32_t m_nHeight = 15;
    int32_t m_bScrollLowX = 0;
    int32_t m_bScrollHighX = 0;
    int32_t m_bScrollLowY = 0;
    int32_t m_bScrollHighY = 0;
    int32_t m_nScrollLowX = 0;
    int32_t m_nScrollHighX = 19;
    int32_t m_nScrollLowY = 0;
    int32_t m_nScrollHighY = 14;
    int32_t m_nFrameRate = 60;
    int32_t m_bTimeLimit = 0;
    int32_t m_nTimeLimit = 200;
    int32_t m_nTimeWarning = 20;
    int32_t m_bAutoScrollX = 0;
    int32_t m_bAutoScrollY = 0;
    int32_t m_nAutoScrollX = 0;
    int32_t m_nAutoScrollY = 0;
    double m_dGravity = 0.4;
    // The hit-judgement level decides the physics sub-steps of a frame.
    int32_t m_nHitLevel = 10;
    int32_t m_nShotCheckLevel = 0;
    // The stage's music: its number, whether it loops, whether music already
    // playing goes on.
    int32_t m_nBgm = 0;
    int32_t m_bBgmLoop = 0;
    int32_t m_bBgmKeep = 0;
    int32_t m_bDrawByZ = 1;
    // Carried values: taken over at the start, stored at a clear.
    int32_t m_bTakeOverCarried = 0;
    int32_t m_bStoreCarried = 0;
    int32_t m_bShowHud = 1;
    int32_t m_bSkipResultWait = 0;
    // The banners: the two at the start, the result and the game over.
    int32_t m_bStartBanner1 = 0;
    int32_t m_bStartBanner2 = 1;
    int32_t m_bResultBanner = 1;
    int32_t m_bGameOverBanner = 1;
    // Hero: body size (walking w, h, flying w, h), character-against-character
    // ranges (walking, flying), shot and item ranges, bottom alignment, and the
    // boxes the editor shows (mode and colour).
    int32_t m_nHeroBody[4] = {16, 24, 16, 16};
    int32_t m_nHeroRange[2] = {16, 24};
    int32_t m_nHeroRangeFly[2] = {16, 16};
    int32_t m_nHeroShotItemRange[4] = {12, 8, 16, 16};
    int32_t m_bHeroBodyBottom[2] = {1, 0};
    int32_t m_bHeroRangeBottom[2] = {1, 0};
    int32_t m_nHeroBoxMode[4] = {};
    int32_t m_nHeroBoxColour[4] = {};
    // Other characters: body, ranges, shot range, bottom alignment.
    int32_t m_nCharaBody[4] = {16, 24, 16, 16};
    int32_t m_nCharaRange[2] = {12, 24};
    int32_t m_nCharaRangeFly[2] = {12, 16};
    int32_t m_nCharaShotRange[2] = {30, 30};
    int32_t m_bCharaBodyBottom[2] = {1, 0};
    int32_t m_bCharaRangeBottom[2] = {1, 0};
    // The hit ranges of shots, by shot size.
    int32_t m_nShotRange[11] = {28, 28, 16, 16, 16, 16, 16, 16, 16, 16, 1};
    // Derived values, recomputed by every fix-up: the map in dots, the
    // sub-steps, the speed caps, gravity per sub-step, the air limit.
    int32_t m_nWorldWidth = 0;
    int32_t m_nWorldHeight = 0;
    int32_t m_nSubsteps = 0;
    double m_dSubsteps = 0.0;
    double m_dSubsteps2 = 0.0;
    double m_dSpeedCapFrame = 0.0;
    double m_dSpeedCap = 0.0;
    double m_dGravityStep = 0.0;
    int32_t m_nAirLimit = 0;
    // Hits only on screen; the frames of immunity after a hit and of
    // invincibility, for the hero and for the others.
    int32_t m_bHitOnScreenOnly = 1;
    int32_t m_nHeroImmunity = 30;
    int32_t m_nHeroInvincible = 0;
    int32_t m_nCharaImmunity = 30;
    int32_t m_nCharaInvincible = 0;
    std::string m_strName;

    // Tail.
    std::vector<int32_t> m_vRankings = std::vector<int32_t>(STAGE_RANKINGS, 1);
    cStageSubData m_sub[REMOVAL_RULES] = {{}, {}, {}, cStageSubData::AllSides(0), cStageSubData::AllSides(10)};
    cPalette m_palette;
    std::vector<cBlockData> m_vBlocks;    // placed
    std::vector<cCharaData> m_vCharas;    // placed
    std::vector<cItemData> m_vItems;      // placed
    std::vector<cStageBackData> m_vBacks;
    std::vector<cStageTextData> m_vTexts;
    // The closing value as read (0 when the file had none).
    uint32_t m_nTrailerRead = 0;

    cStageData();

    // Index of the hero start among the placed characters, or -1.
    int HeroStartIndex() const;

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
    void FixUpAfterLoad(const cLoadContext& context) override;
    void BeforeSave(const cLoadRules& rules) override;
    void Save(cDataWriter& file) override;

    // A generous guess at the bytes this stage takes in a file.
    size_t ApproximateBytes() const;

    // The fix-up run after every load and before every save: scroll ranges
    // into the map, derived values, music index, palettes of at least two
    // entries, every palette entry and placed object validated.
    void FixUp(const cLoadRules& rules);
    // Scroll-range blocks brought into the map.
    void ClampScrollRange();
    // The values derived from the hit-judgement level, gravity and map size.
    void RecomputeDerived();
    // `rules` with this stage's palette as the stage palette.
    cLoadRules RulesForThisStage(const cLoadRules& rules) const;

private:
    void ConvertOlderVersion(uint32_t version);
};
