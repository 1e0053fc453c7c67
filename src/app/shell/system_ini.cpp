#include "app/shell/system_ini.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "data/system_data.h"

namespace {

// Longer keys can match nothing and longer values mean nothing to atoi or
// to a 259-character file name: both are cut there.
constexpr size_t kMaxKey = 64;
constexpr size_t kMaxValue = 512;
constexpr size_t kMaxFreeStage = 259;
constexpr int kMaxLines = 10000;

void Apply(const std::string& key, const std::string& value, cEnvSettings& env) {
    int n = std::atoi(value.c_str());
    if (key == "Direct3D") env.m_nDirect3D = n;
    else if (key == "WindowMode") env.m_nWindowMode = n;
    else if (key == "Bpp") env.m_nBpp = n;
    else if (key == "VSync") env.m_nVSync = n;
    else if (key == "D3D_FontCache") env.m_nD3DFontCache = n;
    else if (key == "DD_FontCache") env.m_nDDFontCache = n;
    else if (key == "DD_VideoStretch") env.m_nDDVideoStretch = n;
    else if (key == "ShowFps") env.m_nShowFps = n;
    else if (key == "FreeStage" && value.size() >= 2 && value.size() <= kMaxFreeStage) env.m_szFreeStage = value;
}

}  // namespace

int ParseSystemIni(std::string_view text, cEnvSettings& env) {
    size_t i = 0;
    for (int line = 0; line < kMaxLines; ++line) {
        std::string key;
        bool valueFollows = false;
        // The key, up to "=" or the end of the line.
        for (;;) {
            if (i >= text.size()) return 0;
            char c = text[i++];
            if (c == '\0') return 1;
            if (c == '\n') break;
            if (c == '=') {
                valueFollows = true;
                break;
            }
            if (c == '\t' || c == '\r' || c == ' ') continue;
            if (key.size() < kMaxKey) key += c;
        }
        if (!valueFollows) {
            if (key == "Exit") return 1;
            continue;
        }
        std::string value;
        bool lineEnded = false;
        for (;;) {
            if (i >= text.size()) {
                // The value is complete, but the file ended before its terminator.
                Apply(key, value, env);
                return 0;
            }
            char c = text[i++];
            if (c == '\0') {
                Apply(key, value, env);
                return 1;
            }
            if (c == '\t' || c == '\n' || c == ' ' || c == '/') {
                lineEnded = c == '\n';
                break;
            }
            if (value.size() < kMaxValue) value += c;
        }
        Apply(key, value, env);
        // What follows the value on its line is read as the start of the
        // next key, and so ignored when the line feed comes.
        if (!lineEnded) --line;
    }
    return 0;
}

int ReadSystemIni(const std::string& path, cEnvSettings& env) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return 0;
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return ParseSystemIni(text, env);
}

void EnvDefaultsFromSystemData(const cSystemData* systemData, cEnvSettings& env) {
    env.SetDefaults();
    if (!systemData) return;
    for (const cIniKeyData& k : systemData->m_IniKeys) {
        if (k.m_nKind == 1) {
            if (k.m_strKey == "FreeStage" && k.m_strDefault.size() <= kMaxFreeStage) env.m_szFreeStage = k.m_strDefault;
            continue;
        }
        Apply(k.m_strKey, std::to_string(k.m_nDefault), env);
    }
}
