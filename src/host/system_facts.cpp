/*
 * Collects the facts of the start report from Linux interfaces: os-release and uname for the
 * system name, the CPUID instruction and time-stamp counter for the processor (x86 builds only),
 * sysinfo and /proc/meminfo for memory, the address-space limit or /proc/self/maps with
 * /proc/self/status for virtual memory, and statvfs for disk space. GatherStartFacts calls OsName
 * and ReadCpuInfo, then fills the remaining fields itself. When a source cannot be read, the
 * matching field keeps its zero or false default, or the next source is tried.
 */
#include "host/system_facts.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define QUORVEL_HAVE_CPUID 1
#endif

namespace {

// Strips blanks at both ends: for "  ab \n", b is 2 and e is 3, giving substr(2, 2) = "ab"; an
// all-blank string gives empty.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// One value of an os-release file, quotes and escapes removed.
std::string OsReleaseValue(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The line must start with the key and an equals sign, so asking for NAME matches neither
        // PRETTY_NAME= nor NAMEX=; the first matching line wins.
        if (line.compare(0, key.size() + 1, key + "=") != 0) continue;
        std::string v = Trim(line.substr(key.size() + 1));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        std::string out;
        for (size_t i = 0; i < v.size(); ++i) {
            // A backslash keeps the character after it and drops itself: "A\"B" inside quotes
            // comes out as A"B.
            if (v[i] == '\\' && i + 1 < v.size()) ++i;
            out += v[i];
        }
        return out;
    }
    return {};
}

// Returns empty when the file cannot be opened, which callers read as unknown; the loop stops at
// end of file or once at least 1 MiB is held.
std::string ReadSmallFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text;
    char buf[4096];
    // These are small text files of the kernel or the system; a bound keeps
    // a strange one from costing much.
    while (in && text.size() < (1u << 20)) {
        in.read(buf, sizeof buf);
        text.append(buf, static_cast<size_t>(in.gcount()));
    }
    return text;
}

// A "Key:   123 kB" figure of /proc/meminfo or /proc/self/status, in bytes; -1 when absent.
double ProcKilobytes(const std::string& text, const char* key) {
    std::istringstream in(text);
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line)) {
        // The key must be followed directly by a colon: "MemTotal:  16384 kB" gives 16384 * 1024 =
        // 16777216 bytes, while "MemTotalX:" is skipped.
        if (line.compare(0, n, key) != 0 || line.size() <= n || line[n] != ':') continue;
        unsigned long long kb = 0;
        if (std::sscanf(line.c_str() + n + 1, "%llu", &kb) == 1) return static_cast<double>(kb) * 1024.0;
    }
    return -1;
}

// The top of the user address space: the highest user mapping rounded up to
// a power of two (2^47 on x86-64, 2^48 or 2^39 on arm64 kernels).
double AddressSpaceTop() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    unsigned long long highest = 0;
    while (std::getline(maps, line)) {
        unsigned long long begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx", &begin, &end) != 2) continue;
        // The legacy vsyscall page lives in the kernel's half.
        if (end > (1ull << 62)) continue;
        if (end > highest) highest = end;
    }
    // No readable mapping: 0, which makes the caller report no address-space total.
    if (highest == 0) return 0;
    // Doubles from 1 until reaching the highest end: an end of 0x7ffffffff000 stops at 2^47; the
    // 2^62 cap bounds the loop.
    unsigned long long top = 1;
    while (top < highest && top < (1ull << 62)) top <<= 1;
    return static_cast<double>(top);
}

uint64_t ClockFromCpufreq() {
    for (const char* path : {"/sys/devices/system/cpu/cpu0/cpufreq/base_frequency",
                             "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"}) {
        unsigned long long khz = 0;
        std::string text = ReadSmallFile(path);
        // cpufreq values are in kHz, so 3600000 becomes 3.6e9 Hz; base_frequency is tried before
        // cpuinfo_max_freq, and a zero or unparsable value moves on to the next file.
        if (!text.empty() && std::sscanf(text.c_str(), "%llu", &khz) == 1 && khz > 0) return khz * 1000ull;
    }
    return 0;
}

