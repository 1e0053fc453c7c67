/*
 * Reads, repairs and writes a whole stage. RegisterFields gives the settings, with fields gated by
 * the file version. Tail reads the lists while this stage's palette is installed as the load
 * rules, so placed objects are checked against the right entries. AfterLoad fills in fields that
 * older versions lacked. FixUp then clamps the levels, recomputes the derived physics values and
 * validates every palette entry and placed object. Save reserves the output from a size estimate
 * before writing.
 */
#include "data/stage/stage_data.h"

#include <algorithm>
#include <optional>

#include "core/log.h"
#include "data/record_io.h"
#include "data/stage/palette_rules.h"
#include "data/stage/stage_map_form.h"

// The derived values match the default settings even for a stage that is never loaded.
cStageData::cStageData() { RecomputeDerived(); }

// Returns the first placed character that is a hero start, or -1 when none is.
int cStageData::HeroStartIndex() const {
    for (size_t i = 0; i < m_vCharas.size(); ++i)
        if (m_vCharas[i].IsHeroStart()) return static_cast<int>(i);
    return -1;
}

// A field gated by a version is left at its member default when an older file is read, until
// ConvertOlderVersion sets the value those versions implied.
void cStageData::RegisterFields(uint32_t version) {
    // The map, the scroll limits, the frame rate, the time limit and auto-scroll.
    Field("nWidth", m_nWidth);
    Field("nUnused1", m_nUnused1);
    Field("nUnused2", m_nUnused2);
    Field("nHeight", m_nHeight);
    Field("bScrollLowX", m_bScrollLowX);
    Field("bScrollHighX", m_bScrollHighX);
    Field("bScrollLowY", m_bScrollLowY);
    Field("bScrollHighY", m_bScrollHighY);
    Field("nScrollLowX", m_nScrollLowX);
    Field("nScrollHighX", m_nScrollHighX);
    Field("nScrollLowY", m_nScrollLowY);
    Field("nScrollHighY", m_nScrollHighY);
    Field("nFrameRate", m_nFrameRate);
    Field("bTimeLimit", m_bTimeLimit);
    Field("nTimeLimit", m_nTimeLimit);
    Field("nTimeWarning", m_nTimeWarning);
    Field("bAutoScrollX", m_bAutoScrollX);
    Field("bAutoScrollY", m_bAutoScrollY);
    Field("nAutoScrollX", m_nAutoScrollX);
    Field("nAutoScrollY", m_nAutoScrollY);
    // Gravity, hit-judgement and shot-check levels, music, drawing order,
    // carried values, the HUD and the banners.
    Field("dGravity", m_dGravity);
    Field("nHitLevel", m_nHitLevel);
    Field("nShotCheckLevel", m_nShotCheckLevel);
    Field("nBgm", m_nBgm);
    if (version >= 166) Field("bBgmLoop", m_bBgmLoop);
    if (version >= 199) Field("bBgmKeep", m_bBgmKeep);
    Field("bDrawByZ", m_bDrawByZ);
    Field("bTakeOverCarried", m_bTakeOverCarried);
    Field("bStoreCarried", m_bStoreCarried);
    if (version >= 183) Field("bShowHud", m_bShowHud);
    if (version >= 184) Field("bSkipResultWait", m_bSkipResultWait);
    Field("bStartBanner1", m_bStartBanner1);
    if (version >= 225) Field("bStartBanner2", m_bStartBanner2);
    Field("bResultBanner", m_bResultBanner);
    Field("bGameOverBanner", m_bGameOverBanner);
    // The hero: body, ranges, alignment, the boxes shown in the editor.
    if (version >= 200) FieldEach("nHeroBody", m_nHeroBody);
    FieldEach("nHeroRange", m_nHeroRange);
    if (version >= 155) FieldEach("nHeroRangeFly", m_nHeroRangeFly);
    FieldEach("nHeroShotItemRange", m_nHeroShotItemRange);
    if (version >= 200) FieldEach("bHeroBodyBottom", m_bHeroBodyBottom);
    if (version >= 155) FieldEach("bHeroRangeBottom", m_bHeroRangeBottom);
    // Element 0 of the box mode and box colour is stored only from version 200; the later elements
    // are stored at every version.
    if (version >= 200) FieldEach("nHeroBoxMode", m_nHeroBoxMode, 0, 1);
    FieldEach("nHeroBoxMode", m_nHeroBoxMode, 1, 3);
    if (version >= 200) FieldEach("nHeroBoxColour", m_nHeroBoxColour, 0, 1);
    FieldEach("nHeroBoxColour", m_nHeroBoxColour, 1, 3);
    // The other characters.
    if (version >= 200) FieldEach("nCharaBody", m_nCharaBody);
    FieldEach("nCharaRange", m_nCharaRange);
    if (version >= 155) FieldEach("nCharaRangeFly", m_nCharaRangeFly);
    FieldEach("nCharaShotRange", m_nCharaShotRange);
    if (version >= 200) FieldEach("bCharaBodyBottom", m_bCharaBodyBottom);
    if (version >= 155) FieldEach("bCharaRangeBottom", m_bCharaRangeBottom);
    // Shot ranges, the derived values, hits off screen, immunity and invincibility.
    FieldEach("nShotRange", m_nShotRange);
    // These are stored, but FixUp overwrites them through RecomputeDerived, so on load they end up
    // following the hit level, the gravity and the map size.
    Field("nWorldWidth", m_nWorldWidth);
    Field("nWorldHeight", m_nWorldHeight);
    Field("nSubsteps", m_nSubsteps);
    Field("dSubsteps", m_dSubsteps);
    Field("dSubsteps2", m_dSubsteps2);
    Field("dSpeedCapFrame", m_dSpeedCapFrame);
    Field("dSpeedCap", m_dSpeedCap);
    Field("dGravityStep", m_dGravityStep);
    Field("nAirLimit", m_nAirLimit);
    Field("bHitOnScreenOnly", m_bHitOnScreenOnly);
    Field("nHeroImmunity", m_nHeroImmunity);
    Field("nHeroInvincible", m_nHeroInvincible);
    Field("nCharaImmunity", m_nCharaImmunity);
    Field("nCharaInvincible", m_nCharaInvincible);
    Text("strName", m_strName);
}

