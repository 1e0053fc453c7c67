/*
 * Tests At, the checked element access, using a fixture that opens a fresh report log and trace
 * log in a temp folder and resets the close and exit counters. An index in range gives a writable
 * reference to the element with nothing logged. An index out of range writes an "err" line to the
 * report log, requests a close, sets a nonzero exit status and yields element zero. The trace log
 * gets the same line only while tracing is switched on, and an empty container throws instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <sstream>
#include <vector>

#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "support/temp_dir.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class CheckedIndex : public ::testing::Test {
protected:
    void SetUp() override {
        // The report log must open here because every test reads it back.
        ASSERT_TRUE(ReportLogOpen(dir.Path() + "/Report_Game.txt"));
        TraceLogSetup(dir.Path() + "/EC_Game.txt", false);
        ResetCloseRequests();
        ResetExitStatus();
    }
    TempDir dir;
};

TEST_F(CheckedIndex, OutOfRangeReportsClosesAndYieldsElementZero) {
    struct Row {
        long long index;
        const char* line;
    };
    std::vector<int> v{10, 20, 30};
    // The line shows the index as given, then the size and a second number. That number is 4 for
    // the int vector here and 2 for the short list below.
    for (Row r : {Row{3, "err V[3] ( 3 , 4 )"}, Row{-1, "err V[-1] ( 3 , 4 )"}, Row{100000, "err V[100000] ( 3 , 4 )"}}) {
        ResetCloseRequests();
        EXPECT_EQ(At(v, r.index), 10) << r.line;
        EXPECT_EQ(CloseRequestCount(), 1) << r.line;
        EXPECT_NE(ReadAll(ReportLogPath()).find(std::string(r.line) + "\n"), std::string::npos) << r.line;
    }
    EXPECT_NE(ExitStatus(), 0);
}

TEST_F(CheckedIndex, InRangeIsSilent) {
    std::vector<double> v{1.5, 2.5};
    EXPECT_EQ(At(v, 1), 2.5);
    // At returns a reference, so assigning through it changes the container.
    At(v, 0) = 7.0;
    EXPECT_EQ(v[0], 7.0);
    EXPECT_EQ(CloseRequestCount(), 0);
    EXPECT_EQ(ReadAll(ReportLogPath()), "");
}

TEST_F(CheckedIndex, ListsUseTheirOwnLetter) {
    std::list<short> l{5, 6};
    EXPECT_EQ(At(l, 1), 6);
    // Index 2 of a two-element list is out of range, so it yields the first element, 5.
    EXPECT_EQ(At(l, 2), 5);
    EXPECT_NE(ReadAll(ReportLogPath()).find("err L[2] ( 2 , 2 )"), std::string::npos);
}

// An empty container has no element zero to yield, so At throws std::out_of_range carrying the
// vector text, even for other containers. It still requests the close first.
TEST_F(CheckedIndex, EmptyContainerThrowsTheVectorText) {
    std::vector<int> empty;
    try {
        At(empty, 0);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
    EXPECT_EQ(CloseRequestCount(), 1);
}

TEST_F(CheckedIndex, TraceIsWrittenOnlyWhenSwitchedOn) {
    std::vector<int> v{1};
    // With tracing off, only the report log receives the line.
    At(v, 5);
    EXPECT_EQ(ReadAll(dir.Path() + "/EC_Game.txt"), "");
    TraceLogSetup(dir.Path() + "/EC_Game.txt", true);
    At(v, 6);
    EXPECT_EQ(ReadAll(dir.Path() + "/EC_Game.txt"), "err V[6] ( 1 , 4 )\n");
    TraceLogSetup(dir.Path() + "/EC_Game.txt", false);
}

}  // namespace