#ifdef QUORVEL_HAVE_CPUID
double MonotonicSeconds() {
    timespec ts{};
    // The raw clock is not slewed by time adjustment, so a correction during the busy wait cannot
    // bend the measurement.
    clock_gettime(CLOCK_MONOTONIC_RAW, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Counter ticks over 10 ms of the monotonic clock: close enough for a
// report line, and start-up does not wait a second for it.
uint64_t MeasureTimeStampClock() {
    double t0 = MonotonicSeconds();
    uint64_t c0 = __rdtsc();
    double t1 = t0;
    while (t1 - t0 < 0.010) t1 = MonotonicSeconds();
    uint64_t c1 = __rdtsc();
    double seconds = t1 - t0;
    // A clock or counter that did not advance gives 0, which makes ReadCpuInfo fall back to
    // cpufreq.
    if (seconds <= 0 || c1 <= c0) return 0;
    // For example, 30,000,000 ticks over 0.010 s gives 3,000,000,000 Hz.
    return static_cast<uint64_t>(static_cast<double>(c1 - c0) / seconds);
}
#endif

}  // namespace

cCpuInfo ReadCpuInfo() {
    cCpuInfo cpu;
#ifdef QUORVEL_HAVE_CPUID
    unsigned a = 0, b = 0, c = 0, d = 0;
    unsigned maxLeaf = 0;
    // Leaf 0 gives the highest basic leaf in EAX and the vendor text in EBX, EDX, ECX, in that
    // order; the zeroed 13th byte ends the string.
    if (__get_cpuid(0, &a, &b, &c, &d)) {
        maxLeaf = a;
        char vendor[13] = {};
        std::memcpy(vendor, &b, 4);
        std::memcpy(vendor + 4, &d, 4);
        std::memcpy(vendor + 8, &c, 4);
        cpu.szVendor = vendor;
    }
    bool haveTsc = false;
    // Leaf 1 EDX carries the feature bits; the time-stamp counter bit decides whether the clock is
    // measured at all.
    if (maxLeaf >= 1 && __get_cpuid(1, &a, &b, &c, &d)) {
        cpu.bMMX = (d >> 23) & 1;
        cpu.bSSE = (d >> 25) & 1;
        cpu.bSSE2 = (d >> 26) & 1;
        haveTsc = (d >> 4) & 1;
    }
    // Extended leaves are only queried when the highest extended leaf reaches them.
    unsigned maxExtended = __get_cpuid_max(0x80000000u, nullptr);
    if (maxExtended >= 0x80000001u && __get_cpuid(0x80000001u, &a, &b, &c, &d)) {
        cpu.b3DNowExt = (d >> 30) & 1;
        cpu.b3DNow = (d >> 31) & 1;
    }
    if (maxExtended >= 0x80000004u) {
        // Three leaves give 16 bytes each, 48 in all; byte 49 stays zero as the terminator, and
        // Trim removes the blank padding processors put around the brand.
        char brand[49] = {};
        for (unsigned i = 0; i < 3; ++i) {
            unsigned r[4] = {};
            __get_cpuid(0x80000002u + i, &r[0], &r[1], &r[2], &r[3]);
            std::memcpy(brand + 16 * i, r, 16);
        }
        cpu.szBrand = Trim(brand);
    }
    cpu.qwClockHz = haveTsc ? MeasureTimeStampClock() : 0;
#endif
    // Reached without CPUID support, without a time-stamp counter, or when measurement gave 0.
    if (cpu.qwClockHz == 0) cpu.qwClockHz = ClockFromCpufreq();
    return cpu;
}

std::string OsName() {
    std::string release = ReadSmallFile("/etc/os-release");
    // The /usr/lib copy is read only when /etc gives nothing.
    if (release.empty()) release = ReadSmallFile("/usr/lib/os-release");
    // PRETTY_NAME is preferred; otherwise NAME is joined with VERSION, or with VERSION_ID when
    // VERSION is missing, and only when both parts exist.
    std::string distro = OsReleaseValue(release, "PRETTY_NAME");
    if (distro.empty()) {
        distro = OsReleaseValue(release, "NAME");
        std::string version = OsReleaseValue(release, "VERSION");
        if (version.empty()) version = OsReleaseValue(release, "VERSION_ID");
        if (!distro.empty() && !version.empty()) distro += " " + version;
    }
    std::string kernel;
    struct utsname u;
    if (uname(&u) == 0) kernel = std::string(u.sysname) + " " + u.release + " " + u.machine;
    if (distro.empty()) return kernel;
    if (kernel.empty()) return distro;
    // Both missing gives an empty string.
    return distro + " " + kernel;
}

cStartFacts GatherStartFacts() {
    cStartFacts f;
    f.szOs = OsName();
    f.cpu = ReadCpuInfo();

    struct sysinfo si {};
    if (sysinfo(&si) == 0) {
        // sysinfo counts memory in units of mem_unit bytes; free plus buffer memory is only a
        // first guess at what is free.
        f.dMemTotal = static_cast<double>(si.totalram) * si.mem_unit;
        f.dMemFree = static_cast<double>(si.freeram + si.bufferram) * si.mem_unit;
    }
    std::string meminfo = ReadSmallFile("/proc/meminfo");
    // What programs can still get, page cache included, as the kernel reckons it.
    if (double avail = ProcKilobytes(meminfo, "MemAvailable"); avail >= 0) f.dMemFree = avail;
    // The max turns the -1 of a missing MemTotal into 0.
    if (f.dMemTotal <= 0) f.dMemTotal = std::max(ProcKilobytes(meminfo, "MemTotal"), 0.0);

    struct rlimit limit {};
    // A finite address-space limit is what this process may use; without one, the top of the user
    // address space stands in.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        f.dVirTotal = static_cast<double>(limit.rlim_cur);
    else
        f.dVirTotal = AddressSpaceTop();
    f.bVirTotal = f.dVirTotal > 0;
    // VmSize is the address space already taken; the free figure is only set when both it and a
    // total are known, and never drops below 0.
    double used = ProcKilobytes(ReadSmallFile("/proc/self/status"), "VmSize");
    if (f.bVirTotal && used >= 0) {
        f.bVirFree = true;
        f.dVirFree = std::max(f.dVirTotal - used, 0.0);
    }

    struct statvfs fs {};
    // f_bavail counts blocks available to unprivileged users, in units of f_frsize bytes.
    if (statvfs(".", &fs) == 0) f.dDiskFree = static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
    return f;
}
