// Where the player's own files go. Relative paths of the game ("user_data\...")
// are resolved against the game folder, except that "user_data" itself may
// live elsewhere when the game folder cannot be written.
#pragma once

#include <string>

void SetUserDataDir(const std::string& absolutePath);
// The folder that stands for "user_data" (absolute); "user_data" under the
// current directory when none was set.
std::string UserDataDir();
