// The machine's description in the report log, to help authors and players
// diagnose start-up problems: operating system, processor, memory and disk
// at start, the display once the drawing layer runs.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "host/system_facts.h"

// The report's lines, each ending in "\n".
std::vector<std::string> FormatStartReport(const cStartFacts& facts);
std::vector<std::string> FormatDisplayReport(const host::DisplayInfo& display, bool windowed, int depth);

// Append to the report log; nothing happens when it could not be created.
void WriteStartReport();
void WriteDisplayReport(const host::DisplayInfo& display, bool windowed, int depth);
