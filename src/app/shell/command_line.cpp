/*
 * Turns the program's arguments into a cCommandLine, which is reset first. Options are matched
 * exactly, an option that takes a value consumes the next argument, and path options are made
 * absolute against cwd. Parsing stops at the first problem, returning false with a message in
 * error. A single bare argument names the stage file. CommandLineHelp returns the usage text.
 */
#include "app/shell/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace {

// The whole string must be a base-10 number within [min, max]: "", "12x", out-of-range values and
// strtol overflow (errno set) all fail, and out is left untouched on failure. strtol does accept
// leading whitespace and a sign.
bool ParseLong(const std::string& s, long min, long max, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

std::string Absolute(const std::string& path, const std::string& cwd) {
    // A path starting with '/' or an empty path is kept as given; "data" with cwd "/tmp" becomes
    // "/tmp/data".
    if (path.empty() || path[0] == '/') return path;
    return cwd + "/" + path;
}

}  // namespace

const char* CommandLineHelp() {
    return "usage: quorvel [options] [stage-file]\n"
           "\n"
           "Plays a Quorvel game. A stage file name starts free play of that stage at once.\n"
           "\n"
           "  --game DIR        the game folder (data/ or default/, bmp/, wave/, bgm/);\n"
           "                    default: the bundled demo game\n"
           "  --user-dir DIR    where saves, options, rankings and replays go\n"
           "  --windowed        play in a window\n"
           "  --fullscreen      play full screen (Alt+Enter toggles)\n"
           "  --scale N         window size as a multiple of 640x480\n"
           "  --fit             scale to fit the window (default: whole multiples only)\n"
           "  --integer         scale by whole multiples only\n"
           "  --soundfont FILE  General MIDI soundfont for the music\n"
           "  --free FILE       free play of a stage file at once, as the title's free-play entry\n"
           "  --replay FILE     play a replay file at once, as the title's replay entry\n"
           "  --trace           write the debug trace EC_Game.txt\n"
           "\n"
           "headless runs (no window, no devices; for tests and benchmarks):\n"
           "  --headless        run without a window, on a virtual clock\n"
           "  --frames N        close after N frames\n"
           "  --input FILE      held keys, one range per line: FIRST[-LAST] KEY[+KEY...]\n"
           "  --shot N:FILE     write frame N as a PNG file (may be repeated)\n"
           "  --digest          print a hash of every frame (and, while a stage runs, its\n"
           "                    play-frame counter and a hash of its whole state)\n"
           "  --state N:FILE    write the game's state after frame N as JSON (may be repeated)\n"
           "  --audio-out FILE  write everything mixed to a WAV file\n"
           "  --answer yes|no   the answer to Yes/No questions\n"
           "\n"
           "  --help            this text\n"
           "  --version         the program and data versions\n";
}

bool ParseCommandLine(int argc, const char* const* argv, const std::string& cwd, cCommandLine& out,
                      std::string& error) {
    // The reset means nothing from an earlier call survives.
    out = cCommandLine{};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument by advancing i, so the loop does not read it again as an option;
        // at the end of argv it sets the error instead.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--game") {
            if (!value(v)) return false;
            out.gameDir = Absolute(v, cwd);
        } else if (arg == "--user-dir") {
            if (!value(v)) return false;
            out.userDir = Absolute(v, cwd);
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseLong(v, 1, 1000000000L, out.frames)) {
                error = "--frames needs a positive number, not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--input") {
            if (!value(v)) return false;
            out.inputScript = Absolute(v, cwd);
        } else if (arg == "--shot") {
            if (!value(v)) return false;
            // Splits at the first colon: "30:a.png" gives frame 30 and path "a.png". Later colons
            // stay in the path, and an empty path is rejected.
            auto colon = v.find(':');
            host::ShotRequest shot;
            if (colon == std::string::npos || colon + 1 >= v.size() ||
                !ParseLong(v.substr(0, colon), 1, 1000000000L, shot.frame)) {
                error = "--shot needs FRAME:FILE.png, not \"" + v + "\"";
                return false;
            }
            shot.path = Absolute(v.substr(colon + 1), cwd);
            out.shots.push_back(shot);
        } else if (arg == "--state") {
            if (!value(v)) return false;
            auto colon = v.find(':');
            cCommandLine::cStateFile file;
            if (colon == std::string::npos || colon + 1 >= v.size() ||
                !ParseLong(v.substr(0, colon), 1, 1000000000L, file.frame)) {
                error = "--state needs FRAME:FILE.json, not \"" + v + "\"";
                return false;
            }
            file.path = Absolute(v.substr(colon + 1), cwd);
            out.stateFiles.push_back(file);
        } else if (arg == "--digest") {
            out.digest = true;
        } else if (arg == "--windowed") {
            // windowed and fit hold 0 or 1; when both forms of an option are given, the later one
            // wins.
            out.windowed = 1;
        } else if (arg == "--fullscreen") {
            out.windowed = 0;
        } else if (arg == "--scale") {
            if (!value(v)) return false;
            long s = 0;
            if (!ParseLong(v, 1, 16, s)) {
                error = "--scale needs a number from 1 to 16, not \"" + v + "\"";
                return false;
            }
            out.scale = static_cast<int>(s);
        } else if (arg == "--fit") {
            out.fit = 1;
        } else if (arg == "--integer") {
            out.fit = 0;
        } else if (arg == "--trace") {
            out.trace = true;
        } else if (arg == "--answer") {
            if (!value(v)) return false;
            if (v != "yes" && v != "no") {
                error = "--answer needs yes or no, not \"" + v + "\"";
                return false;
            }
            out.answerYes = v == "yes";
        } else if (arg == "--soundfont") {
            if (!value(v)) return false;
            out.soundfont = Absolute(v, cwd);
        } else if (arg == "--audio-out") {
            if (!value(v)) return false;
            out.audioOut = Absolute(v, cwd);
        } else if (arg == "--free") {
            if (!value(v)) return false;
            // The --free and --replay values are stored as given, without Absolute.
            out.freeStage = v;
        } else if (arg == "--replay") {
            if (!value(v)) return false;
            out.replay = v;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg + " (see --help)";
            return false;
        } else if (out.stageFile.empty()) {
            out.stageFile = arg;
        } else {
            error = "only one stage file may be named, not also \"" + arg + "\"";
            return false;
        }
    }
    return true;
}
