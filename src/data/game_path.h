// Stored names on disk. The game's files name each other with "\", in
// Shift-JIS, and match names without regard to case. One resolver maps such
// a name onto the disk: separators found Shift-JIS-aware (0x5C can be the
// second byte of a double-byte character), each component tried exactly (as
// UTF-8, then as the raw bytes) and then case-insensitively against its
// folder. "user_data" as the first component is the user data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ePathTrust {
    // A name stored inside project data: it may not reach outside the game
    // folder ("..", absolute paths, drive letters are refused with a log line).
    GameData,
    // A name the player gave (command line, file dialog): may be anywhere.
    Player,
};

// Splits a stored name into its components (Shift-JIS aware; "\" and "/").
std::vector<std::string> SplitGamePath(std::string_view gamePath);

// The disk path for `gamePath`; false when it is refused. Folders along the
// way and the last component are matched case-insensitively when they exist;
// a last component that does not exist (a file about to be written) keeps its
// converted name.
bool ResolveGamePath(std::string_view gamePath, std::string& diskPath, ePathTrust trust = ePathTrust::GameData);

// The same, returning "" for a refused name.
std::string GamePathOnDisk(std::string_view gamePath, ePathTrust trust = ePathTrust::GameData);

// True when the resolved name exists on disk (file or folder).
bool GamePathExists(std::string_view gamePath, ePathTrust trust = ePathTrust::GameData);

// Forgets the cached folder listings (after files were created or removed
// behind the resolver's back; it also refreshes by itself on a miss).
void ForgetGamePathCache();
