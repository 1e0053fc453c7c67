/*
 * Runs an in-game save dialog: a name field, starting with the proposed name, over a list of the
 * folder's matching files in name order. Focus moves between the field and the list, and taking a
 * list entry copies its game name into the field. Confirm turns the field into a stored path
 * inside the folder, adds the default extension, asks before overwriting and finishes with
 * kChosen. Input before the first Draw cannot confirm or take an entry.
 */
#include "app/dialog/save_file_dialog.h"

#include <algorithm>

#include "app/dialog/dialog_draw.h"
#include "core/checked_index.h"
#include "core/error_box.h"
#include "data/game_path.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

// Window, name field and list geometry (a 16-pixel text grid).
constexpr int kW = 600, kH = 420;
constexpr int kX = (640 - kW) / 2, kY = (480 - kH) / 2;
constexpr int kFieldX = kX + 112, kFieldY = kY + 60, kFieldW = kW - 128, kFieldH = 24;
constexpr int kListX = kX + 16, kListY = kY + 100, kListW = kW - 32;
constexpr int kRowH = 20;
constexpr int kListH = cSaveFileDialog::kVisibleRows * kRowH;
constexpr int kDateW = 160;
// Name column in 16-pixel cells, with no scroll bar here: (568 - 160 - 16) / 16 = 24.
constexpr int kNameCells = (kListW - kDateW - 16) / 16;
constexpr uint32_t kHighlight = 240;
constexpr uint32_t kCaretColour = 241;

// Compares ASCII letters without case; a tail longer than the text never matches.
bool EndsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<long>(tail.size()), [](char a, char b) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return fold(a) == fold(b);
    });
}

}  // namespace

cSaveFileDialog::cSaveFileDialog(cSaveDialogSetup setup)
    : cSaveFileDialog(setup, ListDialogFolder(setup.folder, setup.patterns, eFileOrder::ByName)) {}

cSaveFileDialog::cSaveFileDialog(cSaveDialogSetup setup, std::vector<cDialogFile> files)
    : m_Setup(std::move(setup)), m_aFiles(std::move(files)) {
    m_Field.SetText(m_Setup.proposedName);
    // The hooks default to the game path check with player trust and to message boxes titled with
    // a copy of the dialog title. Confirm checks that each hook is set before calling it.
    exists = [](const std::string& gamePath) { return GamePathExists(gamePath, ePathTrust::Player); };
    ask = [title = m_Setup.titleUtf8](const std::string& question) {
        return ShowMessageBox(question, title, eBoxKind::YesNo);
    };
    tell = [title = m_Setup.titleUtf8](const std::string& message) {
        ShowMessageBox(message, title, eBoxKind::Ok);
    };
}

// Gives "" for a name that is not one plain entry of the folder. Otherwise the default extension
// is added unless it is already there in any case: with extension "ext", "run" becomes "run.ext"
// and "run.EXT" stays.
std::string cSaveFileDialog::NameOfField() const {
    std::string name = m_Field.Text();
    // One plain name inside the folder: no separators, no drive, not "." or "..".
    if (name.empty() || name == "." || name == ".." || name.find(':') != std::string::npos) return {};
    if (SplitGamePath(name).size() != 1 || name.find('/') != std::string::npos) return {};
    const std::string extension = "." + m_Setup.defaultExtension;
    if (!m_Setup.defaultExtension.empty() && !EndsWithNoCase(name, extension)) name += extension;
    return name;
}

std::string cSaveFileDialog::PathOfName() const {
    const std::string name = NameOfField();
    if (name.empty()) return {};
    std::string path = m_Setup.folder;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + name;
}

void cSaveFileDialog::Confirm() {
    // The key that asked for the dialog may still be down (or its press
    // still queued) as it opens: a decision counts from the first drawn frame.
    if (m_nDrawn == 0 || m_Field.Text().empty()) return;
    const std::string path = PathOfName();
    // An empty field was ignored silently above; only a non-empty name that NameOfField rejects
    // gets this message.
    if (path.empty()) {
        if (tell) tell("ファイル名が正しくありません。");
        return;
    }
    if (exists && exists(path)) {
        // Nothing the player saved is written over without the player's yes.
        const std::string name = ToUtf8Lenient(NameOfField());
        if (!ask || !ask(name + " は既に存在します。\n上書きしますか？")) return;
    }
    m_strChosen = path;
    Finish(kChosen);
}

void cSaveFileDialog::TakeListName() {
    // Copies the entry's game name into the field and returns focus there; saving still needs
    // Confirm.
    if (m_nDrawn == 0 || m_aFiles.empty()) return;
    m_Field.SetText(At(m_aFiles, m_nCursor).gameName);
    m_nFocus = kName;
}

// Unlike cFileDialog's cursor, an empty list leaves both indices untouched.
void cSaveFileDialog::MoveCursor(int delta) {
    const int count = static_cast<int>(m_aFiles.size());
    if (count == 0) return;
    m_nCursor = std::clamp(m_nCursor + delta, 0, count - 1);
    if (m_nCursor < m_nTop) m_nTop = m_nCursor;
    if (m_nCursor >= m_nTop + kVisibleRows) m_nTop = m_nCursor - kVisibleRows + 1;
}

void cSaveFileDialog::OnText(const std::string& utf8) {
    if (m_nFocus == kName) m_Field.Type(utf8);
}

