/*
 * Lists one folder's matching files and runs an in-game picker over them. ListDialogFiles reads
 * the disk folder and keeps the regular files whose UTF-8 names match any ';'-separated wildcard.
 * For each it records the disk, shown and game names with the change time, then sorts them.
 * cFileDialog prepares each row's Shift-JIS name and date once, moves a cursor and a
 * kVisibleRows-row window on key and pad input, and redraws every frame; a decision only counts
 * after the first Draw. ChosenPath joins the stored folder name with the chosen game name, which
 * RunFileDialog returns, or "" on cancel.
 */
#include "app/dialog/file_dialog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "app/dialog/dialog_draw.h"
#include "data/game_path.h"
#include "gfx/dd.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "host/vk_codes.h"
#include "text/sjis_text.h"

namespace {

// Window and list geometry (a 16-pixel text grid).
constexpr int kW = 600, kH = 420;
constexpr int kX = (640 - kW) / 2, kY = (480 - kH) / 2;
constexpr int kListX = kX + 16, kListY = kY + 64, kListW = kW - 32;
constexpr int kRowH = 20;
constexpr int kListH = cFileDialog::kVisibleRows * kRowH;
constexpr int kScrollW = 12;
constexpr int kDateW = 160;  // 16 characters of the 10-pixel font
// Name column in 16-pixel cells, after the scroll bar, the date column and the margin: (568 - 12 -
// 160 - 16) / 16 = 23.
constexpr int kNameChars = (kListW - kScrollW - kDateW - 16) / 16;
constexpr uint32_t kHighlight = 240;  // the fonts' frame colour

// Menu-style repeat of a held controller direction (first frame, then from
// the 18th frame every 6th).

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Backtracks to the last '*' on a mismatch, letting it swallow one more byte. "a*c" against
// "abcbc": the star takes "b" and "c" matches, but "bc" is left over. The star then grows to
// "bcb", the final "c" matches, and the pattern is used up, so the result is true.
bool MatchFrom(std::string_view p, std::string_view n) {
    size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == '?' || Fold(p[pi]) == Fold(n[ni]))) {
            if (p[pi] == '?') {
                // "?" takes one whole character of the UTF-8 name.
                unsigned char c = static_cast<unsigned char>(n[ni]);
                // A lead byte below 0x80 is one byte, below 0xE0 two, below 0xF0 three, else four;
                // the min stops the step at the name's end.
                size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                ni = std::min(n.size(), ni + len);
            } else {
                ++ni;
            }
            ++pi;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    // Only trailing stars may remain once the name is used up, so "abc*" matches "abc" but "abc?"
    // does not.
    return pi == p.size();
}

std::string FoldAll(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = Fold(c);
    return r;
}

// starts holds each character's byte offset; the max keeps the walk moving if a length comes back
// below one. Five characters fitted to 3 keep the first 2 plus a two-byte ending mark. Text that
// fits, or a cells below 1, is returned unchanged.
std::string FitSjis(const std::string& sjis, int cells) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < sjis.size();) {
        starts.push_back(i);
        i += std::max(1, SjisCharAt(sjis, i).length);
    }
    if (static_cast<int>(starts.size()) <= cells || cells < 1) return sjis;
    return sjis.substr(0, starts[cells - 1]) + "\x81\x63";
}

// The text is 16 characters, the width kDateW is sized for; times of zero or below, or ones
// localtime_r rejects, give an empty column.
std::string DateText(int64_t seconds) {
    if (seconds <= 0) return "";
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!::localtime_r(&t, &tm)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min);
    return text;
}

// The disk folder of a stored folder name ("" when the game refuses it).
std::string DiskFolder(const std::string& folder) {
    std::string trimmed = folder;
    while (!trimmed.empty() && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
    // Trailing '\\' and '/' are dropped first; a folder name made of nothing else means the
    // current directory.
    if (trimmed.empty()) return ".";
    return GamePathOnDisk(trimmed);
}

}  // namespace

bool MatchFilePattern(std::string_view pattern, std::string_view name) { return MatchFrom(pattern, name); }

std::vector<cDialogFile> ListDialogFolder(const std::string& folder, std::string_view patterns, eFileOrder order) {
    return ListDialogFiles(DiskFolder(folder), patterns, order);
}

std::string FitSjisText(const std::string& sjis, int cells) { return FitSjis(sjis, cells); }

std::string DialogDateText(int64_t seconds) { return DateText(seconds); }

// Each ';'-separated piece is trimmed of spaces and tried in turn: "*.a; *.b" tries "*.a" then
// "*.b". Empty pieces are skipped, so an empty list matches nothing. The start <= size test lets
// the piece after the last ';' be tried.
bool MatchAnyFilePattern(std::string_view patterns, std::string_view name) {
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string_view::npos) end = patterns.size();
        std::string_view one = patterns.substr(start, end - start);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        if (!one.empty() && MatchFrom(one, name)) return true;
        start = end + 1;
    }
    return false;
}

