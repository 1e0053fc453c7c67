/*
 * Holds the list of story save slots with a scrolling cursor. Refresh loads every slot's info, and
 * MarkSaved updates one entry after a save without reading the files again. Slot reports an
 * out-of-range index and returns slot 0 instead. SetCursor moves m_nTop so that the cursor's row
 * is among the kVisibleRows shown, Step moves the cursor through it with wrap-around, and Draw
 * renders the visible rows from m_nTop.
 */
#include "app/widgets/save_list.h"

#include <algorithm>

#include "app/frame/game_audio.h"
#include "core/checked_index.h"
#include "core/log.h"
#include "gfx/gfx_startup.h"
#include "input/player_input.h"

namespace {

// Palette entry of the lines between rows (the window frame's colour).
constexpr uint32_t kLineColour = 240;

}  // namespace

void cSaveList::Refresh() { m_Slots = ListStorySaves(); }

const cStorySlotInfo& cSaveList::Slot(int slot) const {
    if (slot < 0 || slot >= STORY_SLOT_COUNT) {
        // The report is made and slot 0 returned, so callers always get a valid reference.
        ReportIndexError('V', slot, STORY_SLOT_COUNT, static_cast<long long>(sizeof(cStorySlotInfo)));
        return m_Slots[0];
    }
    return m_Slots[static_cast<size_t>(slot)];
}

void cSaveList::MarkSaved(int slot, const cSaveTime& time) {
    if (slot < 0 || slot >= STORY_SLOT_COUNT) return;
    cStorySlotInfo& info = m_Slots[static_cast<size_t>(slot)];
    info.bUsed = true;
    info.bDamaged = false;
    info.time = time;
}

void cSaveList::SetCursor(int slot) {
    m_nCursor = std::clamp(slot, 0, STORY_SLOT_COUNT - 1);
    if (m_nCursor < m_nTop) m_nTop = m_nCursor;
    // Moving the cursor to 12 with top 0 gives top 12 - 10 + 1 = 3, so slots 3 to 12 show.
    if (m_nCursor >= m_nTop + kVisibleRows) m_nTop = m_nCursor - kVisibleRows + 1;
    // The clamp keeps the window full at the end of the list: top never exceeds STORY_SLOT_COUNT -
    // kVisibleRows.
    m_nTop = std::clamp(m_nTop, 0, STORY_SLOT_COUNT - kVisibleRows);
}

cSaveList::eAction cSaveList::Step(cRuntime& rt, const cPlayerInput& input) {
    if (input.m_wDir & DIR_UP) {
        // Wrapping from the first slot to the last also scrolls the window to the end, through
        // SetCursor.
        SetCursor(m_nCursor == 0 ? STORY_SLOT_COUNT - 1 : m_nCursor - 1);
        RequestSound(rt, 0);
    } else if (input.m_wDir & DIR_DOWN) {
        SetCursor(m_nCursor == STORY_SLOT_COUNT - 1 ? 0 : m_nCursor + 1);
        RequestSound(rt, 0);
    }
    // Decide wins over cancel, and neither plays a sound here.
    if (input.m_wButton & 1u) return kDecide;
    if (input.m_wButton & 2u) return kCancel;
    return kNone;
}

void cSaveList::Draw(DDSURFACEDATA* dst, int x, int y) const {
    if (!dst) return;
    cFont* font = AppFont(1);
    if (font) font->DrawWindow(dst, x, y, kWidth, Height());
    for (int row = 0; row < kVisibleRows; ++row) {
        int slot = m_nTop + row;
        if (slot >= STORY_SLOT_COUNT) break;
        int ry = y + row * kRowHeight;
        // The separator lies on the row's top pixel, so the first row has none.
        if (row > 0) DDFillRect(dst, x, ry, kWidth, 1, kLineColour);
        // Without a font only the window is skipped and the separator lines are still drawn.
        if (!font) continue;
        font->DrawTextF(dst, x + 16, ry, "%d", slot + 1);
        const cStorySlotInfo& info = Slot(slot);
        if (info.bUsed) font->DrawText(dst, x + 64, ry, info.time.ListText().c_str());
    }
    int cursorRow = m_nCursor - m_nTop;
    // The cursor is drawn only when it is inside the visible window, which SetCursor keeps true.
    if (cursorRow >= 0 && cursorRow < kVisibleRows) {
        if (DDSURFACEDATA* sheet = SystemSurface(SS_ACCESSORY)) DDBlt(dst, x, y + cursorRow * kRowHeight, 16, 16, sheet, 64, 0, 1);
    }
}
