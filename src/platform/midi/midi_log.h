// The MIDI player's messages: each goes to the report log and to the trace,
// with the file name as its first argument.
#pragma once

void MidiLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
