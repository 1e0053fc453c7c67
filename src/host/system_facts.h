// What the system says about the machine, for the start report: operating
// system, processor, memory and disk.
#pragma once

#include <cstdint>
#include <string>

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

// Asks the system. The processor clock is the time-stamp counter measured
// against the monotonic clock over 10 ms (no such counter: the kernel's
// cpufreq figure).
cStartFacts GatherStartFacts();
cCpuInfo ReadCpuInfo();

// "Debian GNU/Linux 12 (bookworm) Linux 6.1.0-18-amd64 x86_64": the
// distribution's name and release, then the kernel's.
std::string OsName();
