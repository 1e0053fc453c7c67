/*
 * Formats a printf-style message once and sends the same text to both the report log and the
 * trace.
 */
#include "platform/midi/midi_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "core/log.h"

void MidiLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measured on a copy because a va_list is consumed by use. A negative or zero length logs an
    // empty line.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        line.assign(text.data(), static_cast<size_t>(length));
    }
    va_end(args);
    ReportLogText(line);
    TraceLog("%s", line.c_str());
}
