/*
 * A keyboard- and pad-driven start-up dialog. A focus index walks the five controls in order, and
 * Space or Z activates the focused one. Return, Escape or X ends the dialog through Finish with
 * start or abort. The pad is turned into the same keys, so both paths share OnKey's rules. The
 * drawing mode and the no-dialog flag live in the object and are read after the dialog ends. Draw
 * only shows that state each frame.
 */
#include "app/dialog/startup_dialog.h"

#include "app/dialog/dialog_draw.h"
#include "host/vk_codes.h"

namespace {
constexpr int kW = 448, kH = 272;
// The window is centred on a 640x480 frame: kX = (640 - 448) / 2 = 96 and kY = (480 - 272) / 2 =
// 104.
constexpr int kX = (640 - kW) / 2, kY = (480 - kH) / 2;
}  // namespace

cStartupDialog::cStartupDialog(std::string captionSjis, int drawMode, int noDialog)
    : m_strCaption(std::move(captionSjis)), m_nDrawMode(drawMode == 1 ? 1 : 0), m_bNoDialog(noDialog ? 1 : 0) {}

void cStartupDialog::Activate() {
    switch (m_nFocus) {
        // The two mode entries act as a radio pair: activating one sets the mode instead of
        // toggling it, while the check box below does toggle.
        case kDirect3D: m_nDrawMode = 1; break;
        case kDirectDraw: m_nDrawMode = 0; break;
        case kNoDialog: m_bNoDialog = !m_bNoDialog; break;
        case kStartButton: Finish(kStart); break;
        case kAbortButton: Finish(kAbort); break;
        default: break;
    }
}

void cStartupDialog::OnKey(const cDialogInput::cKey& key) {
    switch (key.vk) {
        case host::vk::Up:
        case host::vk::Left:
            // Adding kControlCount - 1 instead of subtracting 1 keeps the remainder non-negative:
            // from kDirect3D (0) the focus wraps to (0 + 4) % 5 = 4, the abort button.
            m_nFocus = (m_nFocus + kControlCount - 1) % kControlCount;
            break;
        case host::vk::Down:
        case host::vk::Right:
        case host::vk::Tab:
            // Shift only reverses Tab; Down and Right always step forward.
            m_nFocus = (m_nFocus + (key.shift && key.vk == host::vk::Tab ? kControlCount - 1 : 1)) % kControlCount;
            break;
        case host::vk::Space:
        case 'Z':
            // Auto-repeat is ignored, so holding the key does not flip the check box on every
            // repeat.
            if (!key.repeat) Activate();
            break;
        case host::vk::Return:
            // The default push button: Return starts the game from any control
            // except the abort button, which it presses.
            if (!key.repeat) Finish(m_nFocus == kAbortButton ? kAbort : kStart);
            break;
        case host::vk::Escape:
        case 'X':
            // Abort is not filtered for repeat, so a held Escape still ends the dialog.
            Finish(kAbort);
            break;
        default: break;
    }
}

void cStartupDialog::OnPad(uint32_t pressed, int dx, int dy) {
    // Each call moves at most one step, and a negative axis wins over a positive one on the other
    // axis.
    if (dy < 0 || dx < 0) OnKey({host::vk::Up});
    else if (dy > 0 || dx > 0) OnKey({host::vk::Down});
    // Bit 0 activates and bit 1 aborts; if both are set in one call, activation runs first.
    if (pressed & 1u) OnKey({host::vk::Space});
    if (pressed & 2u) OnKey({host::vk::Escape});
}

void cStartupDialog::Draw(DDSURFACEDATA* frame, const cDialogInput&) {
    DrawDialogWindow(frame, kX, kY, kW, kH);
    DrawDialogTextSjis(frame, kX + 16, kY + 12, m_strCaption);
    int gx = kX + 24, gy = kY + 44;
    DrawDialogText(frame, gx, gy, "描画モード");
    DrawChoice(frame, gx + 16, gy + 28, "Direct3D", true, m_nDrawMode == 1, m_nFocus == kDirect3D);
    DrawChoice(frame, gx + 16, gy + 52, "DirectDraw", true, m_nDrawMode == 0, m_nFocus == kDirectDraw);
    DrawDialogText(frame, gx, gy + 92, "詳細な設定は環境設定ファイル「System.ini」で");
    DrawDialogText(frame, gx, gy + 110, "行って下さい。");
    DrawChoice(frame, gx, gy + 142, "次回からこのダイアログを表示しない", false, m_bNoDialog != 0,
               m_nFocus == kNoDialog);
    DrawButton(frame, kX + 80, kY + kH - 44, 128, 28, "ゲーム開始", m_nFocus == kStartButton);
    // The abort button starts at kW - 208, so its right edge sits 80 pixels from the window's
    // right side, mirroring the start button's 80-pixel left margin.
    DrawButton(frame, kX + kW - 208, kY + kH - 44, 128, 28, "ゲーム中止", m_nFocus == kAbortButton);
}
