/*
 * Reads and writes the twelve-entry key configuration as one fixed 108-byte block: each entry is a
 * device word and two 16-bit words, followed by the entries-used count, the joystick count and the
 * configured switch. Disk reads go through LoadKeyConfigFile, which hands the bytes to
 * ParseKeyConfig. ParseKeyConfig pads or cuts them to exactly 108, so the size check in Content
 * holds. The stored counts are then bounded by UsedEntries and JoysticksToPoll before any reader
 * loops over the arrays.
 */
#include "data/user/key_config_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/log.h"
#include "data/record_io.h"
#include "host/vk_codes.h"

namespace {

// Field names of each entry in file order (device, code, unused), with one row per entry in the
// order left, right, up, down, buttons 1..8.
const char* const kEntryNames[KEY_CONFIG_ENTRIES][3] = {
    {"left.device", "left.code", "left.unused"},
    {"right.device", "right.code", "right.unused"},
    {"up.device", "up.code", "up.unused"},
    {"down.device", "down.code", "down.unused"},
    {"button1.device", "button1.code", "button1.unused"},
    {"button2.device", "button2.code", "button2.unused"},
    {"button3.device", "button3.code", "button3.unused"},
    {"button4.device", "button4.code", "button4.unused"},
    {"button5.device", "button5.code", "button5.unused"},
    {"button6.device", "button6.code", "button6.unused"},
    {"button7.device", "button7.code", "button7.unused"},
    {"button8.device", "button8.code", "button8.unused"},
};

}  // namespace

cKeyConfigFile::cKeyConfigFile() {
    namespace vk = host::vk;
    // Letter keys have their capital's character code as virtual-key code.
    static constexpr uint16_t kDefaultCodes[KEY_CONFIG_ENTRIES] = {vk::Left, vk::Right, vk::Up, vk::Down, 'Z', 'X',
                                                               'C',      'V',       'A',    'S',      'D', 'F'};
    // Every entry starts on the keyboard with its default code, and its unused word is 0.
    for (int k = 0; k < KEY_CONFIG_ENTRIES; ++k) m_Entries[k] = cEntry{KEY_CONFIG_KEYBOARD, kDefaultCodes[k], 0};
}

// A stored count of 40 reads as 12, and a count of -3 reads as 0.
int cKeyConfigFile::UsedEntries() const { return std::clamp<int32_t>(m_nEntriesUsed, 0, KEY_CONFIG_ENTRIES); }

int cKeyConfigFile::JoysticksToPoll() const {
    return std::clamp<int32_t>(m_nJoysticks, 0, KEY_CONFIG_MAX_JOYSTICKS);
}

void cKeyConfigFile::Content(cRecordIO& io) {
    // The tools take only a file of the right size, so that no other small
    // file passes for one (the game pads a short file first).
    if (io.LoadingFile()) {
        size_t size = static_cast<cRecordLoader&>(io).File().Remaining();
        if (size != KEY_CONFIG_BYTES) {
            io.Reject(FormatText("a key configuration holds %d bytes, this file %zu", KEY_CONFIG_BYTES, size));
            return;
        }
    }
    // Each entry takes 4 + 2 + 2 bytes, so twelve entries fill 96 bytes, and the three counts
    // bring the total to 108.
    for (int k = 0; k < KEY_CONFIG_ENTRIES; ++k) {
        io.Value(kEntryNames[k][0], m_Entries[k].nDevice);
        io.Value(kEntryNames[k][1], m_Entries[k].wCode);
        io.Value(kEntryNames[k][2], m_Entries[k].wUnused);
    }
    io.Value("entriesUsed", m_nEntriesUsed);
    io.Value("joysticks", m_nJoysticks);
    io.Value("configured", m_bConfigured);
}

void ParseKeyConfig(std::string_view bytes, cKeyConfigFile& config) {
    std::vector<uint8_t> raw(KEY_CONFIG_BYTES, 0);
    // A 40-byte file fills the first five entries only. Entries 5..11 and all three counts stay
    // zero, so UsedEntries reads 0.
    std::copy_n(bytes.begin(), std::min(bytes.size(), raw.size()), raw.begin());
    cDataReader file;
    file.OpenMemory(std::move(raw), "KeyConfig.dat", false);
    LoadDataContent(file, config);
}

bool LoadKeyConfigFile(const std::string& diskPath, cKeyConfigFile& config) {
    std::FILE* f = std::fopen(diskPath.c_str(), "rb");
    if (!f) {
        config = cKeyConfigFile{};
        return false;
    }
    char buffer[KEY_CONFIG_BYTES];
    size_t got = std::fread(buffer, 1, sizeof buffer, f);
    // A short read is not an error: fewer than 108 bytes go on to ParseKeyConfig as they are.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        config = cKeyConfigFile{};
        return false;
    }
    ParseKeyConfig(std::string_view(buffer, got), config);
    // The counts drive loops over the fixed entry and joystick arrays; the
    // readers bound them, and the log says when a file asked for more.
    if (config.m_nEntriesUsed != config.UsedEntries())
        ReportLog("KeyConfig.dat : entries %d -> %d", config.m_nEntriesUsed, config.UsedEntries());
    if (config.m_nJoysticks != config.JoysticksToPoll())
        ReportLog("KeyConfig.dat : joysticks %d -> %d", config.m_nJoysticks, config.JoysticksToPoll());
    return true;
}
