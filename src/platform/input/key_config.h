// The key configuration "user_data\KeyConfig.dat": twelve entries (left,
// right, up, down, buttons 1..8), each a device (8 keyboard, 0..n-1 a
// joystick) and a code (a Windows virtual-key code, a joystick button mask,
// or for the directions a joystick axis code). The runtime only reads it.
#pragma once

#include <cstdint>
#include <string>

#include "data/user/key_config_file.h"

constexpr int KEYCONFIG_ENTRIES = KEY_CONFIG_ENTRIES;
constexpr int KEYCONFIG_FILE_SIZE = KEY_CONFIG_BYTES;
constexpr int KEYCONFIG_KEYBOARD = 8;   // device number of the keyboard
// Joysticks the readers can poll; device numbers 0..7 (8 is the keyboard).
constexpr int KEYCONFIG_MAX_JOYSTICKS = 8;

// Axis codes of the direction entries.
constexpr uint16_t JOYAXIS_X_LOW = 256;    // X <= 10000
constexpr uint16_t JOYAXIS_X_HIGH = 512;   // X >= 55535
constexpr uint16_t JOYAXIS_Y_LOW = 1024;   // Y <= 10000
constexpr uint16_t JOYAXIS_Y_HIGH = 2048;  // Y >= 55535

struct cKeyConfigEntry {
    int32_t nDevice = KEYCONFIG_KEYBOARD;
    uint16_t wCode = 0;
    uint16_t wUnused = 0;
};

struct cKeyConfig {
    cKeyConfigEntry aEntry[KEYCONFIG_ENTRIES];
    int32_t nUsed = 0;       // entries in use (12)
    int32_t nJoysticks = 0;  // joysticks to poll (1)
    int32_t bEnabled = 0;    // 0: the fixed mapping is used

    // Entries and joysticks the readers may touch: the stored counts bounded
    // by what the arrays hold.
    int UsedEntries() const;
    int JoysticksToPoll() const;
};

// Arrows, then "Z" "X" "C" "V" "A" "S" "D" "F"; 12 entries, 1 joystick, off.
void SetDefaultKeyConfig(cKeyConfig& config);

// Parses the bytes of the file: a shorter file counts as far as it goes and
// the rest stays zero; bytes beyond 108 are ignored.
void ParseKeyConfig(const std::string& bytes, cKeyConfig& config);

// Reads `diskPath` whole. False (and the defaults) when it cannot be read.
// Counts beyond what the arrays hold are noted in the report log.
bool LoadKeyConfigFile(const std::string& diskPath, cKeyConfig& config);
