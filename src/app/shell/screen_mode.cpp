/*
 * Settles the vertical blank first: Direct3D caps it at 1, windowed DirectDraw turns it off, and
 * full-screen DirectDraw maps the automatic value 2 by composition. Then it settles the depth and
 * whether the mode is valid.
 */
#include "app/shell/screen_mode.h"

cScreenMode DecideScreenMode(const cEnvSettings& env, bool fullColour, int desktopDepth, bool composited) {
    cScreenMode m;
    bool direct3D = env.m_nDirect3D != 0;
    m.bWindowed = env.m_nWindowMode != 0;
    m.nVSync = env.m_nVSync;
    if (direct3D) {
        if (m.nVSync >= 2) m.nVSync = 1;
    } else if (m.bWindowed) {
        m.nVSync = 0;
    } else if (m.nVSync >= 2) {
        m.nVSync = composited ? 0 : 1;
    }

    m.nDepth = env.m_nBpp;
    // Depth 0 picks one: the desktop's in a window, 32 under Direct3D, else 32 or 8 by colour
    // mode.
    if (m.nDepth == 0) {
        if (m.bWindowed) m.nDepth = desktopDepth;
        else if (direct3D) m.nDepth = 32;
        else m.nDepth = fullColour ? 32 : 8;
    }

    // Eight bits only in full-screen DirectDraw of a palette project; windowed 16 on a 32-bit
    // desktop gives error 1.
    bool eightAllowed = !direct3D && !m.bWindowed && !fullColour;
    bool depthOk = m.nDepth == 16 || m.nDepth == 32 || (m.nDepth == 8 && eightAllowed);
    if (m.bWindowed && depthOk && m.nDepth != desktopDepth) m.nError = 1;
    else if (!depthOk) m.nError = 2;
    return m;
}

const char* ScreenModeMessage(int error) {
    if (error == 1) return "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
    return "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
}
