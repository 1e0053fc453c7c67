#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "core/log.h"
#include "support/temp_dir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(ReportLog, TruncatesOnOpenAndAppendsOneLinePerCall) {
    TempDir dir;
    std::string path = dir / "Report_Game.txt";
    { std::ofstream(path) << "old run\n"; }
    ASSERT_TRUE(ReportLogOpen(path));
    ReportLog("App : ver %d", 576);
    ReportLog("OS : %s\n", "Linux");  // a caller's own line feed does not make an empty line
    EXPECT_EQ(ReadAll(path), "App : ver 576\nOS : Linux\n");
}

TEST(ReportLog, ShiftJisTextsAreWrittenAsUtf8) {
    TempDir dir;
    ASSERT_TRUE(ReportLogOpen(dir / "r.txt"));
    // "ステージ" in Shift-JIS, as a stage name from a project file would arrive.
    ReportLog("「%s」の読み込みに失敗しました！", "\x83\x58\x83\x65\x81\x5B\x83\x57");
    EXPECT_EQ(ReadAll(dir / "r.txt"), "「ステージ」の読み込みに失敗しました！\n");
}

TEST(ReportLog, LinesFromManyThreadsStayWhole) {
    TempDir dir;
    ASSERT_TRUE(ReportLogOpen(dir / "r.txt"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) ReportLog("thread %d line %03d ........................................", t, i);
        });
    for (auto& th : threads) th.join();
    std::istringstream in(ReadAll(dir / "r.txt"));
    // Every line is exactly one of the lines written, never two run together or torn.
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_EQ(line.size(), std::string("thread 0 line 000 ........................................").size()) << line;
    }
    EXPECT_EQ(lines, 800);
}

TEST(ReportLog, UncreatableFileFails) { EXPECT_FALSE(ReportLogOpen("/nonexistent-folder/Report_Game.txt")); }

}  // namespace
