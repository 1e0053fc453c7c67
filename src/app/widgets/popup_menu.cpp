/*
 * Implements a box of text lines with an optional cursor column, driven one frame at a time. The
 * geometry comes from the lines: Width measures the longest line in Shift-JIS characters, Left
 * centres the box on m_nCentreX, and Draw puts the joined Text into one window of application font
 * 1, then blits the cursor cell at the current line. Step moves the cursor with wrap-around and
 * reports decide or cancel, requesting each sound only when its index is not negative. SetCursor
 * and the modulo in Step keep the cursor within the lines, and an empty menu keeps it at 0.
 */
#include "app/widgets/popup_menu.h"

#include <algorithm>

#include "app/frame/game_audio.h"
#include "data/system_data.h"
#include "gfx/gfx_startup.h"
#include "input/player_input.h"
#include "text/sjis_text.h"

namespace {

// The popup cursor: a 16 x 16 cell of the accessory sheet.
constexpr int kCursorSheetX = 64;
constexpr int kCursorSheetY = 0;

// A negative index means no sound, so setting a sound field to -1 silences that event.
void Play(cRuntime& rt, int sound) {
    if (sound >= 0) RequestSound(rt, sound);
}

}  // namespace

cPopupMenu::cPopupMenu(std::vector<std::string> linesSjis, int centreX, int topY, bool cursorColumn)
    : m_Lines(std::move(linesSjis)), m_nCentreX(centreX), m_nTop(topY), m_bCursorColumn(cursorColumn) {}

cPopupMenu cPopupMenu::FromWords(const cSystemData& sys, int firstWord, int count, int centreX, int topY,
                                 bool cursorColumn) {
    std::vector<std::string> lines;
    // Words are copied in order, and a count of 0 or less gives an empty menu.
    for (int i = 0; i < count; ++i) lines.push_back(sys.Word(firstWord + i));
    return cPopupMenu(std::move(lines), centreX, topY, cursorColumn);
}

void cPopupMenu::SetCursor(int line) {
    int count = LineCount();
    // SetCursor(7) on a 3-line menu gives 2.
    m_nCursor = count > 0 ? std::clamp(line, 0, count - 1) : 0;
}

int cPopupMenu::Width() const {
    int longest = 0;
    for (const std::string& line : m_Lines) longest = std::max(longest, SjisCharacters(line));
    // A longest line of 5 characters with a cursor column gives 16 * 6 = 96 pixels.
    return 16 * (longest + (m_bCursorColumn ? 1 : 0));
}

// Integer halving: a width of 96 with centre 320 gives a left edge of 272.
int cPopupMenu::Left() const { return m_nCentreX - Width() / 2; }

std::string cPopupMenu::Text() const {
    std::string text;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        if (i > 0) text += '\n';
        // The leading space keeps the first cell of each line free for the cursor that Draw blits
        // there.
        if (m_bCursorColumn) text += ' ';
        text += m_Lines[i];
    }
    return text;
}

cPopupMenu::eAction cPopupMenu::Step(cRuntime& rt, const cPlayerInput& input) {
    int count = LineCount();
    if (count > 0) {
        if (input.m_wDir & DIR_UP) {
            // Adding count before subtracting keeps the value non-negative: cursor 0 of 3 lines
            // goes to 2.
            m_nCursor = (m_nCursor + count - 1) % count;
            Play(rt, m_nCursorSound);
        } else if (input.m_wDir & DIR_DOWN) {
            m_nCursor = (m_nCursor + 1) % count;
            Play(rt, m_nCursorSound);
        }
    }
    // Decide is checked before cancel, so a frame with both buttons decides; a cursor move earlier
    // in the same frame still applies.
    if (input.m_wButton & 1u) {
        Play(rt, m_nDecideSound);
        return kDecide;
    }
    // When cancelling is not allowed, button 2 is ignored and no sound plays.
    if ((input.m_wButton & 2u) && m_bCancelAllowed) {
        Play(rt, m_nCancelSound);
        return kCancel;
    }
    return kNone;
}

void cPopupMenu::Draw(DDSURFACEDATA* dst) const {
    if (!dst) return;
    if (cFont* font = AppFont(1)) {
        std::string text = Text();
        font->DrawTextWindow(dst, Left(), m_nTop, Width(), Height(), text.c_str());
    }
    if (m_bCursorColumn && LineCount() > 0) {
        if (DDSURFACEDATA* sheet = SystemSurface(SS_ACCESSORY))
            DDBlt(dst, Left(), m_nTop + 16 * m_nCursor, 16, 16, sheet, kCursorSheetX, kCursorSheetY, 1);
    }
}
