#include "data/user/key_config_file.h"

#include "core/log.h"
#include "data/record_io.h"
#include "platform/host/vk_codes.h"

namespace {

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
    static const uint16_t kDefaultCodes[KEY_CONFIG_ENTRIES] = {vk::Left, vk::Right, vk::Up, vk::Down, 'Z', 'X',
                                                               'C',      'V',       'A',    'S',      'D', 'F'};
    for (int k = 0; k < KEY_CONFIG_ENTRIES; ++k) m_Entries[k] = cEntry{8, kDefaultCodes[k], 0};
}

void cKeyConfigFile::Content(cRecordIO& io) {
    // The game reads a short file as far as it goes; the tools take only a
    // file of the right size, so that no other small file passes for one.
    if (io.LoadingFile()) {
        size_t size = static_cast<cRecordLoader&>(io).File().Remaining();
        if (size != KEY_CONFIG_BYTES) {
            io.Reject(FormatText("a key configuration holds %d bytes, this file %zu", KEY_CONFIG_BYTES, size));
            return;
        }
    }
    for (int k = 0; k < KEY_CONFIG_ENTRIES; ++k) {
        io.Value(kEntryNames[k][0], m_Entries[k].nDevice);
        io.Value(kEntryNames[k][1], m_Entries[k].wCode);
        io.Value(kEntryNames[k][2], m_Entries[k].wUnused);
    }
    io.Value("entriesUsed", m_nEntriesUsed);
    io.Value("joysticks", m_nJoysticks);
    io.Value("configured", m_bConfigured);
}
