// Helpers of the demo game tests: where the generator and the checker live,
// running them, and reading a generated folder. The tests' suite names begin
// with "demo" so that `ctest -R demo` selects all of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demo_test {

std::string GeneratorPath();
std::string CheckerPath();
std::string BuiltGameDir();
std::string QvdataPath();
std::string DataCheckerPath();
// The JSON sources of the demo's project data (games/demo/data).
std::string DataSourceDir();

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};
RunResult RunCommand(const std::string& commandLine);

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every generated file under a folder (relative path -> bytes), leaving out
// the build system's own files.
std::map<std::string, std::vector<uint8_t>> ReadTree(const std::filesystem::path& root);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace demo_test
