// The report lines: their formats, the lines left out when a fact is
// unknown, and what the running machine gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/shell/system_report.h"
#include "core/log.h"
#include "host/system_facts.h"

namespace {

// Bytes in a megabyte: the facts hold byte counts and the report prints them in MB.
constexpr double kMB = 1024.0 * 1024.0;

// Picked to show each format: 8192.5 MB prints as 8192.500MB with three decimals, 1234.6 MB as
// 1235MB rounded to a whole, and 134217000.4 MB as 134217000MB.
cStartFacts SampleFacts() {
    cStartFacts f;
    f.szOs = "Debian GNU/Linux 12 (bookworm) Linux 6.1.0-18-amd64 x86_64";
    f.cpu.szVendor = "GenuineIntel";
    f.cpu.szBrand = "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz";
    // 1799999999 Hz is reported as 1799, so the clock is cut to whole MHz rather than rounded.
    f.cpu.qwClockHz = 1799999999;
    f.dMemTotal = 8.0 * 1024 * kMB + 0.5 * kMB;
    f.dMemFree = 1234.6 * kMB;
    f.bVirTotal = true;
    f.dVirTotal = 134217728.0 * kMB;
    f.bVirFree = true;
    f.dVirFree = 134217000.4 * kMB;
    f.dDiskFree = 5.0 * 1024 * 1024 * kMB;  // 5 TB
    return f;
}

TEST(SystemReport, StartLinesInOrderWithTheirFormats) {
    EXPECT_EQ(FormatStartReport(SampleFacts()), (std::vector<std::string>{
                                                    "OS : Debian GNU/Linux 12 (bookworm) Linux 6.1.0-18-amd64 x86_64\n",
                                                    "CPU : GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz 1799\n",
                                                    "Mem Total : 8192.500MB\n",
                                                    "Mem Free : 1235MB\n",
                                                    "Vir Total : 134217728.000MB\n",
                                                    "Vir Free : 134217000MB\n",
                                                    // The real figure: no 2 GB ceiling.
                                                    "HD Free : 5242880MB\n",
                                                }));
}

// With the brand empty, both virtual-memory flags false and zero disk space, the two Vir lines are
// dropped, leaving five, while the CPU and HD lines stay.
TEST(SystemReport, UnknownFactsLeaveTheirLinesOutOrEmpty) {
    cStartFacts f = SampleFacts();
    f.cpu.szBrand.clear();  // no extended identification
    f.bVirTotal = f.bVirFree = false;
    f.dDiskFree = 0;
    f.dMemFree = 3 * kMB;
    std::vector<std::string> lines = FormatStartReport(f);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "CPU : GenuineIntel  1799\n");  // still three fields
    // Whole-MB figures are padded to three characters: 3 MB prints as two spaces and then 3.
    EXPECT_EQ(lines[3], "Mem Free :   3MB\n");
    EXPECT_EQ(lines[4], "HD Free :   0MB\n");
}

TEST(SystemReport, DisplayLines) {
    host::DisplayInfo d;
    d.depth = 24;
    d.refreshRate = 144;
    d.driver = "wayland";
    d.renderer = "opengl";
    d.maxTextureWidth = 16384;
    d.maxTextureHeight = 8192;
    // The flag picks Window over Fullscreen, and the depth is printed as passed, 32, not the
    // DisplayInfo's 24. A known driver, renderer and texture size each add a line.
    EXPECT_EQ(FormatDisplayReport(d, true, 32), (std::vector<std::string>{"Mode : Window\n", "Bpp : 32\n", "RR : 144\n",
                                                                           "Driver : wayland\n", "Renderer : opengl\n",
                                                                           "TextureMaxSize : (16384,8192)\n"}));
    // A refresh rate of zero, with the other fields as constructed, leaves only the mode and depth
    // lines.
    host::DisplayInfo headless;
    headless.refreshRate = 0;
    EXPECT_EQ(FormatDisplayReport(headless, false, 16),
              (std::vector<std::string>{"Mode : Fullscreen\n", "Bpp : 16\n"}));
}

// Reads the real machine, so only loose bounds are checked; virtual free is compared only when
// both virtual figures are known.
TEST(SystemReport, ThisMachineFillsTheLines) {
    cStartFacts f = GatherStartFacts();
    EXPECT_FALSE(f.szOs.empty());
    EXPECT_GT(f.dMemTotal, 0);
    EXPECT_GT(f.dMemFree, 0);
    EXPECT_LE(f.dMemFree, f.dMemTotal);
    if (f.bVirTotal && f.bVirFree) {
        EXPECT_LT(f.dVirFree, f.dVirTotal);
    }
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(f.cpu.szVendor.size(), 12u);
    EXPECT_TRUE(f.cpu.bSSE2);
#endif
    EXPECT_GT(f.dDiskFree, 0);
}

TEST(SystemReport, WrittenToTheReportLog) {
    // The process id keeps this directory apart from other runs on the same machine.
    std::string dir = std::filesystem::temp_directory_path() / ("qv_report_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The log is opened first; both writers then put their lines into this file.
    ASSERT_TRUE(ReportLogOpen(dir + "/Report_Game.txt"));
    WriteStartReport();
    host::DisplayInfo d;
    WriteDisplayReport(d, true, 32);
    std::ifstream in(dir + "/Report_Game.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove_all(dir);
    // The Vir lines are optional since the machine may not report them. A default DisplayInfo
    // gives RR 60 and no driver, renderer or texture lines, so the text must end there.
    std::regex shape(
        "OS : [^\n]+\n"
        "CPU : [^\n]* [^\n]* [0-9]+\n"
        "Mem Total : [0-9]+\\.[0-9]{3}MB\n"
        "Mem Free : *[0-9]+MB\n"
        "(Vir Total : [0-9]+\\.[0-9]{3}MB\n)?"
        "(Vir Free : *[0-9]+MB\n)?"
        "HD Free : *[0-9]+MB\n"
        "Mode : Window\n"
        "Bpp : 32\n"
        "RR : 60\n");
    EXPECT_TRUE(std::regex_match(text, shape)) << text;
}

}  // namespace
