/*
 * Edits a ranking name of at most kMaxChars Shift-JIS characters in a dialog with an edit field
 * and an OK button. The name stays as Shift-JIS bytes while the caret counts characters, and
 * Offset converts between them for every insert, erase and draw. Typed UTF-8 comes through OnText
 * one character at a time, while keys and the pad move the caret, delete or swap focus.
 * AskRankingName sends UM_RANKNAME with a pointer to the string; the installed handler runs the
 * dialog and writes the name back only on OK.
 */
#include "app/dialog/name_dialog.h"

#include "app/dialog/dialog_draw.h"
#include "app/frame/runtime.h"
#include "core/requests.h"
#include "data/user/play_data.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

constexpr int kW = 272, kH = 136;
constexpr int kX = (640 - kW) / 2, kY = (480 - kH) / 2;
constexpr int kEditX = kX + 24, kEditY = kY + 48, kEditW = kW - 48, kEditH = 24;
constexpr int kOkX = kX + (kW - 96) / 2, kOkY = kY + kH - 40, kOkW = 96, kOkH = 28;
constexpr uint32_t kCaretColour = 241;

// Length in bytes of the UTF-8 character that starts with `c`.
size_t Utf8Length(unsigned char c) {
    // Invalid lead bytes count as one byte so the caller's walk still advances.
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// AskRankingName passes the string's address through the long lParam of a request.
static_assert(sizeof(long) >= sizeof(void*), "a request's lParam carries a pointer");

}  // namespace

// Keeps the bytes of the first kMaxChars characters: a double-byte character, then "ab", then more
// text keeps 4 bytes.
std::string LimitRankingName(const std::string& sjis) {
    size_t i = 0;
    for (int chars = 0; chars < cNameDialog::kMaxChars && i < sjis.size(); ++chars)
        i += static_cast<size_t>(SjisCharAt(sjis, i).length);
    return sjis.substr(0, i);
}

cNameDialog::cNameDialog(const std::string& nameSjis) : m_strName(LimitRankingName(nameSjis)) {
    m_nCaret = CharCount();
}

size_t cNameDialog::Offset(int index) const {
    size_t i = 0;
    for (int chars = 0; chars < index && i < m_strName.size(); ++chars)
        i += static_cast<size_t>(SjisCharAt(m_strName, i).length);
    return i;
}

int cNameDialog::CharCount() const { return SjisCharacters(m_strName); }

void cNameDialog::Insert(const std::string& sjisChar) {
    // A full name takes nothing more; the rest of a typed run is dropped.
    if (CharCount() >= kMaxChars) return;
    m_strName.insert(Offset(m_nCaret), sjisChar);
    ++m_nCaret;
}

void cNameDialog::OnText(const std::string& utf8) {
    if (m_nFocus != kEdit) return;
    // Control characters and DEL are skipped and each convertible character is inserted, so "abcd"
    // typed into an empty field leaves "abc".
    for (size_t i = 0; i < utf8.size();) {
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        std::string one = utf8.substr(i, n);
        i += n;
        if (static_cast<unsigned char>(one[0]) < 0x20 || one == "\x7f") continue;
        std::string sjis = Utf8ToSjis(one);
        // A character the game's code page has no form for would be stored as "?".
        if (sjis.empty() || (sjis == "?" && one != "?")) continue;
        Insert(sjis);
    }
}

void cNameDialog::OnKey(const cDialogInput::cKey& key) {
    switch (key.vk) {
        // Return and Escape act from either control; with only two controls, Tab, Up and Down all
        // swap focus.
        case host::vk::Return:
            if (!key.repeat) Finish(kOk);
            return;
        case host::vk::Escape: Finish(kCancel); return;
        case host::vk::Tab:
        case host::vk::Up:
        case host::vk::Down: m_nFocus = m_nFocus == kEdit ? kOkButton : kEdit; return;
        default: break;
    }
    if (m_nFocus == kOkButton) {
        // In the edit field these letters are typing, handled by OnText, so they confirm or cancel
        // only here.
        if ((key.vk == host::vk::Space || key.vk == 'Z') && !key.repeat) Finish(kOk);
        if (key.vk == 'X') Finish(kCancel);
        return;
    }
    switch (key.vk) {
        case host::vk::Left:
            if (m_nCaret > 0) --m_nCaret;
            break;
        case host::vk::Right:
            if (m_nCaret < CharCount()) ++m_nCaret;
            break;
        case host::vk::Home: m_nCaret = 0; break;
        case host::vk::End: m_nCaret = CharCount(); break;
        case host::vk::Back:
            if (m_nCaret > 0) {
                // Erases the one- or two-byte character before the caret; Delete below erases the
                // character at the caret and keeps the caret in place.
                size_t from = Offset(m_nCaret - 1);
                m_strName.erase(from, Offset(m_nCaret) - from);
                --m_nCaret;
            }
            break;
        case host::vk::Delete:
            if (m_nCaret < CharCount()) {
                size_t from = Offset(m_nCaret);
                m_strName.erase(from, Offset(m_nCaret + 1) - from);
            }
            break;
        default: break;
    }
}

