// A sanitizer tree is only worth running when a finding fails the run: a
// report that is printed while the program goes on would let a test pass.
// Each case provokes one fault in a child process and expects the child to
// die with the sanitizer's report. In a tree without sanitizers the cases
// are skipped.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace {

#ifndef QUORVEL_SANITIZERS
#define QUORVEL_SANITIZERS ""
#endif

bool Built(const std::string& sanitizer) {
    const std::string list = std::string(",") + QUORVEL_SANITIZERS + ",";
    return list.find("," + sanitizer + ",") != std::string::npos;
}

// Volatile values so that the compiler cannot see the fault coming and
// fold it away.
volatile int g_sink = 0;

void SignedOverflow() {
    volatile int big = INT_MAX;
    g_sink = big + 1;
}

void ShiftPastTheWidth() {
    volatile int by = 40;
    g_sink = 1 << by;
}

void DivisionByZero() {
    volatile int zero = 0;
    g_sink = 7 / zero;
}

void ReadPastTheEnd() {
    std::vector<int> v(4, 0);
    volatile int index = 4;
    g_sink = v.data()[index];
}

void UseAfterFree() {
    int* p = new int(3);
    delete p;
    g_sink = *static_cast<int* volatile>(p);
}

struct Fault {
    const char* name;
    void (*provoke)();
    const char* report;
};

TEST(SanitizerBuild, UndefinedBehaviourEndsTheProgram) {
    if (!Built("undefined")) GTEST_SKIP() << "this tree has no UndefinedBehaviorSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Fault faults[] = {
        {"signed overflow", SignedOverflow, "signed integer overflow"},
        {"shift", ShiftPastTheWidth, "shift exponent 40"},
        {"division by zero", DivisionByZero, "division by zero"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        EXPECT_DEATH(f.provoke(), f.report);
    }
}

TEST(SanitizerBuild, MemoryFaultsEndTheProgram) {
    if (!Built("address")) GTEST_SKIP() << "this tree has no AddressSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Fault faults[] = {
        {"read past the end", ReadPastTheEnd, "heap-buffer-overflow"},
        {"use after free", UseAfterFree, "heap-use-after-free"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        EXPECT_DEATH(f.provoke(), f.report);
    }
}

void RaceOnACounter() {
    int counter = 0;
    std::thread a([&] {
        for (int i = 0; i < 1000; ++i) counter = counter + 1;
    });
    std::thread b([&] {
        for (int i = 0; i < 1000; ++i) counter = counter + 1;
    });
    a.join();
    b.join();
    g_sink = counter;
}

TEST(SanitizerBuild, ADataRaceEndsTheProgram) {
    if (!Built("thread")) GTEST_SKIP() << "this tree has no ThreadSanitizer";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RaceOnACounter(), "data race");
}

}  // namespace
