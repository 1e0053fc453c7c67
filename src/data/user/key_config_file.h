// "user_data\KeyConfig.dat": twelve entries (left, right, up, down, buttons
// 1..8), each a device (8 keyboard, 0..n-1 a joystick) and a code (a
// virtual-key code, a joystick button mask, or for the directions a joystick
// axis code), then the entries in use, the joysticks to poll and the switch
// of the configured mapping. 108 bytes, no version word. The game only reads
// it, taking a short file as far as it goes; the file tools take only a file
// of the right size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/data_file.h"

inline constexpr int KEY_CONFIG_ENTRIES = 12;  // left, right, up, down, buttons 1..8
inline constexpr int KEY_CONFIG_BYTES = 108;
inline constexpr int KEY_CONFIG_KEYBOARD = 8;  // device number of the keyboard
// Joysticks the readers can poll; device numbers 0..7 (8 is the keyboard).
inline constexpr int KEY_CONFIG_MAX_JOYSTICKS = 8;

// Axis codes of the direction entries.
inline constexpr uint16_t JOYAXIS_X_LOW = 256;    // X <= 10000
inline constexpr uint16_t JOYAXIS_X_HIGH = 512;   // X >= 55535
inline constexpr uint16_t JOYAXIS_Y_LOW = 1024;   // Y <= 10000
inline constexpr uint16_t JOYAXIS_Y_HIGH = 2048;  // Y >= 55535

class cKeyConfigFile : public cDataFileContent {
public:
    struct cEntry {
        int32_t nDevice = KEY_CONFIG_KEYBOARD;
        uint16_t wCode = 0;  // virtual-key code, button mask or axis code
        uint16_t wUnused = 0;
    };
    cEntry m_Entries[KEY_CONFIG_ENTRIES];
    int32_t m_nEntriesUsed = 12;
    int32_t m_nJoysticks = 1;
    int32_t m_bConfigured = 0;  // 0: the fixed mapping is used

    // The game's defaults: arrows, Z X C V A S D F, one joystick, mapping off.
    cKeyConfigFile();

    // Entries and joysticks the readers may touch: the stored counts bounded
    // by what the arrays hold.
    int UsedEntries() const;
    int JoysticksToPoll() const;

    bool HasVersionHeader() const override { return false; }
    // Exactly 108 bytes when a file is read (ParseKeyConfig pads and cuts).
    void Content(cRecordIO& io) override;
};

// The game's reading of the bytes of the file: a shorter file counts as far
// as it goes and the rest stays zero; bytes beyond 108 are ignored.
void ParseKeyConfig(std::string_view bytes, cKeyConfigFile& config);

// Reads `diskPath` (its first 108 bytes). False (and the defaults) when it
// cannot be read. Counts beyond what the arrays hold are noted in the report log.
bool LoadKeyConfigFile(const std::string& diskPath, cKeyConfigFile& config);
