/*
 * Locates the demo tools and folders under the build and source trees, runs command lines with
 * their output captured, and reads and writes files as bytes for the demo tests. Every path is
 * built from the compile-time QUORVEL_BUILD_DIR or QUORVEL_SOURCE_DIR. TempDir gives a test a
 * fresh folder that its destructor removes. ReadTree collects a generated folder for comparison,
 * leaving out the build's own files and the data and user_data folders.
 */
#include "demo/demo_tools.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace demo_test {

std::string GeneratorPath() { return std::string(QUORVEL_BUILD_DIR) + "/tools/demo_assets/qv_demo_assets"; }
std::string CheckerPath() { return std::string(QUORVEL_BUILD_DIR) + "/tools/demo_assets/qv_demo_check"; }
std::string BuiltGameDir() { return std::string(QUORVEL_BUILD_DIR) + "/games/demo"; }
std::string QvdataPath() { return std::string(QUORVEL_BUILD_DIR) + "/qvdata"; }
std::string DataCheckerPath() { return std::string(QUORVEL_BUILD_DIR) + "/games/qv_demo_data_check"; }
std::string DataSourceDir() { return std::string(QUORVEL_SOURCE_DIR) + "/games/demo/data"; }

RunResult RunCommand(const std::string& commandLine) {
    RunResult r;
    // Stderr is redirected into the same pipe, so the output holds both streams.
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    // If the pipe cannot be opened, the result keeps exitCode -1 and empty output.
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    int status = pclose(pipe);
    // A command that did not exit normally, for example one killed by a signal, reports -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TempDir::TempDir(const std::string& tag) {
    std::random_device rd;
    // The random suffix keeps folders with the same tag apart.
    path_ = std::filesystem::temp_directory_path() / ("qv_demo_" + tag + "_" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::map<std::string, std::vector<uint8_t>> ReadTree(const std::filesystem::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string rel = std::filesystem::relative(entry.path(), root).generic_string();
        // The data folder is left out here because the data tests compare it against fresh builds
        // of its sources.
        if (rel.rfind("CMakeFiles/", 0) == 0 || rel.rfind("data/", 0) == 0 || rel.rfind("user_data/", 0) == 0 || rel == "cmake_install.cmake")
            continue;
        files[rel] = ReadBytes(entry.path());
    }
    return files;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Parent folders are created first so a path in a new subfolder can be written.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace demo_test
