/*
 * Turns gathered machine facts and display facts into report-log lines and appends them. The
 * Format functions only build vectors of newline-terminated strings with FormatText and touch no
 * log. The Write functions return at once when ReportLogPath is empty; otherwise they gather the
 * start facts, or take the given display facts, and pass each line to ReportLogText in order.
 * Optional facts add a line only when they are present.
 */
#include "app/shell/system_report.h"

#include "core/log.h"

namespace {

// Divisor from bytes to mebibytes: 8589934592 bytes gives 8192.000.
constexpr double kMB = 1024.0 * 1024.0;

}  // namespace

std::vector<std::string> FormatStartReport(const cStartFacts& f) {
    std::vector<std::string> lines;
    lines.push_back(FormatText("OS : %s\n", f.szOs.c_str()));
    // Hertz are cut to whole megahertz by integer division, so 3600000000 gives 3600.
    lines.push_back(FormatText("CPU : %s %s %d\n", f.cpu.szVendor.c_str(), f.cpu.szBrand.c_str(),
                               static_cast<int>(f.cpu.qwClockHz / 1000000ull)));
    lines.push_back(FormatText("Mem Total : %.3fMB\n", f.dMemTotal / kMB));
    // "%3.f" is width 3 and precision 0, so the free figures show whole megabytes, while the
    // totals keep three decimals.
    lines.push_back(FormatText("Mem Free : %3.fMB\n", f.dMemFree / kMB));
    if (f.bVirTotal) lines.push_back(FormatText("Vir Total : %.3fMB\n", f.dVirTotal / kMB));
    if (f.bVirFree) lines.push_back(FormatText("Vir Free : %3.fMB\n", f.dVirFree / kMB));
    lines.push_back(FormatText("HD Free : %3.fMB\n", f.dDiskFree / kMB));
    return lines;
}

std::vector<std::string> FormatDisplayReport(const host::DisplayInfo& d, bool windowed, int depth) {
    std::vector<std::string> lines;
    lines.push_back(windowed ? "Mode : Window\n" : "Mode : Fullscreen\n");
    lines.push_back(FormatText("Bpp : %d\n", depth));
    // A zero refresh rate, empty strings and zero texture sizes count as unknown and leave their
    // lines out.
    if (d.refreshRate > 0) lines.push_back(FormatText("RR : %u\n", static_cast<unsigned>(d.refreshRate)));
    if (!d.driver.empty()) lines.push_back(FormatText("Driver : %s\n", d.driver.c_str()));
    if (!d.renderer.empty()) lines.push_back(FormatText("Renderer : %s\n", d.renderer.c_str()));
    if (d.maxTextureWidth > 0 && d.maxTextureHeight > 0)
        lines.push_back(FormatText("TextureMaxSize : (%d,%d)\n", d.maxTextureWidth, d.maxTextureHeight));
    return lines;
}

void WriteStartReport() {
    if (ReportLogPath().empty()) return;
    for (const std::string& line : FormatStartReport(GatherStartFacts())) ReportLogText(line);
}

void WriteDisplayReport(const host::DisplayInfo& display, bool windowed, int depth) {
    if (ReportLogPath().empty()) return;
    for (const std::string& line : FormatDisplayReport(display, windowed, depth)) ReportLogText(line);
}