// The copy's stage lists point into m_palette, so they stay valid only while the palette vectors
// are not resized.
cLoadRules cStageData::RulesForThisStage(const cLoadRules& rules) const {
    cLoadRules own = rules;
    own.stage = m_palette.Lists();
    return own;
}

namespace {

// Entry i is the key of m_sub[i], and the order is the order in the file.
constexpr const char* kRuleNames[REMOVAL_RULES] = {"removeCharas", "removeBlockCharas", "removeItems",
                                                   "removeHeroShots", "removeShots"};

// A map the grid cannot hold (or no map at all) is refused before anything
// is allocated for it.
bool MapSizeAcceptable(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return false;
    // The sum is widened before it is multiplied, so a huge width times height cannot overflow.
    // For example, 100 x 50 becomes 120 x 70, which is 8400 cells.
    long long cells = (static_cast<long long>(width) + 20) * (static_cast<long long>(height) + 20);
    return cells <= MAX_STAGE_CELLS;
}

}  // namespace

void cStageData::Tail(cRecordIO& io) {
    // There is a file only when loading from one. The cast relies on a loading cRecordIO being a
    // cRecordLoader.
    cDataReader* file = io.LoadingFile() ? &static_cast<cRecordLoader&>(io).File() : nullptr;
    const bool fixUps = file && file->FixUps();
    // The size is checked before any list is read, so a refused map allocates nothing.
    if (fixUps && !MapSizeAcceptable(m_nWidth, m_nHeight)) {
        file->Fail(FormatText("the stage map is %d x %d blocks; a map of 1 x 1 up to %lld cells with its margins is playable",
                              m_nWidth, m_nHeight, MAX_STAGE_CELLS));
        return;
    }
    // Palette entries and placed objects are checked against this stage's
    // palette while it is read (and before each is saved).
    std::optional<cScopedLoadRules> scope;
    // JSON modes install no scope. The optional ends with Tail, which restores the previous rules.
    if (io.LoadingFile() || io.SavingFile()) scope.emplace(io.Rules(), RulesForThisStage(io.Rules()));

    io.IntList("rankings", m_vRankings);
    for (int i = 0; i < REMOVAL_RULES; ++i) io.SingleChild(kRuleNames[i], m_sub[i]);
    io.ChildList("paletteBlocks", m_palette.vBlocks);
    io.ChildList("paletteCharas", m_palette.vCharas);
    io.ChildList("paletteItems", m_palette.vItems);
    // Index 0 of every palette is the empty type, whatever the file holds. A
    // list the file left empty has no element 0 to replace: it gets the two
    // entries that every saved stage has.
    if (fixUps && !io.Failed()) m_palette.ResetEntryZero(2);
    io.TaggedChildList("blocks", m_vBlocks);
    io.TaggedChildList("charas", m_vCharas);
    io.TaggedChildList("items", m_vItems);
    io.ChildList("backgrounds", m_vBacks);
    io.ChildList("texts", m_vTexts);
    // The trailer exists from version 173 on. m_nTrailerRead records what was read.
    if (io.Version() >= 173) io.Trailer(STAGE_TRAILER, &m_nTrailerRead);
    if (io.Mode() == eRecordIOMode::JsonIn) {
        // The authoring form: placements drawn as a map.
        std::vector<std::string> rows;
        std::vector<cMapKey> legend;
        io.TextList("map", rows);
        io.ChildList("legend", legend);
        // A JSON stage without "map" rows keeps only the placements its lists gave.
        if (!rows.empty()) ExpandStageMap(*this, rows, legend, io);
    }
}

