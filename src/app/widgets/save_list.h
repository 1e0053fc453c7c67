// The list of story saves as the title's "continue" and the world-map menu's
// "save" show it: 99 slots, at most 10 rows visible, a cursor with key repeat,
// and a 320-pixel box with the slot number and the save time of each row.
#pragma once

#include <array>

#include "data/user/user_files.h"

struct DDSURFACEDATA;
struct cRuntime;
class cPlayerInput;

class cSaveList {
public:
    static constexpr int kVisibleRows = 10;
    static constexpr int kWidth = 320;
    static constexpr int kRowHeight = 16;

    enum eAction { kNone = 0, kDecide = 1, kCancel = 2 };

    // Reads every slot: used ones with their save time; a slot whose file
    // cannot be read is shown empty (and its file left alone).
    void Refresh();
    const cStorySlotInfo& Slot(int slot) const;
    bool IsUsed(int slot) const { return Slot(slot).bUsed; }
    // After a save into `slot`.
    void MarkSaved(int slot, const cSaveTime& time);

    // The cursor on `slot` (clamped), scrolled into view.
    void SetCursor(int slot);
    int Cursor() const { return m_nCursor; }
    int Top() const { return m_nTop; }

    // One frame: up and down move the cursor (wrapping, cursor sound 0);
    // button 1 decides, button 2 cancels. The caller plays the decide and
    // cancel sounds (they differ between the title and the map menu).
    eAction Step(cRuntime& rt, const cPlayerInput& input);

    // The box at (x, y): 320 wide, one 16-pixel row per visible slot with a
    // line between rows; the slot number (1-based) at x + 16 and, for a used
    // slot, "%04d/%02d/%02d %02d:%02d" at x + 64; the popup cursor at the
    // cursor's row.
    void Draw(DDSURFACEDATA* dst, int x, int y) const;
    int Height() const { return kVisibleRows * kRowHeight; }

private:
    std::array<cStorySlotInfo, STORY_SLOT_COUNT> m_Slots{};
    int m_nCursor = 0;
    int m_nTop = 0;
};
