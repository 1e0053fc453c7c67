// A one-line edit field of the in-game dialogs: Shift-JIS text (a
// double-byte character counts one), a caret between characters, typing
// from the input method's committed text and the editing keys.
#pragma once

#include <string>

class cTextField {
public:
    explicit cTextField(int maxChars) : m_nMaxChars(maxChars) {}

    // Replaces the text (cut to the limit); the caret goes to its end.
    void SetText(const std::string& sjis);
    const std::string& Text() const { return m_strText; }
    int Caret() const { return m_nCaret; }
    int CharCount() const;

    // Committed text (UTF-8): each character the game's code page can hold
    // goes in at the caret while the limit allows; control characters and
    // characters without a Shift-JIS form are left out.
    void Type(const std::string& utf8);
    // Left, Right, Home, End, Back, Delete; true when the key was one of them.
    bool EditKey(int vk);

    // The text before and after the caret (for drawing).
    std::string BeforeCaret() const { return m_strText.substr(0, Offset(m_nCaret)); }
    std::string AfterCaret() const { return m_strText.substr(Offset(m_nCaret)); }

private:
    // Byte offset of character `index`.
    size_t Offset(int index) const;

    int m_nMaxChars;
    std::string m_strText;
    int m_nCaret = 0;  // in characters
};