// Escape cancels from anywhere, even when repeated. Tab goes to the list only from the field and
// only when the list has files; otherwise it lands on the field.
void cSaveFileDialog::OnKey(const cDialogInput::cKey& key) {
    if (key.vk == host::vk::Escape) {
        Finish(kCancel);
        return;
    }
    if (key.vk == host::vk::Tab) {
        m_nFocus = m_nFocus == kName && !m_aFiles.empty() ? kList : kName;
        return;
    }
    // While the field has focus, every key but Return and Down goes to EditKey, so Z and X neither
    // take nor cancel here.
    if (m_nFocus == kName) {
        if (key.vk == host::vk::Return) {
            if (!key.repeat) Confirm();
        } else if (key.vk == host::vk::Down) {
            if (!m_aFiles.empty()) m_nFocus = kList;
        } else {
            m_Field.EditKey(key.vk);
        }
        return;
    }
    switch (key.vk) {
        case host::vk::Up:
            // Up on the first row returns to the field instead of moving.
            if (m_nCursor == 0) m_nFocus = kName;
            else MoveCursor(-1);
            break;
        case host::vk::Down: MoveCursor(1); break;
        case host::vk::Prior: MoveCursor(-kVisibleRows); break;
        case host::vk::Next: MoveCursor(kVisibleRows); break;
        case host::vk::Return:
        case host::vk::Space:
        case 'Z':
            if (!key.repeat) TakeListName();
            break;
        case 'X':
            if (!key.repeat) Finish(kCancel);
            break;
        default: break;
    }
}

// Pad moves are sent as Up or Down keys and keep their focus rules, and horizontal moves are
// ignored. Bit 1 confirms in the field and takes the entry in the list.
void cSaveFileDialog::OnPad(uint32_t pressed, int dx, int dy) {
    if (dy != 0) OnKey({dy < 0 ? host::vk::Up : host::vk::Down});
    if (pressed & 1u) {
        if (m_nFocus == kName) Confirm();
        else TakeListName();
    } else if (pressed & 2u) {
        Finish(kCancel);
    }
}

bool cSaveFileDialog::TextArea(int& x, int& y, int& width, int& height) const {
    x = kFieldX;
    y = kFieldY;
    width = kFieldW;
    height = kFieldH;
    return true;
}

void cSaveFileDialog::Draw(DDSURFACEDATA* frame, const cDialogInput& input) {
    // Counted first so Confirm and TakeListName accept only input from after the first frame.
    ++m_nDrawn;
    DrawDialogWindow(frame, kX, kY, kW, kH);
    DrawDialogText(frame, kX + 16, kY + 12, m_Setup.titleUtf8);
    DrawDialogTextSjis(frame, kX + 16, kY + 36, FitSjisText(m_Setup.folder, (kW - 32) / 16));

    // The name field, its caret and the input method's composition.
    DrawDialogText(frame, kX + 16, kFieldY + 4, "ファイル名:");
    DDFrameRect(frame, kFieldX, kFieldY, kFieldW, kFieldH, 1, kHighlight);
    const int tx = kFieldX + 6, ty = kFieldY + (kFieldH - 16) / 2;
    const std::string before = m_Field.BeforeCaret();
    DrawDialogTextSjis(frame, tx, ty, before);
    int cx = tx + (DialogFont() ? DialogFont()->Measure(before.c_str()).cx : 0);
    if (m_nFocus == kName && input.IsComposing()) {
        const int w = DialogTextWidth(input.Composition());
        DrawDialogText(frame, cx, ty, input.Composition());
        DDFillRect(frame, cx, ty + 16, w, 1, kCaretColour);
        cx += w;
    }
    if (m_nFocus == kName) {
        DDFillRect(frame, cx, ty, 1, 16, kCaretColour);
        DrawFocus(frame, kFieldX - 2, kFieldY - 2, kFieldW + 4, kFieldH + 4);
    }
    DrawDialogTextSjis(frame, cx + 1, ty, m_Field.AfterCaret());

    // The files already there.
    DDFrameRect(frame, kListX - 2, kListY - 2, kListW + 4, kListH + 4, 1, kHighlight);
    const int count = static_cast<int>(m_aFiles.size());
    cFont* small = AppFont(0);
    for (int row = 0; row < kVisibleRows && m_nTop + row < count; ++row) {
        const int i = m_nTop + row;
        const int y = kListY + row * kRowH;
        // The cursor row is marked only while the list has focus.
        if (i == m_nCursor && m_nFocus == kList) {
            DDFillRect(frame, kListX, y + 2, 3, kRowH - 4, kHighlight);
            DrawFocus(frame, kListX, y, kListW - 2, kRowH);
        }
        const cDialogFile& f = At(m_aFiles, i);
        // Names and dates are fitted on every draw, not cached.
        DrawDialogTextSjis(frame, kListX + 8, y + 2, FitSjisText(Utf8ToSjis(f.shownName), kNameCells));
        if (small) small->DrawText(frame, kListX + kListW - kDateW - 4, y + 5, DialogDateText(f.modified).c_str(), true);
    }

    const int footY = kListY + kListH + 14;
    DrawDialogText(frame, kX + 16, footY, "ファイルの種類: " + m_Setup.filterUtf8);
    DrawDialogText(frame, kX + 16, footY + 24, "Enter: 保存　Tab・↓: 一覧　Esc: キャンセル");
}

std::string RunSaveFileDialog(const cSaveDialogSetup& setup) {
    cSaveFileDialog dialog(setup);
    // Anything but kChosen, including a cancel, gives an empty path.
    const int result = RunInGameDialog(dialog, cSaveFileDialog::kCancel, cSaveFileDialog::kCancel);
    return result == cSaveFileDialog::kChosen ? dialog.ChosenPath() : std::string();
}
