/*
 * Reads the binary key configuration, a fixed-size little-endian record of entries followed by
 * three counts, field by field into cKeyConfig. Loading falls back to the defaults of
 * cKeyConfigFile when the file cannot be opened or read. Stored counts larger than the arrays are
 * logged but kept as read.
 */
#include "platform/input/key_config.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/log.h"

namespace {

// Little-endian whatever the host's byte order: bytes 0C 00 00 00 give 12, and FF FF FF FF gives
// -1.
int32_t ReadI32(const unsigned char* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                 static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

uint16_t ReadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

// Stored counts below zero read as 0.
int cKeyConfig::UsedEntries() const { return std::clamp<int32_t>(nUsed, 0, KEYCONFIG_ENTRIES); }

int cKeyConfig::JoysticksToPoll() const { return std::clamp<int32_t>(nJoysticks, 0, KEYCONFIG_MAX_JOYSTICKS); }

void SetDefaultKeyConfig(cKeyConfig& config) {
    const cKeyConfigFile defaults;
    for (int k = 0; k < KEYCONFIG_ENTRIES; ++k) {
        config.aEntry[k].nDevice = defaults.m_Entries[k].nDevice;
        config.aEntry[k].wCode = defaults.m_Entries[k].wCode;
        config.aEntry[k].wUnused = defaults.m_Entries[k].wUnused;
    }
    config.nUsed = defaults.m_nEntriesUsed;
    config.nJoysticks = defaults.m_nJoysticks;
    config.bEnabled = defaults.m_bConfigured;
}

void ParseKeyConfig(const std::string& bytes, cKeyConfig& config) {
    // Zero-filled, so fields a short file does not reach stay 0. Each entry takes 8 bytes (device
    // 4, code 2, unused 2), and the counts follow at offsets 96, 100 and 104.
    unsigned char raw[KEYCONFIG_FILE_SIZE] = {};
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), sizeof raw), raw);
    for (int k = 0; k < KEYCONFIG_ENTRIES; ++k) {
        config.aEntry[k].nDevice = ReadI32(raw + 8 * k);
        config.aEntry[k].wCode = ReadU16(raw + 8 * k + 4);
        config.aEntry[k].wUnused = ReadU16(raw + 8 * k + 6);
    }
    config.nUsed = ReadI32(raw + 96);
    config.nJoysticks = ReadI32(raw + 100);
    config.bEnabled = ReadI32(raw + 104);
}

bool LoadKeyConfigFile(const std::string& diskPath, cKeyConfig& config) {
    std::FILE* f = std::fopen(diskPath.c_str(), "rb");
    if (!f) {
        SetDefaultKeyConfig(config);
        return false;
    }
    char buffer[KEYCONFIG_FILE_SIZE];
    // A short read is not an error; only a stream error falls back to the defaults.
    size_t got = std::fread(buffer, 1, sizeof buffer, f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        SetDefaultKeyConfig(config);
        return false;
    }
    std::string bytes(buffer, got);
    ParseKeyConfig(bytes, config);
    // The counts drive loops over the fixed entry and joystick arrays; the
    // readers bound them, and the log says when a file asked for more.
    if (config.nUsed != config.UsedEntries())
        ReportLog("KeyConfig.dat : entries %d -> %d", config.nUsed, config.UsedEntries());
    if (config.nJoysticks != config.JoysticksToPoll())
        ReportLog("KeyConfig.dat : joysticks %d -> %d", config.nJoysticks, config.JoysticksToPoll());
    return true;
}
