// The screen mode of a run, decided from the environment settings, the
// project's colour mode and the desktop: window or full screen, the vertical
// blank, the colour depth, and whether the combination is allowed.
#pragma once

#include "app/frame/env_settings.h"

struct cScreenMode {
    bool bWindowed = true;
    int nVSync = 0;
    int nDepth = 32;
    // 0 valid; 1 a windowed depth that differs from the desktop's; 2 any other invalid mode.
    int nError = 0;
};

// Every desktop this program runs on composes its windows: a full-screen
// mode under the DirectDraw rules then leaves the vertical blank to the timer.
inline constexpr bool kDesktopComposited = true;

// `env.m_nDirect3D` must already be 0 or 1. `composited`: whether the
// desktop composes its windows (automatic vertical blank off).
cScreenMode DecideScreenMode(const cEnvSettings& env, bool fullColourProject, int desktopDepth, bool composited);

// The two messages of an invalid mode.
const char* ScreenModeMessage(int error);
