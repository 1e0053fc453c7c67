// Where this run writes: "user_data" (saves, options, rankings, replays) and
// the two log files. Both stay in the game folder when it can be written;
// otherwise they move to $XDG_DATA_HOME/quorvel/<game folder name>/.
#pragma once

#include <string>

struct cUserFolders {
    std::string userData;  // absolute
    std::string logDir;    // absolute
    bool movedUserData = false;

    // Call with the game folder as the current directory. `overrideDir` is --user-dir.
    bool Choose(const std::string& overrideDir, std::string& error);
};
