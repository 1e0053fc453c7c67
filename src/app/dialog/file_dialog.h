// The file choice of the title's free-play and replay entries: an in-game
// window that lists the matching files of one folder and lets the player pick
// one with the keyboard or a controller. It stands in for the system's
// open-file dialog, with the same title, folder and filter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialog/dialog_loop.h"

// One file the dialog offers.
struct cDialogFile {
    std::string diskName;   // the name as it is on disk (UTF-8 or raw Shift-JIS bytes)
    std::string shownName;  // UTF-8, for the list
    std::string gameName;   // the name as the game stores names (Shift-JIS when it converts back unchanged)
    int64_t modified = 0;   // seconds since the epoch (display and ordering only)
};

enum class eFileOrder {
    ByName,       // case-insensitive, then by the bytes
    NewestFirst,  // latest change first, then by name
};

// What a dialog shows and offers.
struct cFileDialogSetup {
    std::string titleUtf8;   // "ステージファイルの選択"
    std::string folder;      // stored name of the folder ("data\\stg4\\")
    std::string filterUtf8;  // "StageFile ( *.stg4_* )"
    std::string patterns;    // "*.stg4_*" (several separated by ";")
    eFileOrder order = eFileOrder::ByName;
};

// Whether `name` matches the wildcard `pattern` ("*" any run, "?" one
// character), with ASCII letters compared without case. Both are UTF-8.
bool MatchFilePattern(std::string_view pattern, std::string_view name);
// Whether `name` matches any of the ";"-separated `patterns`.
bool MatchAnyFilePattern(std::string_view patterns, std::string_view name);

// The regular files of the disk folder `diskFolder` that match `patterns`,
// in `order`. A folder that cannot be read gives an empty list.
std::vector<cDialogFile> ListDialogFiles(const std::string& diskFolder, std::string_view patterns, eFileOrder order);

// The same for a stored folder name ("user_data\\rpl4\\"); a folder the
// game cannot resolve lists nothing.
std::vector<cDialogFile> ListDialogFolder(const std::string& folder, std::string_view patterns, eFileOrder order);

// At most `cells` characters of a Shift-JIS text; a longer one ends in "…".
std::string FitSjisText(const std::string& sjis, int cells);
// "2024/05/01 13:07" of a file's time ("" for none).
std::string DialogDateText(int64_t seconds);

class cFileDialog : public cInGameDialog {
public:
    enum { kCancel = 0, kChosen = 1 };
    static constexpr int kVisibleRows = 14;

    // Lists the folder at once (a folder the game cannot resolve lists nothing).
    explicit cFileDialog(cFileDialogSetup setup);
    // A dialog over a list made elsewhere (tests).
    cFileDialog(cFileDialogSetup setup, std::vector<cDialogFile> files);

    void OnKey(const cDialogInput::cKey& key) override;
    void OnPad(uint32_t pressedButtons, int dx, int dy) override;
    void Draw(DDSURFACEDATA* frame, const cDialogInput& input) override;

    const std::vector<cDialogFile>& Files() const { return m_aFiles; }
    int Cursor() const { return m_nCursor; }
    int Top() const { return m_nTop; }
    // The chosen file as a stored name: the folder and the file's game name.
    std::string ChosenPath() const;
    // The same for file `index` of the list.
    std::string PathOf(int index) const;

private:
    void MoveCursor(int delta);
    void SetCursor(int index);
    void Choose();

    cFileDialogSetup m_Setup;
    std::vector<cDialogFile> m_aFiles;
    int m_nCursor = 0;
    int m_nTop = 0;
    int m_nDrawn = 0;  // frames drawn: a decide before the first one is not the player's
    // What each row shows, made once: the list is drawn every frame.
    std::vector<std::string> m_aRowNames;  // Shift-JIS, fitted to the name column
    std::vector<std::string> m_aRowDates;
};

// Runs the dialog (main thread) and gives the chosen stored name, or "" when
// the player cancels (and at once in a headless run without an input script).
std::string RunFileDialog(const cFileDialogSetup& setup);
