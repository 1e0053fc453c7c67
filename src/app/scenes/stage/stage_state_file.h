// The state file of a headless run: after a chosen frame, one JSON object
// with the frame, the current scene and, while the stage runs, the stage
// scene's state and sub-state and the model's stage members.
#pragma once

#include <string>

struct cRuntime;

std::string StateFileJson(const cRuntime& rt, long frame);
// Writes it; false (with a line in the report log) when the file cannot be written.
bool WriteStateFile(const cRuntime& rt, long frame, const std::string& path);
