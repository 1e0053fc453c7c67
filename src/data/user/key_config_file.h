// "user_data\KeyConfig.dat" as a file: 108 bytes, no version word. The game
// only reads it, through the input layer's lenient reader that takes a short
// file as far as it goes; this form serves the file tools, and its defaults
// are the game's.
#pragma once

#include <cstdint>

#include "data/data_file.h"

inline constexpr int KEY_CONFIG_ENTRIES = 12;  // left, right, up, down, buttons 1..8
inline constexpr int KEY_CONFIG_BYTES = 108;

class cKeyConfigFile : public cDataFileContent {
public:
    struct cEntry {
        int32_t nDevice = 8;  // 8 keyboard, 0.. joystick number
        uint16_t wCode = 0;   // virtual-key code, button mask or axis code
        uint16_t wUnused = 0;
    };
    cEntry m_Entries[KEY_CONFIG_ENTRIES];
    int32_t m_nEntriesUsed = 12;
    int32_t m_nJoysticks = 1;
    int32_t m_bConfigured = 0;

    // The game's defaults: arrows, Z X C V A S D F, one joystick, mapping off.
    cKeyConfigFile();

    bool HasVersionHeader() const override { return false; }
    // Exactly 108 bytes (the input layer's own reader is the one that takes
    // a short file as far as it goes).
    void Content(cRecordIO& io) override;
};
