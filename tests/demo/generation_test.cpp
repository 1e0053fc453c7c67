// The demo game's generated files: the same bytes on every run, and valid by
// the checker, in the build's game folder as in a fresh one.
#include <gtest/gtest.h>

#include "demo/demo_tools.h"

namespace demo_test {
namespace {

TEST(DemoGeneration, RunsWriteTheSameBytesAsTheBuildAndLeaveUnchangedFilesAlone) {
    TempDir first("first"), second("second");
    for (const TempDir* dir : {&first, &second}) {
        RunResult r = RunCommand(GeneratorPath() + " --out " + dir->Path().string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    auto a = ReadTree(first.Path()), b = ReadTree(second.Path()), built = ReadTree(BuiltGameDir());
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        auto other = b.find(path);
        ASSERT_NE(other, b.end()) << path << " is missing from the second run";
        EXPECT_TRUE(bytes == other->second) << path << " differs between two runs";
        auto inBuild = built.find(path);
        ASSERT_NE(inBuild, built.end()) << path << " is missing from " << BuiltGameDir();
        EXPECT_TRUE(bytes == inBuild->second) << path << " in the build differs from a fresh run";
    }
    // Running again over a folder leaves unchanged files untouched, so that
    // nothing depending on their time stamps rebuilds.
    auto title = first.Path() / "bmp/Title.bmp";
    std::filesystem::last_write_time(title, std::filesystem::last_write_time(title) - std::chrono::hours(1));
    auto aged = std::filesystem::last_write_time(title);
    ASSERT_EQ(RunCommand(GeneratorPath() + " --out " + first.Path().string()).exitCode, 0);
    EXPECT_EQ(std::filesystem::last_write_time(title), aged);
}

TEST(DemoGeneration, TheBuiltGameFolderPassesTheChecker) {
    RunResult r = RunCommand(CheckerPath() + " " + BuiltGameDir());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
}  // namespace demo_test
