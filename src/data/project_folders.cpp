/*
 * Sets up the project folders on disk. When "data" is missing, PrepareDataFolder asks the player,
 * copies "default" through a FolderCopier (CopyFolderTree unless given another) into a temporary
 * folder, and renames that folder to "data". CreateProjectFolders then makes each folder in
 * kFolders through the game-path resolver. Both clear the resolver's cached folder listings after
 * changing the disk, so later lookups see the new folders.
 */
#include "data/project_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/error_box.h"
#include "core/log.h"
#include "data/game_path.h"

namespace fs = std::filesystem;

namespace {

// The names are in the game's form with "\" separators. Each parent comes before its children,
// because mkdir does not create missing parents.
const char* const kFolders[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4", "data",
    "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4", "bmp", "bmp\\back",
    "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave",
    "bgm",
};

bool IsDirectory(const std::string& path) {
    struct stat st;
    // An empty path is what GamePathOnDisk returns for a refused name, and it counts as not a
    // folder.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool CopyFolderTree(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    // create_directory returns false without an error when `to` already exists; this counts as a
    // failure, so a copy never merges into an existing folder.
    if (!fs::create_directory(to, ec) || ec) {
        error = to + ": " + (ec ? ec.message() : "exists already");
        return false;
    }
    fs::recursive_directory_iterator it(from, fs::directory_options::none, ec);
    if (ec) {
        error = from + ": " + ec.message();
        return false;
    }
    // Errors from increment come back in `ec` instead of being thrown, and they are checked at the
    // top of the next pass.
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            error = from + ": " + ec.message();
            return false;
        }
        const fs::path& source = it->path();
        // The target is the source's path relative to `from`, placed under `to`.
        fs::path target = fs::path(to) / fs::relative(source, from, ec);
        if (ec) {
            error = source.string() + ": " + ec.message();
            return false;
        }
        // symlink_status rather than status, so a link is seen as a link and not as what it points
        // to.
        fs::file_status status = it->symlink_status(ec);
        if (fs::is_symlink(status)) {
            // A link is copied as a link: following it could copy a whole
            // disk or loop.
            it.disable_recursion_pending();
            fs::copy_symlink(source, target, ec);
        } else if (fs::is_directory(status)) {
            // The iterator visits a folder before its contents, so the folder exists before its
            // files are copied into it.
            fs::create_directory(target, ec);
        } else if (fs::is_regular_file(status)) {
            // With copy_options::none an existing target is an error rather than being
            // overwritten.
            fs::copy_file(source, target, fs::copy_options::none, ec);
        } else {
            error = source.string() + ": neither a file nor a folder";
            return false;
        }
        if (ec) {
            error = source.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

bool PrepareDataFolder(const FolderCopier& copy) {
    std::string data = GamePathOnDisk("data");
    // An existing "data" folder is kept as it is, and the player is not asked.
    if (IsDirectory(data)) return true;
    std::string source = GamePathOnDisk("default");
    // Without a "default" folder there is nothing to copy, so this returns false before asking the
    // player.
    if (!IsDirectory(source)) return false;
    if (!ShowMessageBox("データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認",
                        eBoxKind::YesNo))
        return false;

    std::error_code ec;
    fs::path absoluteSource = fs::absolute(source, ec);
    fs::path absoluteData = fs::absolute(data.empty() ? std::string("data") : data, ec);
    // A name no earlier run can have left behind: this run owns it alone.
    fs::path temp = absoluteData;
    // For example, process id 4321 gives "<abs>/data.partial-4321" beside the future "data".
    temp += ".partial-" + std::to_string(::getpid());
    fs::remove_all(temp, ec);

    std::string error;
    bool ok = copy(absoluteSource.string(), temp.string(), error);
    // The rename happens only after a complete copy, so "data" appears either whole or not at all.
    if (ok && ::rename(temp.c_str(), absoluteData.c_str()) != 0) {
        error = absoluteData.string() + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ReportLog("copying \"default\" to \"data\" failed: %s", error.c_str());
        // Only the temporary folder is removed, never the "data" path.
        fs::remove_all(temp, ec);
        return false;
    }
    // The resolver may still hold a listing of the parent folder from before "data" existed.
    ForgetGamePathCache();
    return true;
}

void CreateProjectFolders() {
    for (const char* name : kFolders) {
        std::string disk = GamePathOnDisk(name);
        // Refused names resolve to "" and are skipped; mkdir errors, such as a folder that already
        // exists, are ignored.
        if (!disk.empty()) ::mkdir(disk.c_str(), 0755);
    }
    ForgetGamePathCache();
}

// The array is static, so the returned pointer lasts for the whole program; `count` is set through
// the reference.
const char* const* ProjectFolderNames(int& count) {
    count = static_cast<int>(std::size(kFolders));
    return kFolders;
}