std::vector<cDialogFile> ListDialogFiles(const std::string& diskFolder, std::string_view patterns, eFileOrder order) {
    std::vector<cDialogFile> files;
    DIR* d = ::opendir(diskFolder.empty() ? "." : diskFolder.c_str());
    if (!d) return files;
    while (dirent* e = ::readdir(d)) {
        std::string real = e->d_name;
        if (real == "." || real == "..") continue;
        // Names on disk may be UTF-8 or the raw Shift-JIS bytes the editor
        // wrote; both are shown and matched in their UTF-8 form.
        std::string utf8 = ToUtf8Lenient(real);
        if (!MatchAnyFilePattern(patterns, utf8)) continue;
        struct stat st;
        std::string full = diskFolder.empty() ? real : diskFolder + "/" + real;
        // stat follows links; anything that is not a regular file, or cannot be stated, is left
        // out.
        if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        cDialogFile f;
        f.diskName = real;
        f.shownName = utf8;
        // The game keeps its names in Shift-JIS (the stage key and the
        // ranking file are made from it); a name that Shift-JIS cannot hold
        // keeps its disk bytes, which the path resolver finds as they are.
        std::string sjis = Utf8ToSjis(utf8);
        f.gameName = SjisToUtf8(sjis) == utf8 ? sjis : real;
        f.modified = static_cast<int64_t>(st.st_mtime);
        files.push_back(std::move(f));
    }
    ::closedir(d);
    // Compares the shown names without case, with disk names breaking ties, so entries that show
    // alike still sort in a fixed order whatever readdir gives.
    auto byName = [](const cDialogFile& a, const cDialogFile& b) {
        std::string fa = FoldAll(a.shownName), fb = FoldAll(b.shownName);
        if (fa != fb) return fa < fb;
        return a.diskName < b.diskName;
    };
    if (order == eFileOrder::NewestFirst) {
        std::sort(files.begin(), files.end(), [&](const cDialogFile& a, const cDialogFile& b) {
            if (a.modified != b.modified) return a.modified > b.modified;
            return byName(a, b);
        });
    } else {
        std::sort(files.begin(), files.end(), byName);
    }
    return files;
}

cFileDialog::cFileDialog(cFileDialogSetup setup)
    : cFileDialog(setup, ListDialogFolder(setup.folder, setup.patterns, setup.order)) {}

// Row texts are made once and kept index-aligned with m_aFiles, since Draw runs every frame.
cFileDialog::cFileDialog(cFileDialogSetup setup, std::vector<cDialogFile> files)
    : m_Setup(std::move(setup)), m_aFiles(std::move(files)) {
    for (const cDialogFile& f : m_aFiles) {
        m_aRowNames.push_back(FitSjis(Utf8ToSjis(f.shownName), kNameChars));
        m_aRowDates.push_back(DateText(f.modified));
    }
}

// Adds '\\' unless the folder already ends in a separator: "data\\stg4" and "a.stg4_1" give
// "data\\stg4\\a.stg4_1". An index outside the list gives "".
std::string cFileDialog::PathOf(int index) const {
    if (index < 0 || index >= static_cast<int>(m_aFiles.size())) return "";
    std::string path = m_Setup.folder;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + m_aFiles[index].gameName;
}

std::string cFileDialog::ChosenPath() const { return Result() == kChosen ? PathOf(m_nCursor) : std::string(); }

// Clamps the cursor into the list, scrolls only as far as needed to show it, then keeps m_nTop
// within 0..count - kVisibleRows. With 20 files, SetCursor(25) gives cursor 19 and top 19 - 14 + 1
// = 6. An empty list, where End passes -1, resets both to 0.
void cFileDialog::SetCursor(int index) {
    int count = static_cast<int>(m_aFiles.size());
    if (count == 0) {
        m_nCursor = m_nTop = 0;
        return;
    }
    m_nCursor = std::clamp(index, 0, count - 1);
    if (m_nCursor < m_nTop) m_nTop = m_nCursor;
    if (m_nCursor >= m_nTop + kVisibleRows) m_nTop = m_nCursor - kVisibleRows + 1;
    m_nTop = std::clamp(m_nTop, 0, std::max(0, count - kVisibleRows));
}

void cFileDialog::MoveCursor(int delta) { SetCursor(m_nCursor + delta); }

void cFileDialog::Choose() {
    // The key or button that chose the title's entry may still be down (or
    // its press still queued) when the dialog opens: a decision counts from
    // the dialog's first drawn frame on. With nothing to choose, deciding
    // does nothing; cancelling leaves.
    if (m_nDrawn > 0 && !m_aFiles.empty()) Finish(kChosen);
}

