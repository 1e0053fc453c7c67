/*
 * Edits a Shift-JIS line whose caret and limit count characters, not bytes. Every byte position
 * comes from walking the text from the start with SjisCharAt, so one- and two-byte characters can
 * mix. Typed UTF-8 is split into single characters, each converted on its own and inserted at the
 * caret until the limit is reached. The editing keys move the caret or erase exactly one
 * character's bytes.
 */
#include "app/dialog/text_field.h"

#include <algorithm>

#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

// Length in bytes of the UTF-8 character that starts with `c`.
size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    // A stray continuation byte or an invalid lead byte counts as one byte, so the caller's loop
    // always advances.
    return 1;
}

}  // namespace

size_t cTextField::Offset(int index) const {
    size_t i = 0;
    for (int chars = 0; chars < index && i < m_strText.size(); ++chars)
        i += static_cast<size_t>(std::max(1, SjisCharAt(m_strText, i).length));
    // An index past the last character maps to the text's size.
    return std::min(i, m_strText.size());
}

int cTextField::CharCount() const { return SjisCharacters(m_strText); }

void cTextField::SetText(const std::string& sjis) {
    m_strText = sjis;
    // Cutting at the byte offset of character m_nMaxChars never splits a double-byte character.
    m_strText.resize(std::min(m_strText.size(), Offset(m_nMaxChars)));
    m_nCaret = CharCount();
}

void cTextField::Type(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // A sequence cut short at the end of the input is clamped to the bytes that remain.
        const size_t n = std::min(Utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string one = utf8.substr(i, n);
        i += n;
        // Control bytes below 0x20 and DEL are dropped.
        if (static_cast<unsigned char>(one[0]) < 0x20 || one == "\x7f") continue;
        const std::string sjis = Utf8ToSjis(one);
        // A character the game's code page has no form for would be stored as "?".
        if (sjis.empty() || (sjis == "?" && one != "?")) continue;
        // Return rather than continue: once the field is full, the rest of the committed text is
        // discarded.
        if (CharCount() >= m_nMaxChars) return;
        m_strText.insert(Offset(m_nCaret), sjis);
        ++m_nCaret;
    }
}

bool cTextField::EditKey(int vk) {
    switch (vk) {
        case host::vk::Left:
            if (m_nCaret > 0) --m_nCaret;
            return true;
        case host::vk::Right:
            if (m_nCaret < CharCount()) ++m_nCaret;
            return true;
        case host::vk::Home: m_nCaret = 0; return true;
        case host::vk::End: m_nCaret = CharCount(); return true;
        case host::vk::Back:
            if (m_nCaret > 0) {
                const size_t from = Offset(m_nCaret - 1);
                // The length erased is the byte length of the character before the caret, 1 or 2
                // for Shift-JIS.
                m_strText.erase(from, Offset(m_nCaret) - from);
                --m_nCaret;
            }
            return true;
        case host::vk::Delete:
            if (m_nCaret < CharCount()) {
                const size_t from = Offset(m_nCaret);
                // Delete removes the character after the caret and leaves the caret where it is.
                m_strText.erase(from, Offset(m_nCaret + 1) - from);
            }
            return true;
        default: return false;
    }
}
