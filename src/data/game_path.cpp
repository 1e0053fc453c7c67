#include "data/game_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "core/log.h"
#include "core/paths.h"
#include "text/sjis_text.h"

namespace {


bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string FoldCase(const std::string& utf8) {
    std::string s = utf8;
    // ASCII letters are folded; project names keep to these for the parts
    // that differ in case.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Folder listings keyed by folder path: folded name -> real name.
std::mutex g_cacheMutex;
std::map<std::string, std::map<std::string, std::string>> g_listings;

// Reads the folder anew into the cache.
const std::map<std::string, std::string>& ReadListing(const std::string& dir) {
    std::map<std::string, std::string> names;
    if (DIR* d = ::opendir(dir.empty() ? "." : dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string real = e->d_name;
            if (real == "." || real == "..") continue;
            // Names on disk may be UTF-8 or raw Shift-JIS; fold them the same way.
            names.emplace(FoldCase(ToUtf8Lenient(real)), real);
        }
        ::closedir(d);
    }
    return g_listings[dir] = std::move(names);
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// The real name of `component` inside `dir`, or "" when nothing matches.
std::string FindComponent(const std::string& dir, const std::string& component) {
    std::string utf8 = ToUtf8Lenient(component);
    if (Exists(Join(dir, utf8))) return utf8;
    if (utf8 != component && Exists(Join(dir, component))) return component;
    std::string folded = FoldCase(utf8);
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto cached = g_listings.find(dir);
    bool fresh = cached == g_listings.end();
    const auto* names = fresh ? &ReadListing(dir) : &cached->second;
    // A remembered name is used only while it is still there; a miss or a
    // name since renamed reads the folder again (files come and go while
    // the game runs: saves, replays).
    if (auto it = names->find(folded); it != names->end() && Exists(Join(dir, it->second))) return it->second;
    if (fresh) return {};
    names = &ReadListing(dir);
    auto it = names->find(folded);
    return it != names->end() ? it->second : std::string();
}

}  // namespace

std::vector<std::string> SplitGamePath(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (IsSjisLead(c) && i + 1 < path.size()) {
            current += path[i];
            current += path[++i];
            continue;
        }
        if (c == '\\' || c == '/') {
            parts.push_back(current);
            current.clear();
            continue;
        }
        current += path[i];
    }
    parts.push_back(current);
    return parts;
}

bool ResolveGamePath(std::string_view gamePath, std::string& diskPath, ePathTrust trust) {
    diskPath.clear();
    std::vector<std::string> parts = SplitGamePath(gamePath);
    bool absolute = !gamePath.empty() && (gamePath[0] == '\\' || gamePath[0] == '/');
    bool drive = gamePath.size() >= 2 && gamePath[1] == ':' &&
                 ((gamePath[0] >= 'A' && gamePath[0] <= 'Z') || (gamePath[0] >= 'a' && gamePath[0] <= 'z'));
    bool parent = std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p == ".."; });
    if (trust == ePathTrust::GameData && (absolute || drive || parent)) {
        ReportLog("refused a file name that reaches outside the game folder: %s", std::string(gamePath).c_str());
        return false;
    }
    if (drive) {
        ReportLog("a drive letter has no meaning here: %s", std::string(gamePath).c_str());
        return false;
    }

    std::string dir = absolute ? "/" : "";
    size_t first = 0;
    // Skip empty and "." components at the front.
    while (first < parts.size() && (parts[first].empty() || parts[first] == ".")) ++first;
    if (!absolute && first < parts.size() && FoldCase(parts[first]) == "user_data") {
        dir = UserDataDir();
        ++first;
    }
    std::string result = dir;
    for (size_t i = first; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty() || part == ".") continue;
        std::string real = FindComponent(result, part);
        if (real.empty()) real = ToUtf8Lenient(part);
        result = Join(result, real);
    }
    diskPath = result.empty() ? "." : result;
    return true;
}

std::string GamePathOnDisk(std::string_view gamePath, ePathTrust trust) {
    std::string disk;
    return ResolveGamePath(gamePath, disk, trust) ? disk : std::string();
}

bool GamePathExists(std::string_view gamePath, ePathTrust trust) {
    std::string disk;
    return ResolveGamePath(gamePath, disk, trust) && Exists(disk);
}

void ForgetGamePathCache() {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    g_listings.clear();
}
