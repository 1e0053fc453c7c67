/*
 * Reads and writes the port's key=value settings file. Load trims each line, skips comments,
 * section headers and lines without '=', and keeps a value only when it parses within its range.
 * Save writes every field back in one atomic file write.
 */
#include "app/shell/port_settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "data/user/atomic_save.h"

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Whole-string decimal parse: an empty string, trailing text or a value outside [min, max] fails
// and leaves out untouched, e.g. "12x" fails and "16" with max 16 passes.
bool ToInt(const std::string& s, int min, int max, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// Empty when neither XDG_CONFIG_HOME nor HOME is set to a non-empty value; Save refuses an empty
// path.
std::string cPortSettings::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.config";
    } else {
        return {};
    }
    return base + "/quorvel/quorvel.ini";
}

void cPortSettings::Load(const std::string& path) {
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        int n = 0;
        // A key given twice keeps its last good value; "scaling" means fit only for the exact word
        // "fit", anything else means integer.
        if (key == "scale" && ToInt(value, 0, 16, n)) scale = n;
        else if (key == "fullscreen" && ToInt(value, -1, 1, n)) fullscreen = n;
        else if (key == "scaling") fitScaling = value == "fit";
        else if (key == "window_width" && ToInt(value, 0, 16384, n)) windowWidth = n;
        else if (key == "window_height" && ToInt(value, 0, 16384, n)) windowHeight = n;
        else if (key == "soundfont") soundfont = value;
        else if (key == "audio_buffer" && ToInt(value, 256, 8192, n)) audioBufferFrames = n;
    }
}

bool cPortSettings::Save(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    // A failure to create the folder is not checked here; only the result of the atomic write is
    // returned.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ostringstream out;
    out << "# Quorvel runtime: settings of this machine (not of any game)\n"
        << "scale=" << scale << "\n"
        << "# -1: as the game says; 0: windowed; 1: full screen\n"
        << "fullscreen=" << fullscreen << "\n"
        << "scaling=" << (fitScaling ? "fit" : "integer") << "\n"
        << "window_width=" << windowWidth << "\n"
        << "window_height=" << windowHeight << "\n"
        << "soundfont=" << soundfont << "\n"
        << "audio_buffer=" << audioBufferFrames << "\n";
    return SaveFileAtomically(path, out.str());
}
