/*
 * Chooses the user data and log folders for a run and creates them with POSIX calls. Choose takes
 * the current directory as the game folder. It first tries the override folder for user data, with
 * logs in the game folder when that can be written, then the game folder alone when writable.
 * Failing both, it uses a per-game folder under XDG_DATA_HOME or HOME/.local/share and sets
 * movedUserData. MakeDirs creates each path, and on failure the text of errno becomes the error.
 */
#include "app/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool MakeDirs(const std::string& path) {
    // Each prefix that ends before a "/" is made in turn, and then the whole path: "/a/b" makes
    // "/a" and then "/a/b". Starting at 1 skips the empty prefix of an absolute path.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            // EEXIST is accepted so that existing levels pass, and the stat below rejects a file
            // that stands where the folder should be.
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Cwd() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

}  // namespace

bool cUserFolders::Choose(const std::string& overrideDir, std::string& error) {
    std::string game = Cwd();
    bool gameWritable = ::access(game.c_str(), W_OK) == 0;
    if (!overrideDir.empty()) {
        userData = overrideDir;
        logDir = gameWritable ? game : overrideDir;
    } else if (gameWritable) {
        userData = game + "/user_data";
        logDir = game;
    } else {
        std::string base;
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
        else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
        if (base.empty()) {
            error = "the game folder " + game + " cannot be written and there is no home folder for the saves";
            return false;
        }
        // "/opt/games/foo" gives "foo", and a game folder of "/" gives an empty name, which
        // becomes "game".
        std::string name = game.substr(game.find_last_of('/') + 1);
        logDir = base + "/quorvel/" + (name.empty() ? std::string("game") : name);
        userData = logDir + "/user_data";
        movedUserData = true;
    }
    if (!MakeDirs(userData)) {
        error = "cannot create the user data folder " + userData + ": " + std::strerror(errno);
        return false;
    }
    if (!MakeDirs(logDir)) {
        error = "cannot create the log folder " + logDir + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
