/*
 * Registers the serialised fields of the world map records and keeps the map's sizes, row pitch
 * and cell list consistent with each other. Each record names its scalar fields in RegisterFields,
 * and Tail handles its child lists. On input the map checks SizeProblem after the tiles and cells
 * and before the points, and FixUpAfterLoad then clamps the start cell and drops points outside
 * the map. SetSize rebuilds the cells with a power-of-two pitch, and Cell reads through an index
 * check.
 */
#include "data/world_map.h"

#include <algorithm>

#include "core/checked_index.h"
#include "core/error_box.h"
#include "core/log.h"
#include "data/file_kinds.h"
#include "data/record_io.h"
#include "text/sjis_text.h"

void cWorldMapListData::RegisterFields(uint32_t version) {
    Field("nId", m_nId);
    Field("bBlock", m_bBlock);
    Field("nPicture", m_nPicture);
    Text("strName", m_strName);
    Text("strText", m_strText);
}

void cWorldMapPosItemData::RegisterFields(uint32_t version) {
    Field("nKind", m_nKind);
    Field("nIconRow", m_nIconRow);
    Field("nStage", m_nStage);
    Field("bNoAutoEntry", m_bNoAutoEntry);
    Field("bEnterCleared", m_bEnterCleared);
    Field("nClearAction", m_nClearAction);
    Field("nNeedFlag", m_nNeedFlag);
    Field("nVarNum", m_nVarNum);
    Field("nVarValue", m_nVarValue);
    Field("nVarCompare", m_nVarCompare);
    // Only files of version 209 or later carry this field; older files leave it at its default 0.
    if (version >= 209) Field("nMinTotalScore", m_nMinTotalScore);
    Text("strName", m_strName);
    Text("strFile", m_strFile);
}

void cWorldMapPosData::RegisterFields(uint32_t version) {
    Field("nX", m_nX);
    Field("nY", m_nY);
    Text("strName", m_strName);
}

void cWorldMapPosData::Tail(cRecordIO& io) { io.ChildList("items", m_Items); }

cWorldMapData::cWorldMapData() : m_strName(Utf8ToSjis("ワールド")) {
    // The defaults give 32 x 15 = 480 cells, matching m_nPitch and m_nHeight, so a new map passes
    // SizeProblem.
    m_Cells.assign(static_cast<size_t>(m_nPitch) * static_cast<size_t>(m_nHeight), 0);
}

void cWorldMapData::RegisterFields(uint32_t version) {
    Field("nWidth", m_nWidth);
    Field("nHeight", m_nHeight);
    Field("nPitch", m_nPitch);
    Field("nPitchShift", m_nPitchShift);
    Field("nStartX", m_nStartX);
    Field("nStartY", m_nStartY);
    Field("nBackColour", m_nBackColour);
    Field("bBackPicture", m_bBackPicture);
    Text("strName", m_strName);
    Text("strBackFile", m_strBackFile);
}

void cWorldMapData::Tail(cRecordIO& io) {
    io.ChildList("tiles", m_Tiles);
    io.IntList("cells", m_Cells);
    // The check runs only when reading. Returning here means no point is read against sizes that
    // were refused.
    if (io.Mode() == eRecordIOMode::Load || io.Mode() == eRecordIOMode::JsonIn) {
        std::string problem = SizeProblem();
        if (!problem.empty()) {
            io.Reject(problem);
            return;
        }
    }
    io.ChildList("points", m_Points);
    io.ChildList("points2", m_Points2);
}

// Finds the smallest shift whose power of two reaches the width, capped at 30. Width 20 gives
// shift 5 (16 < 20 <= 32), width 1 gives 0, and a width of 0 or less also gives 0.
int cWorldMapData::PitchShiftFor(int width) {
    int shift = 0;
    while (shift < 30 && (1 << shift) < width) ++shift;
    return shift;
}

