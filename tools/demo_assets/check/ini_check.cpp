#include <string>

#include "check/checks.h"

namespace check {

// Reads the file the way the runtime does: a key up to "=", the value up to a
// blank, tab, line feed or "/", and "Exit" alone on a line to finish.
void CheckSystemIni(const std::string& name, const Bytes& b, Problems& out) {
    static const char* const known[] = {"Direct3D", "WindowMode", "Bpp", "VSync", "D3D_FontCache", "DD_FontCache", "DD_VideoStretch", "ShowFps", "FreeStage"};
    std::string key;
    bool exited = false;
    int keys = 0;
    size_t i = 0;
    while (i < b.size() && !exited) {
        char c = static_cast<char>(b[i++]);
        if (c == 0) {
            exited = true;
            break;
        }
        if (c == '\t' || c == '\r' || c == ' ') continue;
        if (c == '\n') {
            if (key == "Exit") exited = true;
            key.clear();
            continue;
        }
        if (c != '=') {
            key += c;
            continue;
        }
        std::string value;
        while (i < b.size()) {
            char v = static_cast<char>(b[i]);
            if (v == 0 || v == '\t' || v == '\n' || v == ' ' || v == '/') break;
            value += v;
            ++i;
        }
        bool isKnown = false;
        for (const char* k : known) isKnown |= key == k;
        if (isKnown) ++keys;
        else if (key.empty() || key[0] != '/') out.Add(name, "unknown key \"" + key + "\"");
        key.clear();
    }
    if (!exited) out.Add(name, "does not end with an \"Exit\" line");
    if (keys == 0) out.Add(name, "sets no key");
}

}  // namespace check
