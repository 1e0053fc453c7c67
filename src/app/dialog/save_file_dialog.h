// The save form of the in-game file dialog: an edit field with the proposed
// name over the list of the folder's matching files. The player edits the
// name (or takes one from the list) and confirms; a name that exists is
// written over only after the player said yes to the question; cancelling
// gives nothing. It stands in for the system's save-file dialog, with the
// same title, folder, filter and default extension.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialog/dialog_loop.h"
#include "app/dialog/file_dialog.h"
#include "app/dialog/text_field.h"

struct cSaveDialogSetup {
    std::string titleUtf8;         // "保存先のファイル選択"
    std::string folder;            // stored name of the folder ("user_data\\rpl4\\")
    std::string filterUtf8;        // "ReplayFile ( *.rpl4_576 )"
    std::string patterns;          // "*.rpl4_576"
    std::string defaultExtension;  // "rpl4_576": added to a name that does not end with it
    std::string proposedName;      // Shift-JIS, without the folder ("" for none)
};

class cSaveFileDialog : public cInGameDialog {
public:
    enum { kCancel = 0, kChosen = 1 };
    enum eFocus { kName, kList };
    static constexpr int kVisibleRows = 11;
    static constexpr int kMaxNameChars = 100;

    // Lists the folder at once.
    explicit cSaveFileDialog(cSaveDialogSetup setup);
    // A dialog over a list made elsewhere (tests).
    cSaveFileDialog(cSaveDialogSetup setup, std::vector<cDialogFile> files);

    // Whether a stored name exists (default: on disk), the yes/no question
    // before writing over a file (default: a Yes/No box titled as the
    // dialog; true for yes) and a message about a name that cannot be used
    // (default: a box).
    std::function<bool(const std::string& gamePath)> exists;
    std::function<bool(const std::string& questionUtf8)> ask;
    std::function<void(const std::string& messageUtf8)> tell;

    void OnKey(const cDialogInput::cKey& key) override;
    void OnText(const std::string& utf8) override;
    void OnPad(uint32_t pressedButtons, int dx, int dy) override;
    void Draw(DDSURFACEDATA* frame, const cDialogInput& input) override;
    bool WantsText() const override { return m_nFocus == kName; }
    bool TextArea(int& x, int& y, int& width, int& height) const override;

    const cTextField& Field() const { return m_Field; }
    int Focus() const { return m_nFocus; }
    int Cursor() const { return m_nCursor; }
    const std::vector<cDialogFile>& Files() const { return m_aFiles; }
    // The confirmed file as a stored name (folder and name with its
    // extension); "" unless the dialog ended with kChosen.
    std::string ChosenPath() const { return Result() == kChosen ? m_strChosen : std::string(); }
    // The stored name the field's text stands for ("" when it cannot be used).
    std::string PathOfName() const;

private:
    // The field's text as a file name with the default extension ("" when
    // it cannot be used).
    std::string NameOfField() const;
    void Confirm();
    void TakeListName();
    void MoveCursor(int delta);

    cSaveDialogSetup m_Setup;
    std::vector<cDialogFile> m_aFiles;
    cTextField m_Field{kMaxNameChars};
    int m_nFocus = kName;
    int m_nCursor = 0;
    int m_nTop = 0;
    int m_nDrawn = 0;  // frames drawn: a key before the first one is not the player's
    std::string m_strChosen;
};

// Runs the dialog (main thread) and gives the chosen stored name, or "" when
// the player cancels (and at once in a headless run without an input script).
std::string RunSaveFileDialog(const cSaveDialogSetup& setup);
