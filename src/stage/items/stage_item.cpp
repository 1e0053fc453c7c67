/*
 * Resolves which item record an item names, builds new items from a record and places them on the
 * map. ItemRecordOf looks in the working stage's placed list or a palette and returns null when
 * nothing matches. MakeItem sizes the body from the stage's shot range and scales it.
 * PlaceItemAtCell positions an item from its unscaled body and then rescales it.
 */
#include "stage/items/stage_item.h"

#include <algorithm>

#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "stage/math/stage_math.h"
#include "stage/world/stage_world.h"

namespace {

// Items are drawn up to this scale; a larger size from the file is taken as it.
constexpr int kMaxItemSize = 16;

}  // namespace

// Closed edges: right is left plus width minus one, so a 16-wide body starting at 10 spans 10 to
// 25.
cBoxEdges cStageItem::BodyEdges() const {
    cBoxEdges e;
    e.dLeft = stage_math::TruncToInt(m_dX);
    e.dTop = stage_math::TruncToInt(m_dY);
    e.dRight = e.dLeft + m_body.nWidth - 1;
    e.dBottom = e.dTop + m_body.nHeight - 1;
    return e;
}

const cItemData* ItemRecordOf(const cStageWorld& w, int source, int index) {
    switch (source) {
        case ITEM_PLACED: {
            const cStageData* st = w.m_ctx.pWorking;
            // Out-of-range or negative indices, and a missing working stage, give null.
            return st && index >= 0 && static_cast<size_t>(index) < st->m_vItems.size()
                       ? &st->m_vItems[static_cast<size_t>(index)]
                       : nullptr;
        }
        case ITEM_COMMON:
            return w.m_ctx.pCommonPalette ? w.m_ctx.pCommonPalette->m_palette.Item(index) : nullptr;
        case ITEM_STAGE: return w.m_ctx.pWorking ? w.m_ctx.pWorking->m_palette.Item(index) : nullptr;
        default: return nullptr;
    }
}

cStageItem MakeItem(const cStageWorld& w, int serial, int source, int index, const cItemData& record, bool carried) {
    cStageItem it;
    it.m_nSerial = serial;
    it.m_nSource = source;
    it.m_nIndex = index;
    int width = 16, height = 16;
    if (const cStageData* st = w.m_ctx.pWorking) {
        // Both sizes are kept within 1..1024; with no working stage the body stays 16 x 16.
        width = std::clamp(st->m_nShotRange[0], 1, 1024);
        height = std::clamp(st->m_nShotRange[1], 1, 1024);
    }
    it.m_body.nBaseWidth = width;
    it.m_body.nBaseHeight = height;
    // Centres the body in the 32-dot cell: a width of 20 gives offset 16 - 10 = 6.
    it.m_body.nBaseOffX = 16 - width / 2;
    it.m_body.nBaseOffY = 16 - height / 2;
    it.m_body.Scale(1);
    it.m_bCarried = carried ? 1 : 0;
    it.m_bActive = carried ? 1 : 0;
    it.m_nSize = std::clamp<int>(record.m_nSize, 1, kMaxItemSize);
    // Carried items keep scale 1.
    if (!carried) it.m_body.Scale(it.m_nSize);
    return it;
}

void PlaceItemAtCell(cStageItem& it, int column, int row) {
    // The cell is placed unscaled; the larger item then grows upwards from it.
    const int size = it.m_nSize;
    it.m_body.Scale(1);
    // Each cell is 32 dots, counted after the world's margin.
    it.m_dX = (column + WORLD_MARGIN_BLOCKS) * 32.0 + it.m_body.nBaseOffX + 0.5;
    it.m_dY = (row + WORLD_MARGIN_BLOCKS) * 32.0 + it.m_body.nBaseOffY;
    it.m_body.Scale(size);
    // Raises the item by (size - 1) times base height plus offset: size 2, height 16, offset 8
    // lifts it by 24.
    it.m_dY -= static_cast<double>(size - 1) * (it.m_body.nBaseHeight + it.m_body.nBaseOffY);
}
