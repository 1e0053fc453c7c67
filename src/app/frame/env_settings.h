// Environment settings of one run ("System.ini"): drawing back end, window
// mode, depth, vertical blank, font caches, stretching, frame-rate display
// and the stage to play at once.
#pragma once

#include <string>

class cEnvSettings {
public:
    int m_nDirect3D = 2;        // 1 Direct3D rules, 0 DirectDraw rules, 2+ ask at start-up
    int m_nWindowMode = 0;      // non-zero: windowed
    int m_nBpp = 0;             // colour depth; 0 automatic
    int m_nVSync = 2;           // 1 wait for the vertical blank, 0 timer only, 2 automatic
    int m_nD3DFontCache = 0;
    int m_nDDFontCache = 1;
    int m_nDDVideoStretch = 0;
    int m_nShowFps = 1;         // 0 none; 2 plain text; others a text window
    std::string m_szFreeStage;  // stage file to start in free play (at most 259 characters)

    void SetDefaults() { *this = cEnvSettings{}; }
};
