/*
 * Writes the report log and the trace file. Each line is opened, appended and closed under one
 * mutex, which also guards both paths and the trace switches. Lines are formatted into
 * std::string, converted to UTF-8 and given a final line feed. The report log takes lines only
 * after ReportLogOpen succeeded, and the trace only while it is switched on.
 */
#include "core/log.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "text/sjis_text.h"

namespace {

// Several threads append to the logs; one lock keeps their lines whole.
std::mutex g_logMutex;
std::string g_reportPath;
std::string g_tracePath;
bool g_traceOn = false;
bool g_traceStarted = false;

std::string VFormat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[512];
    // vsnprintf consumes a va_list, so the first try uses a copy. A 600-character text overflows
    // the 512 bytes and is formatted again into 601.
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

void AppendLine(const std::string& path, const std::string& line, const char* mode) {
    if (path.empty()) return;
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return;
    std::string text = ToUtf8Lenient(line);
    // Callers may end their text with a line feed of their own; a line is one line.
    if (text.empty() || text.back() != '\n') text += '\n';
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = VFormat(format, args);
    va_end(args);
    return s;
}

bool ReportLogOpen(const std::string& fileName) {
    std::string path = fileName;
    if (!path.empty() && path[0] != '/') {
        char cwd[4096];
        // If getcwd fails, the name stays relative.
        if (getcwd(cwd, sizeof cwd)) path = std::string(cwd) + "/" + fileName;
    }
    // Opening with "w" truncates the file. The path is kept only when the file could be created.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fclose(f);
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_reportPath = path;
    return true;
}

const std::string& ReportLogPath() { return g_reportPath; }

void ReportLogText(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    AppendLine(g_reportPath, line, "a");
}

void ReportLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = VFormat(format, args);
    va_end(args);
    ReportLogText(s);
}

void TraceLogSetup(const std::string& fileName, bool on) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_tracePath = fileName;
    g_traceOn = on;
    // The next trace line truncates the file again.
    g_traceStarted = false;
}

void TraceLog(const char* format, ...) {
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        // When tracing is off, the call returns before formatting. The lock is released while
        // formatting and taken again to write.
        if (!g_traceOn) return;
    }
    va_list args;
    va_start(args, format);
    std::string s = VFormat(format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_logMutex);
    // The first line of a run truncates the trace; later lines append.
    AppendLine(g_tracePath, s, g_traceStarted ? "a" : "w");
    g_traceStarted = true;
}