void cStageData::AfterLoad(const cLoadContext& context) { ConvertOlderVersion(context.nVersion); }

// Each threshold is the first version that stored the field, so an older file gets the value that
// behaved the same. A current file passes through unchanged.
void cStageData::ConvertOlderVersion(uint32_t v) {
    // Before flying ranges existed, a flying character used its ground ranges.
    if (v < 155) {
        std::copy(std::begin(m_nHeroRange), std::end(m_nHeroRange), m_nHeroRangeFly);
        std::copy(std::begin(m_nCharaRange), std::end(m_nCharaRange), m_nCharaRangeFly);
        std::fill(std::begin(m_bHeroRangeBottom), std::end(m_bHeroRangeBottom), 0);
        std::fill(std::begin(m_bCharaRangeBottom), std::end(m_bCharaRangeBottom), 0);
    }
    if (v < 166) m_bBgmLoop = 1;
    // Rankings are padded to STAGE_RANKINGS with elements 3 and 4 forced to 0.
    if (v < 181) {
        m_vRankings.resize(STAGE_RANKINGS, 0);
        m_vRankings[3] = 0;
        m_vRankings[4] = 0;
    }
    if (v < 183) m_bShowHud = 1;
    if (v < 184) m_bSkipResultWait = 0;
    if (v < 199) m_bBgmKeep = 0;
    // These body sizes and box settings are the defaults given to stages that predate them.
    if (v < 200) {
        constexpr int32_t heroBody[4] = {16, 24, 16, 16};
        constexpr int32_t charaBody[4] = {16, 30, 16, 30};
        std::copy(std::begin(heroBody), std::end(heroBody), m_nHeroBody);
        m_bHeroBodyBottom[0] = 1;
        m_bHeroBodyBottom[1] = 0;
        m_nHeroBoxMode[0] = 0;
        m_nHeroBoxColour[0] = 5;
        std::copy(std::begin(charaBody), std::end(charaBody), m_nCharaBody);
        m_bCharaBodyBottom[0] = 1;
        m_bCharaBodyBottom[1] = 1;
    }
    if (v < 225) m_bStartBanner2 = 0;
}

// Only the upper limits are lowered. For a width of 30, the low X limit becomes at most 10 and the
// high X limit at most 29. A width under 20 makes the low X bound negative.
void cStageData::ClampScrollRange() {
    m_nScrollLowX = std::min(m_nScrollLowX, m_nWidth - 20);
    m_nScrollHighX = std::min(m_nScrollHighX, m_nWidth - 1);
    m_nScrollLowY = std::min(m_nScrollLowY, m_nHeight - 15);
    m_nScrollHighY = std::min(m_nScrollHighY, m_nHeight - 1);
}

// Hit levels 11..19 give n = level - 10 sub-steps with a cap of 60 per frame; other levels give n
// = level (at least 1) with a cap of 6n. Level 4 gives n = 4, a cap of 24 per frame, 6 per step, a
// gravity step of gravity / 16 and an air limit of 32. Level 13 gives n = 3, a cap of 60 per
// frame, 20 per step and an air limit of 24.
void cStageData::RecomputeDerived() {
    const bool fast = m_nHitLevel >= 11 && m_nHitLevel <= 19;
    const int n = std::max(1, fast ? m_nHitLevel - 10 : m_nHitLevel);
    const int capPerFrame = fast ? 60 : 6 * n;
    // The product is computed in 64 bits and clamped, so a huge map cannot wrap the world size.
    m_nWorldWidth = static_cast<int32_t>(std::clamp<long long>(m_nWidth * 32LL, INT32_MIN, INT32_MAX));
    m_nWorldHeight = static_cast<int32_t>(std::clamp<long long>(m_nHeight * 32LL, INT32_MIN, INT32_MAX));
    m_nSubsteps = n;
    m_dSubsteps = n;
    m_dSubsteps2 = static_cast<double>(n) * n;
    m_dSpeedCapFrame = capPerFrame;
    m_dSpeedCap = static_cast<double>(capPerFrame) / n;
    m_dGravityStep = m_dGravity / m_dSubsteps2;
    m_nAirLimit = 8 * n;
}

