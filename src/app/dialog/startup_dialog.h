// The start-up dialog: drawing mode (Direct3D or DirectDraw rules) and "do not
// show this dialog again", with "ゲーム開始" and "ゲーム中止".
#pragma once

#include <string>

#include "app/dialog/dialog_loop.h"

class cStartupDialog : public cInGameDialog {
public:
    enum { kAbort = 0, kStart = 1 };
    // `captionSjis`: the game title as stored.
    cStartupDialog(std::string captionSjis, int drawMode, int noDialog);

    void OnKey(const cDialogInput::cKey& key) override;
    void OnPad(uint32_t pressed, int dx, int dy) override;
    void Draw(DDSURFACEDATA* frame, const cDialogInput& input) override;

    int DrawMode() const { return m_nDrawMode; }    // 1 Direct3D, 0 DirectDraw
    int NoDialog() const { return m_bNoDialog; }

    // Controls in focus order.
    enum eControl { kDirect3D, kDirectDraw, kNoDialog, kStartButton, kAbortButton, kControlCount };
    int Focus() const { return m_nFocus; }

private:
    void Activate();
    std::string m_strCaption;
    int m_nDrawMode;
    int m_bNoDialog;
    int m_nFocus = kStartButton;  // the dialog opens with the start button chosen
};
