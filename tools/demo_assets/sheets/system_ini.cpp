// "System.ini": the environment settings a player of the demo gets. A window
// (the port scales it), the Direct3D rules (alpha, rotation and blending
// effects), automatic depth and vertical blank, and no frame-rate counter.
#include <string>

#include "generators.h"

namespace demo {

void AddSystemIni(AssetSet& out) {
    const std::string text =
        "/ Environment settings of the demo game: one key, an equals sign and a value per line.\r\n"
        "/ A slash starts a comment; the line \"Exit\" ends the file.\r\n"
        "Direct3D=1          / 1: Direct3D rules (blending, rotation), 0: DirectDraw rules\r\n"
        "WindowMode=1        / 1: in a window, 0: full screen\r\n"
        "Bpp=0               / colour depth; 0: automatic\r\n"
        "VSync=2             / 1: wait for the vertical blank, 0: timer only, 2: automatic\r\n"
        "D3D_FontCache=1     / pre-rendered glyphs under Direct3D\r\n"
        "DD_FontCache=1      / pre-rendered glyphs under DirectDraw\r\n"
        "DD_VideoStretch=0   / DirectDraw: let the display stretch screen effects\r\n"
        "ShowFps=0           / 0: no frame-rate display, 1: in a window, 2: plain text\r\n"
        "Exit\r\n";
    out.Add("System.ini", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace demo