void cFileDialog::OnKey(const cDialogInput::cKey& key) {
    switch (key.vk) {
        case host::vk::Up: MoveCursor(-1); break;
        case host::vk::Down: MoveCursor(1); break;
        // Left and Right page by a whole screen, like Prior and Next.
        case host::vk::Left:
        case host::vk::Prior: MoveCursor(-kVisibleRows); break;
        case host::vk::Right:
        case host::vk::Next: MoveCursor(kVisibleRows); break;
        case host::vk::Home: SetCursor(0); break;
        case host::vk::End: SetCursor(static_cast<int>(m_aFiles.size()) - 1); break;
        // Decide and cancel ignore auto-repeat so a held key acts once.
        case host::vk::Return:
        case host::vk::Space:
        case 'Z':
            if (!key.repeat) Choose();
            break;
        case host::vk::Escape:
        case 'X':
            if (!key.repeat) Finish(kCancel);
            break;
        default: break;
    }
}

// Vertical moves win over horizontal ones, which page. Bit 1 decides and bit 2 cancels; with both
// set, only deciding is tried.
void cFileDialog::OnPad(uint32_t pressed, int dx, int dy) {
    if (dy != 0) MoveCursor(dy);
    else if (dx != 0) MoveCursor(dx * kVisibleRows);
    if (pressed & 1u) Choose();
    else if (pressed & 2u) Finish(kCancel);
}

void cFileDialog::Draw(DDSURFACEDATA* frame, const cDialogInput&) {
    // Counted first so Choose only accepts input from after the first frame.
    ++m_nDrawn;
    DrawDialogWindow(frame, kX, kY, kW, kH);
    DrawDialogText(frame, kX + 16, kY + 12, m_Setup.titleUtf8);
    DrawDialogTextSjis(frame, kX + 16, kY + 38, FitSjis(m_Setup.folder, (kW - 32) / 16));

    DDFrameRect(frame, kListX - 2, kListY - 2, kListW + 4, kListH + 4, 1, kHighlight);
    int count = static_cast<int>(m_aFiles.size());
    if (count == 0) {
        DrawDialogText(frame, kListX + 16, kListY + kListH / 2 - 8, "該当するファイルがありません");
    }
    cFont* small = AppFont(0);
    for (int row = 0; row < kVisibleRows && m_nTop + row < count; ++row) {
        int i = m_nTop + row;
        int y = kListY + row * kRowH;
        if (i == m_nCursor) {
            DDFillRect(frame, kListX, y + 2, 3, kRowH - 4, kHighlight);
            DrawFocus(frame, kListX, y, kListW - kScrollW - 2, kRowH);
        }
        DrawDialogTextSjis(frame, kListX + 8, y + 2, m_aRowNames[i]);
        if (small) small->DrawText(frame, kListX + kListW - kScrollW - kDateW - 4, y + 5, m_aRowDates[i].c_str(), true);
    }
    // The scroll bar: where the visible rows stand in the whole list.
    int barX = kListX + kListW - kScrollW;
    DDFrameRect(frame, barX, kListY, kScrollW, kListH, 1, kHighlight);
    int thumbY = kListY, thumbH = kListH;
    // Thumb height is the visible share of the list, at least 8 pixels; its offset is m_nTop over
    // the largest top. With 28 files the thumb is 280 * 14 / 28 = 140 high. At top 14 it starts at
    // 94 + 140 = 234 and ends on the list's bottom edge.
    if (count > kVisibleRows) {
        thumbH = std::max(8, kListH * kVisibleRows / count);
        thumbY = kListY + (kListH - thumbH) * m_nTop / (count - kVisibleRows);
    }
    DDFillRect(frame, barX + 2, thumbY + 2, kScrollW - 4, thumbH - 4, kHighlight);

    int footY = kListY + kListH + 14;
    DrawDialogText(frame, kX + 16, footY, "ファイルの種類: " + m_Setup.filterUtf8);
    DrawDialogText(frame, kX + 16, footY + 24, "Z・Enter: 開く　X・Esc: キャンセル");
    if (count > 0) {
        char where[32];
        std::snprintf(where, sizeof where, "%d/%d", m_nCursor + 1, count);
        DrawDialogText(frame, kX + kW - 16 - DialogTextWidth(where), footY + 24, where);
    }
}

std::string RunFileDialog(const cFileDialogSetup& setup) {
    cFileDialog dialog(setup);
    // Anything but kChosen, such as a cancel, gives an empty string.
    int result = RunInGameDialog(dialog, cFileDialog::kCancel, cFileDialog::kCancel);
    return result == cFileDialog::kChosen ? dialog.ChosenPath() : std::string();
}
