/*
 * Reads and writes this machine's settings as a text file of key=value lines. Load changes only
 * the fields whose key is known and whose value parses within its range, so anything missing or
 * malformed keeps its current value. Save writes every field with comment lines to a temporary
 * file, then renames it over the target. DefaultPath puts the file under XDG_CONFIG_HOME, or under
 * HOME's .config folder.
 */
#include "app/port_settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    // A line of only blanks gives npos and so an empty string; "  a b " gives "a b".
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool ToInt(const std::string& s, int min, int max, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // Rejects an empty string, trailing text such as "12px", and values outside min..max; out is
    // left untouched on failure.
    if (s.empty() || *end != '\0' || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

void MakeParents(const std::string& path) {
    // Creates each parent folder at every '/' after the first character, so a leading root slash
    // is skipped. mkdir errors, including for a folder that already exists, are ignored; a failed
    // folder shows up later as the write failing.
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
}

}  // namespace

std::string cPortSettings::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.config";
    } else {
        // With neither variable set the path is empty, and Save refuses an empty path.
        return {};
    }
    return base + "/quorvel/quorvel.ini";
}

void cPortSettings::Load(const std::string& path) {
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) {
        line = Trim(line);
        // Comment lines starting with '#' or ';' and section headers are skipped.
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        int n = 0;
        // A later line overrides an earlier one. scaling is fit only for exactly "fit"; any other
        // value sets integer scaling.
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
    MakeParents(path);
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
    // Written whole to path.tmp and then renamed, so a failed write leaves the existing file as it
    // was. A failed rename returns false.
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        // The stream closes at the end of this block, before the rename.
        if (!(f << out.str())) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}
