// A fresh game folder that is the current directory while the object lives,
// as the program runs with its game folder current. The resolver's cache of
// folder listings is forgotten on the way in and out, so that no test sees
// another's files.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "data/game_path.h"
#include "support/temp_dir.h"

class cCurrentGameDir {
public:
    cCurrentGameDir() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir_.Path());
        ForgetGamePathCache();
    }
    ~cCurrentGameDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        ForgetGamePathCache();
    }
    cCurrentGameDir(const cCurrentGameDir&) = delete;
    cCurrentGameDir& operator=(const cCurrentGameDir&) = delete;

    const std::string& Path() const { return dir_.Path(); }
    std::string operator/(const std::string& name) const { return dir_ / name; }

private:
    TempDir dir_;
    std::filesystem::path previous_;
};
