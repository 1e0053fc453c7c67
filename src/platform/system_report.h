// The machine's description in the report log, to help authors and players
// diagnose start-up problems: operating system, processor, memory and disk
// at start, the display once the drawing layer runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

struct cCpuInfo {
    std::string szVendor;  // 12 characters from the identification
    std::string szBrand;   // up to 48 characters; empty without the extended identification
    bool bMMX = false, bSSE = false, bSSE2 = false, b3DNow = false, b3DNowExt = false;
    uint64_t qwClockHz = 0;
};

// What the start report says; a line whose fact is unknown here is left out.
struct cStartFacts {
    std::string szOs;
    cCpuInfo cpu;
    double dMemTotal = 0;  // bytes of physical memory
    double dMemFree = 0;   // bytes available to programs
    bool bVirTotal = false;
    double dVirTotal = 0;  // bytes of address space this process may use
    bool bVirFree = false;
    double dVirFree = 0;   // of it, not yet taken
    double dDiskFree = 0;  // bytes free for this user on the current folder's file system
};

// The report's lines, each ending in "\n".
std::vector<std::string> FormatStartReport(const cStartFacts& facts);
std::vector<std::string> FormatDisplayReport(const host::DisplayInfo& display, bool windowed, int depth);

// Asks the system. The processor clock is the time-stamp counter measured
// against the monotonic clock over 10 ms (no such counter: the kernel's
// cpufreq figure).
cStartFacts GatherStartFacts();
cCpuInfo ReadCpuInfo();

// Append to the report log; nothing happens when it could not be created.
void WriteStartReport();
void WriteDisplayReport(const host::DisplayInfo& display, bool windowed, int depth);

// "Debian GNU/Linux 12 (bookworm) Linux 6.1.0-18-amd64 x86_64": the
// distribution's name and release, then the kernel's.
std::string OsName();
// Start-up asks the Windows version to choose defaults that suit the desktop
// (a composited desktop came with version 6.0). Every desktop this program
// runs on is of that kind, so the system answers as version 10.0.
bool OsAtLeast(int major, int minor);
