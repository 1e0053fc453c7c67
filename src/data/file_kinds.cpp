/*
 * Keeps one process-wide table of file kinds, keyed by name. RegisterFileKind fills it, usually
 * from static registrars, and FileKinds and FindFileKind read it; all three hold the same mutex.
 * It also provides the case-insensitive name tests used by matchName, which score 2 for an exact
 * name, 1 for an extension or suffix fit and 0 otherwise.
 */
#include "data/file_kinds.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {

// A function-local static, so the mutex already exists when a registrar running during static
// initialisation first locks it.
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

// Registrars run during static initialisation, in no fixed order: the map
// is made on first use.
std::map<std::string, cFileKind, std::less<>>& Registry() {
    static std::map<std::string, cFileKind, std::less<>> kinds;
    return kinds;
}

// Only ASCII A-Z is folded; bytes of Shift-JIS or UTF-8 characters are compared exactly as they
// are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool EndsWithNoCase(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && EqualNoCase(s.substr(s.size() - end.size()), end);
}

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RegisterFileKind(cFileKind kind) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    if (kind.name.empty() || !kind.create) throw std::logic_error("a file kind needs a name and a factory");
    // The name is copied before `kind` is moved into the map, because the duplicate message still
    // needs it.
    std::string name = kind.name;
    if (!Registry().emplace(name, std::move(kind)).second)
        throw std::logic_error("file kind \"" + name + "\" is registered twice");
}

std::vector<const cFileKind*> FileKinds() {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    std::vector<const cFileKind*> kinds;
    // The pointers stay valid because std::map never moves its nodes and nothing here removes an
    // entry; std::less orders them by name.
    for (const auto& [name, kind] : Registry()) kinds.push_back(&kind);
    return kinds;
}

const cFileKind* FindFileKind(std::string_view name) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    // std::less<> lets the string_view be looked up without first building a std::string.
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

int MatchExactName(std::string_view file, std::string_view name) { return EqualNoCase(file, name) ? 2 : 0; }

int MatchExtension(std::string_view file, std::string_view extension) {
    // The strict `>` makes a name that is only the extension, such as ".cplt4" alone, score 0.
    return file.size() > extension.size() && EndsWithNoCase(file, extension) ? 1 : 0;
}

int MatchFileSuffix(std::string_view file, std::string_view suffix, int digits) {
    size_t d = static_cast<size_t>(digits);
    // At least one character must come before the suffix. "cave.stg4_576" with ".stg4_" and 3: 13
    // > 6+3, the tail is "576" and "cave.stg4_" ends with ".stg4_", so the result is 1.
    if (file.size() <= suffix.size() + d) return 0;
    std::string_view tail = file.substr(file.size() - d);
    std::string_view before = file.substr(0, file.size() - d);
    return AllDigits(tail) && EndsWithNoCase(before, suffix) ? 1 : 0;
}

int MatchNumberedName(std::string_view file, std::string_view prefix, int digits, std::string_view rest) {
    size_t d = static_cast<size_t>(digits);
    // The length must match exactly. "Story01.dat" with "Story", 2, ".dat": 11 = 5+2+4, and
    // "Story", "01" and ".dat" all match, so the result is 2.
    if (file.size() != prefix.size() + d + rest.size()) return 0;
    return EqualNoCase(file.substr(0, prefix.size()), prefix) && AllDigits(file.substr(prefix.size(), d)) &&
                   EqualNoCase(file.substr(prefix.size() + d), rest)
               ? 2
               : 0;
}
