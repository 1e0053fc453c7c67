// The report log "Report_Game.txt" and the debug trace "EC_Game.txt".
// Lines are formatted printf-style in UTF-8; Shift-JIS texts taken from game
// data may be passed as they are and are converted when the line is written.
#pragma once

#include <string>

// Truncates the report log (made a full path against the current directory)
// and keeps its name. Returns false when it cannot be created.
bool ReportLogOpen(const std::string& fileName);
const std::string& ReportLogPath();
void ReportLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ReportLogText(const std::string& line);

// Sets the trace file name and its switch; while off every trace call does nothing.
void TraceLogSetup(const std::string& fileName, bool on);
void TraceLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf into a std::string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