void cNameDialog::OnPad(uint32_t pressed, int dx, int dy) {
    // Vertical moves swap focus, and horizontal ones move the caret only in the field. Bit 1
    // confirms and bit 2 cancels from either control.
    if (dy != 0) OnKey({host::vk::Down});
    else if (dx < 0 && m_nFocus == kEdit) OnKey({host::vk::Left});
    else if (dx > 0 && m_nFocus == kEdit) OnKey({host::vk::Right});
    if (pressed & 1u) Finish(kOk);
    else if (pressed & 2u) Finish(kCancel);
}

void cNameDialog::Draw(DDSURFACEDATA* frame, const cDialogInput& input) {
    DrawDialogWindow(frame, kX, kY, kW, kH);
    DrawDialogText(frame, kX + 24, kY + 16, "登録名(3文字まで)");
    DDFrameRect(frame, kEditX, kEditY, kEditW, kEditH, 1, 240);
    int tx = kEditX + 6, ty = kEditY + (kEditH - 16) / 2;
    // The name is split at the caret so the caret line and any uncommitted input method text go
    // between the two halves.
    std::string before = m_strName.substr(0, Offset(m_nCaret));
    std::string after = m_strName.substr(Offset(m_nCaret));
    DrawDialogTextSjis(frame, tx, ty, before);
    int cx = tx + (DialogFont() ? DialogFont()->Measure(before.c_str()).cx : 0);
    if (m_nFocus == kEdit && input.IsComposing()) {
        // The input method's text, underlined, at the caret until it is committed.
        int w = DialogTextWidth(input.Composition());
        DrawDialogText(frame, cx, ty, input.Composition());
        DDFillRect(frame, cx, ty + 16, w, 1, kCaretColour);
        cx += w;
    }
    if (m_nFocus == kEdit) DDFillRect(frame, cx, ty, 1, 16, kCaretColour);
    DrawDialogTextSjis(frame, cx + 1, ty, after);
    if (m_nFocus == kEdit) DrawFocus(frame, kEditX - 2, kEditY - 2, kEditW + 4, kEditH + 4);
    DrawButton(frame, kOkX, kOkY, kOkW, kOkH, "OK", m_nFocus == kOkButton);
}

bool cNameDialog::TextArea(int& x, int& y, int& width, int& height) const {
    x = kEditX;
    y = kEditY;
    width = kEditW;
    height = kEditH;
    return true;
}

bool AskRankingName(std::string& nameSjis) {
    // The string's address travels in lParam; the answer is kOk only when the player confirmed.
    return SendRequest(UM_RANKNAME, 0, reinterpret_cast<long>(&nameSjis)) == cNameDialog::kOk;
}

void InstallRankNameHandler(cRuntime& rt) {
    SetRequestHandler(UM_RANKNAME, [&rt](long, long lParam) {
        std::string* target = reinterpret_cast<std::string*>(lParam);
        // A null pointer edits the play record's last ranking name; with no play record the answer
        // is 0, the cancel value.
        if (!target) {
            if (!rt.pPlayData) return 0;
            target = &rt.pPlayData->m_strRankName;
        }
        cNameDialog dialog(*target);
        // Headless without a script the name stays as it was.
        int result = RunInGameDialog(dialog, cNameDialog::kCancel, cNameDialog::kCancel);
        if (result == cNameDialog::kOk) *target = dialog.Name();
        return result;
    });
}
