/*
 * Decides where a run writes its user data and its logs, and makes both folders exist. Choose
 * takes the current directory as the game folder. An override folder takes the user data, with the
 * logs in the game folder when it can be written. Otherwise a writable game folder holds both.
 * Otherwise both go under XDG_DATA_HOME or HOME/.local/share and movedUserData is set. The user
 * data folder is created before the log folder, and the first failure becomes the message in
 * `error`.
 */
#include "app/shell/user_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Empty when `path` is a folder afterwards, otherwise why not.
std::string MakeDirs(const std::string& path) {
    std::error_code ec;
    // Passing the error code keeps create_directories from throwing, and is_directory alone
    // decides success, so a folder that already exists passes.
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path)) return {};
    return ec ? ec.message() : "not a folder";
}

std::string Cwd() {
    char buf[4096];
    // When getcwd fails, for example on a path longer than the buffer, the game folder becomes
    // ".".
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
        // The last path component names the per-game folder: "/opt/games/foo" gives "foo", and "/"
        // gives an empty name, which becomes "game".
        std::string name = game.substr(game.find_last_of('/') + 1);
        logDir = base + "/quorvel/" + (name.empty() ? std::string("game") : name);
        userData = logDir + "/user_data";
        movedUserData = true;
    }
    if (std::string why = MakeDirs(userData); !why.empty()) {
        error = "cannot create the user data folder " + userData + ": " + why;
        return false;
    }
    if (std::string why = MakeDirs(logDir); !why.empty()) {
        error = "cannot create the log folder " + logDir + ": " + why;
        return false;
    }
    return true;
}