std::string cWorldMapData::SizeProblem() const {
    // Checks run in order (side range, then pitch and shift, then cell count), and the first one
    // that fails supplies the message.
    if (m_nWidth < 1 || m_nHeight < 1 || m_nWidth > kMaxSide || m_nHeight > kMaxSide)
        return FormatText("the world map is %d x %d cells", m_nWidth, m_nHeight);
    int shift = PitchShiftFor(m_nWidth);
    if (m_nPitch != (1 << shift) || m_nPitchShift != shift)
        return FormatText("a world map %d cells wide has rows of %d cells (shift %d), not %d (shift %d)", m_nWidth,
                          1 << shift, shift, m_nPitch, m_nPitchShift);
    // With sides up to 65536 the pitch can reach 65536, so the product can reach 2^32 and is
    // computed in size_t rather than int.
    size_t expected = static_cast<size_t>(m_nPitch) * static_cast<size_t>(m_nHeight);
    if (m_Cells.size() != expected)
        return FormatText("the world map holds %zu cells, %d x %d rows of %d make %zu", m_Cells.size(), m_nWidth,
                          m_nHeight, m_nPitch, expected);
    return {};
}

void cWorldMapData::FixUpAfterLoad(const cLoadContext& context) {
    // std::clamp needs m_nWidth and m_nHeight of at least 1, which SizeProblem demands when
    // reading.
    m_nStartX = std::clamp(m_nStartX, 0, m_nWidth - 1);
    m_nStartY = std::clamp(m_nStartY, 0, m_nHeight - 1);
    // Points are tested against the map's current size; both point lists use the same rule.
    auto outside = [this](const cWorldMapPosData& p) { return !InMap(p.m_nX, p.m_nY); };
    std::erase_if(m_Points, outside);
    std::erase_if(m_Points2, outside);
}

bool cWorldMapData::SetSize(int width, int height) {
    // A zero side raises an error box, while a negative or oversized side is only logged. Either
    // way the map is left unchanged.
    if (width == 0 || height == 0) {
        ErrorBox("SetSize()で 0 を指定しました！");
        return false;
    }
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        ReportLog("SetSize(%d, %d): a world map side is 1 to %d cells", width, height, kMaxSide);
        return false;
    }
    int shift = PitchShiftFor(width);
    int pitch = 1 << shift;
    std::vector<int32_t> cells(static_cast<size_t>(pitch) * static_cast<size_t>(height), 0);
    // Only the overlap of the old and new rectangles is copied. For example, 20x15 resized to
    // 40x10 gets pitch 64 and keeps a 20x10 block.
    int keepW = std::min(width, m_nWidth), keepH = std::min(height, m_nHeight);
    for (int y = 0; y < keepH; ++y)
        for (int x = 0; x < keepW; ++x) {
            size_t from = static_cast<size_t>(y) * static_cast<size_t>(m_nPitch) + static_cast<size_t>(x);
            // The guard keeps the read inside the old cell list even when that list is shorter
            // than m_nPitch x m_nHeight.
            if (from < m_Cells.size()) cells[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)] = m_Cells[from];
        }
    // Cells and all four size fields are replaced together at the end, so a refused size leaves
    // everything as it was.
    m_Cells.swap(cells);
    m_nWidth = width;
    m_nHeight = height;
    m_nPitch = pitch;
    m_nPitchShift = shift;
    return true;
}

int32_t cWorldMapData::Cell(int x, int y) const {
    // The index uses the pitch, not the width, and is computed in long long so the product cannot
    // overflow int.
    return At(m_Cells, static_cast<long long>(y) * m_nPitch + x);
}

namespace {

// Ties the exact file name "WorldMap.dat" to a record file holding one cWorldMapData.
const cFileKindRegistrar kWorldMapKind(cFileKind{
    "world-map",
    "world map (data\\WorldMap.dat)",
    [](std::string_view f) { return MatchExactName(f, "WorldMap.dat"); },
    [] { return std::make_unique<cRecordFile<cWorldMapData>>(); },
    nullptr,
});

}  // namespace
