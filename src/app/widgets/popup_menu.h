// Popup menus: a box of consecutive system words (the stage confirmation,
// the world-map menu's questions, the pause and continue menus), one 16-pixel
// line per word, drawn as one text window of the second application font,
// with an optional cursor column and the 16 x 16 popup cursor.
#pragma once

#include <string>
#include <vector>

struct DDSURFACEDATA;
struct cRuntime;
class cPlayerInput;
class cSystemData;

class cPopupMenu {
public:
    enum eAction { kNone = 0, kDecide = 1, kCancel = 2 };

    cPopupMenu() = default;
    // Lines taken from the system words `firstWord` .. `firstWord + count - 1`.
    static cPopupMenu FromWords(const cSystemData& sys, int firstWord, int count, int centreX, int topY,
                                bool cursorColumn = true);
    // Lines given as Shift-JIS texts.
    cPopupMenu(std::vector<std::string> linesSjis, int centreX, int topY, bool cursorColumn = true);

    // One frame of input (directions after key repeat, one-shot buttons):
    // up and down move the cursor with wrap-around and the cursor sound;
    // button 1 decides, button 2 cancels (when cancelling is allowed), each
    // with its sound when one is set (the sound layer of `rt`).
    eAction Step(cRuntime& rt, const cPlayerInput& input);
    // The box and, with a cursor column, the cursor at the cursor's line.
    void Draw(DDSURFACEDATA* dst) const;

    int Cursor() const { return m_nCursor; }
    void SetCursor(int line);
    int LineCount() const { return static_cast<int>(m_Lines.size()); }

    // The box: 16 pixels per character of the longest line (a double-byte
    // character counts one) plus one with a cursor column; left edge = centre
    // x minus half the width; 16 pixels per line.
    int Left() const;
    int Width() const;
    int Height() const { return 16 * LineCount(); }
    int Top() const { return m_nTop; }
    // The text the window shows (lines joined by "\n", each after a space
    // with a cursor column).
    std::string Text() const;

    // Sounds (-1: none): decide 1, cancel 2 by default; the cursor sound 0.
    int m_nDecideSound = 1;
    int m_nCancelSound = 2;
    int m_nCursorSound = 0;
    bool m_bCancelAllowed = true;

private:
    std::vector<std::string> m_Lines;
    int m_nCentreX = 320;
    int m_nTop = 0;
    bool m_bCursorColumn = true;
    int m_nCursor = 0;
};
