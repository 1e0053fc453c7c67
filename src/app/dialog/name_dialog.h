// The ranking-name dialog: "登録名(3文字まで)", an edit field of at most three
// characters and "OK". It edits the last ranking name at a registration and
// the options' fixed name in the options scene.
#pragma once

#include <string>

#include "app/dialog/dialog_loop.h"

struct cRuntime;

class cNameDialog : public cInGameDialog {
public:
    enum { kCancel = 0, kOk = 1 };
    static constexpr int kMaxChars = 3;

    // `nameSjis`: the name the field starts with (cut to three characters).
    explicit cNameDialog(const std::string& nameSjis);

    void OnKey(const cDialogInput::cKey& key) override;
    void OnText(const std::string& utf8) override;
    void OnPad(uint32_t pressed, int dx, int dy) override;
    void Draw(DDSURFACEDATA* frame, const cDialogInput& input) override;
    bool WantsText() const override { return m_nFocus == kEdit; }
    bool TextArea(int& x, int& y, int& width, int& height) const override;

    // The edited name (Shift-JIS).
    const std::string& Name() const { return m_strName; }
    int Caret() const { return m_nCaret; }

    enum eControl { kEdit, kOkButton, kControlCount };
    int Focus() const { return m_nFocus; }

private:
    // Byte offset of character `index` of the name.
    size_t Offset(int index) const;
    int CharCount() const;
    void Insert(const std::string& sjisChars);

    std::string m_strName;
    int m_nCaret = 0;  // in characters
    int m_nFocus = kEdit;
};

// Three characters at most of a Shift-JIS text (a double-byte character
// counts one).
std::string LimitRankingName(const std::string& sjis);

// Game side: asks the main thread for the dialog over the current frame and
// waits. `nameSjis` is the name shown first and receives the name entered.
// True when the player confirmed; otherwise (cancel, closing) the name stays.
// Headless without an input script the name stays as it was.
bool AskRankingName(std::string& nameSjis);

// Installs the UM_RANKNAME handler: lParam points at the std::string to edit
// (Shift-JIS); 0 edits the last ranking name of the play record of `rt`.
void InstallRankNameHandler(cRuntime& rt);
