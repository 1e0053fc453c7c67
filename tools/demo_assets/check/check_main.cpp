// qv_demo_check DIR: validates every generated file of a demo game folder
// (pictures, waves, MIDI, Ogg, System.ini) and the folder's layout. Prints
// each problem and exits 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "check/checks.h"

namespace check {

// ok reflects only whether the file opened; the whole stream is then read into the vector, and a
// failed open gives an empty one.
Bytes ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace check

// Returns 2 on wrong arguments, 1 when any problem is found, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_demo_check GAME-FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root(argv[1]);
    check::Problems problems;
    size_t files = 0;
    std::error_code ec;
    // The error_code overloads keep a listing failure from throwing; the loop stops at the first
    // error, which is reported after the loop.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string rel = fs::relative(it->path(), root).generic_string();
        // Skips files under these three prefixes, matched on the relative path with forward
        // slashes, e.g. "data/x.bmp".
        if (rel.rfind("CMakeFiles/", 0) == 0 || rel.rfind("data/", 0) == 0 || rel.rfind("user_data/", 0) == 0) continue;
        std::string ext = it->path().extension().string();
        // Lowercases the extension so that "Title.BMP" still reaches the bitmap check.
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool ok = false;
        check::Bytes bytes = check::ReadFile(it->path().string(), ok);
        if (!ok) {
            problems.Add(rel, "cannot be read");
            continue;
        }
        // System.ini is matched by its full relative path, so only the one at the root is checked;
        // files of any other kind skip the count.
        if (ext == ".bmp") check::CheckBmp(rel, bytes, problems);
        else if (ext == ".wav") check::CheckWav(rel, bytes, problems);
        else if (ext == ".mid") check::CheckMidi(rel, bytes, problems);
        else if (ext == ".ogg") check::CheckOgg(rel, bytes, problems);
        else if (rel == "System.ini") check::CheckSystemIni(rel, bytes, problems);
        else continue;
        // Counts only files given to a validator, including those that produced problems.
        ++files;
    }
    if (ec) problems.Add(root.string(), "cannot be listed: " + ec.message());
    // The folder checks run even after a listing error, so every missing file is reported as well.
    check::CheckGameFolder(root.string(), problems);
    for (const std::string& line : problems.lines) std::fprintf(stderr, "qv_demo_check: %s\n", line.c_str());
    if (!problems.lines.empty()) {
        std::fprintf(stderr, "qv_demo_check: %zu problem(s) in %zu files\n", problems.lines.size(), files);
        return 1;
    }
    std::printf("qv_demo_check: %zu files are valid\n", files);
    return 0;
}
