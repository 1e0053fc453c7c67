// The project's folders beside the program: "data" (made from "default" on
// the first run), the asset folders and the player's "user_data".
#pragma once

#include <functional>
#include <string>

// Copies the folder `from` to `to` (which does not exist yet); false with a
// reason when anything could not be copied.
using FolderCopier = std::function<bool(const std::string& from, const std::string& to, std::string& error)>;

// The copier PrepareDataFolder uses: every file, folder and link under
// `from`; other kinds of file are an error.
bool CopyFolderTree(const std::string& from, const std::string& to, std::string& error);

// True when "data" exists or was made from "default" after the player said
// Yes to "データが存在しません！デフォルトデータを作成しますか？". The copy is
// made under a temporary name and renamed to "data" when complete, so a
// failed copy removes only what this run created and never a "data" folder
// that was there before.
bool PrepareDataFolder(const FolderCopier& copy = CopyFolderTree);

// Creates the folders of the project and of the player (existing ones are
// left alone, failures ignored).
void CreateProjectFolders();
// The folders CreateProjectFolders makes, in its order.
const char* const* ProjectFolderNames(int& count);