void cStageData::FixUp(const cLoadRules& given) {
    // Values that would divide by zero or loop without end in play: the
    // hit-judgement level decides the sub-steps (1..19), the shot-check level
    // spreads shot tests over them (0..5), the frame rate paces the frames.
    if (m_nHitLevel < 1 || m_nHitLevel > 19) {
        // The log is written before the assignment, so it reports the value that was read.
        TraceLog("stage hit-judgement level %d is out of 1..19; using %d", m_nHitLevel, std::clamp(m_nHitLevel, 1, 19));
        m_nHitLevel = std::clamp(m_nHitLevel, 1, 19);
    }
    m_nShotCheckLevel = std::clamp(m_nShotCheckLevel, 0, 5);
    if (m_nFrameRate < 1) m_nFrameRate = 60;

    // Both steps come after the hit level is clamped, because the derived values divide by the
    // sub-step count taken from it.
    ClampScrollRange();
    RecomputeDerived();
    const cLoadRules rules = RulesForThisStage(given);
    // The music reference is only checked when the database size is known (limits.nBgm not -1).
    if (rules.limits.nBgm >= 0 && (m_nBgm < 0 || m_nBgm >= rules.limits.nBgm)) m_nBgm = 0;
    // Every palette list holds at least two entries before validation.
    m_palette.PadTo(2);
    // The palette entries are validated before the placed objects, so the entries that placed
    // objects inherit from are already clamped.
    for (cBlockData& b : m_palette.vBlocks) b.Validate(rules);
    for (cCharaData& c : m_palette.vCharas) c.Validate(rules);
    for (cItemData& i : m_palette.vItems) i.Validate(rules);
    for (cBlockData& b : m_vBlocks) b.Validate(rules);
    for (cCharaData& c : m_vCharas) c.Validate(rules);
    for (cItemData& i : m_vItems) i.Validate(rules);
}

void cStageData::FixUpAfterLoad(const cLoadContext& context) { FixUp(context.rules); }

namespace {

// Rough sizes of records in a file: enough to size the output once.
size_t CommandBytes(const std::vector<cCommandData>& commands);

// The estimate recurses through CommandBytes, because an item flow change carries whole flows of
// its own.
size_t FlowBytes(const std::vector<cFlowData>& flows) {
    size_t n = 0;
    for (const cFlowData& f : flows)
        n += 64 + 40 * f.m_vConditions.size() + 48 * f.m_vKeyConds.size() + CommandBytes(f.m_vCommands);
    return n;
}

size_t CommandBytes(const std::vector<cCommandData>& commands) {
    size_t n = 0;
    for (const cCommandData& c : commands)
        n += 64 + c.m_strText.size() + 4 * c.m_vParams.size() + (c.m_oMove ? 96 : 0) + (c.m_oShot ? 160 : 0) +
             FlowBytes(c.m_vFlows);
    return n;
}

// Each record adds a fixed size, its name, its mask bytes and 40 bytes per condition. The element
// type must have all three of those members.
template <class T>
size_t PlacedBytes(const std::vector<T>& list, size_t each) {
    size_t n = 0;
    for (const T& r : list) n += each + r.m_strName.size() + r.m_vInherit.size() + 40 * r.m_vConditions.size();
    return n;
}

}  // namespace

// The estimate only sizes the output buffer; a low estimate costs extra growth, not correctness.
size_t cStageData::ApproximateBytes() const {
    size_t n = 2048 + m_strName.size();
    n += PlacedBytes(m_palette.vBlocks, 96) + PlacedBytes(m_vBlocks, 96);
    n += PlacedBytes(m_palette.vCharas, 192) + PlacedBytes(m_vCharas, 192);
    n += PlacedBytes(m_palette.vItems, 112) + PlacedBytes(m_vItems, 112);
    for (const cCharaData& c : m_palette.vCharas) n += FlowBytes(c.m_vFlows);
    for (const cCharaData& c : m_vCharas) n += FlowBytes(c.m_vFlows);
    for (const cItemData& i : m_palette.vItems) n += CommandBytes(i.m_vCommands);
    for (const cItemData& i : m_vItems) n += CommandBytes(i.m_vCommands);
    for (const cStageBackData& b : m_vBacks) n += 96 + b.m_strFile.size();
    for (const cStageTextData& t : m_vTexts) n += 16 + t.m_strText.size();
    return n;
}

void cStageData::Save(cDataWriter& file) {
    // Large stages are megabytes: growing the output step by step costs
    // more than writing it.
    std::vector<uint8_t>& out = file.Bytes();
    // The reservation is added to what the writer already holds, so stages written after other
    // data are covered too.
    out.reserve(out.size() + ApproximateBytes());
    cDataRecord::Save(file);
}

// Without bFixUpBeforeSave, the stage is written as it stands, with no clamping or recomputing.
void cStageData::BeforeSave(const cLoadRules& rules) {
    if (rules.bFixUpBeforeSave) FixUp(rules);
}
