// "System.ini": the environment settings of one run, read byte by byte (keys,
// "=", "/" comments, an "Exit" line that ends it), so that every file the
// editor writes reads the same way.
#pragma once

#include <string>
#include <string_view>

#include "app/frame/env_settings.h"

class cSystemData;

// Reads `text` into `env`: 1 when a terminator ("Exit" line or a zero byte)
// was reached, 0 when the text ended without one. Keys and values longer than
// any setting needs are cut, so no line can grow without bound.
int ParseSystemIni(std::string_view text, cEnvSettings& env);
// Reads the file; 0 when it cannot be opened or ends without a terminator.
int ReadSystemIni(const std::string& path, cEnvSettings& env);

// The defaults: the project's System.ini keys (its system data) where it
// names them, else the built-in defaults.
void EnvDefaultsFromSystemData(const cSystemData* systemData, cEnvSettings& env);
