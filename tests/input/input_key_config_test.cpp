// "user_data\KeyConfig.dat": whole, short, long, absurd and missing files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/log.h"
#include "core/paths.h"
#include "data/user/key_config_file.h"
#include "host/little_endian.h"
#include "input/input_system.h"
#include "input_fake_devices.h"

namespace {

namespace fs = std::filesystem;

// Writes v little-endian at offset at; the buffer must already hold four bytes there, as the
// fixed-size string from ToolFile does.
void PutI32(std::string& b, size_t at, int32_t v) {
    PutLe32(reinterpret_cast<uint8_t*>(&b[at]), static_cast<uint32_t>(v));
}
void PutU16(std::string& b, size_t at, uint16_t v) { PutLe16(reinterpret_cast<uint8_t*>(&b[at]), v); }

// A file as the configuration tool writes it: joystick 0 axes for the
// directions, keys for the buttons, switched on.
std::string ToolFile() {
    // Layout used here: twelve 8-byte entries (int32 device at 8k, uint16 code at 8k+4), then
    // three int32 fields: the entry count at 96, the joystick count at 100 and the switch at 104.
    std::string b(KEY_CONFIG_BYTES, '\0');
    const uint16_t axes[4] = {256, 512, 1024, 2048};
    for (int k = 0; k < 4; ++k) {
        PutI32(b, 8 * k, 0);
        PutU16(b, 8 * k + 4, axes[k]);
    }
    for (int k = 4; k < 12; ++k) {
        // Device 8 is the keyboard device number, as in the defaults, and the codes '1' to '8'
        // land on button bits 0 to 7.
        PutI32(b, 8 * k, 8);
        PutU16(b, 8 * k + 4, static_cast<uint16_t>('1' + (k - 4)));
    }
    PutI32(b, 96, 12);
    PutI32(b, 100, 1);
    PutI32(b, 104, 1);
    return b;
}

class KeyConfigFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array; afterwards
        // it names the new directory.
        char pattern[] = "/tmp/qv_keyconfig_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        SetUserDataDir(dir);
        // The report log goes into the same directory, so Report can read what loading wrote
        // there.
        ASSERT_TRUE(ReportLogOpen(dir + "/Report_Game.txt"));
    }
    void TearDown() override {
        SetUserDataDir("");
        fs::remove_all(dir);
    }
    void Write(const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // LoadKeyConfig runs.
        std::ofstream(dir + "/KeyConfig.dat", std::ios::binary) << bytes;
    }
    std::string Report() {
        std::ifstream in(dir + "/Report_Game.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir;
    cFakeInputDevices devices;
};

TEST_F(KeyConfigFiles, MissingFileGivesTheDefaults) {
    cInputSystem input(devices);
    // Set beforehand to show that a failed load switches the configured mapping off again.
    input.m_KeyConfig.m_bConfigured = 1;
    EXPECT_FALSE(input.LoadKeyConfig());
    const cKeyConfigFile& c = input.m_KeyConfig;
    const int codes[12] = {37, 39, 38, 40, 90, 88, 67, 86, 65, 83, 68, 70};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(c.m_Entries[k].nDevice, 8) << k;
        EXPECT_EQ(c.m_Entries[k].wCode, codes[k]) << k;
    }
    EXPECT_EQ(c.m_nEntriesUsed, 12);
    EXPECT_EQ(c.m_nJoysticks, 1);
    EXPECT_EQ(c.m_bConfigured, 0);
}

TEST_F(KeyConfigFiles, WholeFileIsReadAndDrivesTheConfiguredReader) {
    Write(ToolFile());
    cInputSystem input(devices);
    ASSERT_TRUE(input.LoadKeyConfig());
    const cKeyConfigFile& c = input.m_KeyConfig;
    EXPECT_EQ(c.m_Entries[0].nDevice, 0);
    EXPECT_EQ(c.m_Entries[3].wCode, 2048);
    EXPECT_EQ(c.m_Entries[11].wCode, '8');
    EXPECT_EQ(c.m_bConfigured, 1);

    // Entry 0 binds joystick 0's left axis code, so x at 0 gives DIR_LEFT; '3' is entry 6, button
    // bit 2, value 4.
    devices.Pad(0).x = 0;
    devices.Press('3');
    input.ReadFrame();
    EXPECT_EQ(input.m_aPlayer[0].m_wDir, DIR_LEFT);
    EXPECT_EQ(input.m_aPlayer[0].m_wButton, 4);
    EXPECT_EQ(Report().find("KeyConfig.dat"), std::string::npos);  // nothing to say about it
}

TEST_F(KeyConfigFiles, ShortFileIsReadAsFarAsItGoesAndStaysOff) {
    std::string b = ToolFile();
    // Length 50 ends inside entry 6, which starts at 48; 100 holds the entry count but not the
    // joystick count; 104 lacks only the switch.
    for (size_t length : {size_t{0}, size_t{50}, size_t{100}, size_t{104}}) {
        Write(b.substr(0, length));
        cInputSystem input(devices);
        EXPECT_TRUE(input.LoadKeyConfig()) << length;
        const cKeyConfigFile& c = input.m_KeyConfig;
        EXPECT_EQ(c.m_bConfigured, 0) << length;
        if (length >= 50) {
            EXPECT_EQ(c.m_Entries[4].wCode, '1');
        }
        if (length == 50) {
            EXPECT_EQ(c.m_Entries[6].wCode, 0);  // offset 52: beyond the file
            // The count at 96 also lies past the file, so it reads as zero rather than the default
            // 12.
            EXPECT_EQ(c.m_nEntriesUsed, 0);
        }
        if (length >= 104) {
            EXPECT_EQ(c.m_nJoysticks, 1);
        }
        // Off: the fixed mapping reads, whatever the entries hold.
        devices.keys = {'Z'};
        // 'Z' is button 1 of the fixed mapping, so a result of 1 shows that the fixed mapping was
        // read and the file's entries were not used.
        input.ReadFrame();
        EXPECT_EQ(input.m_aPlayer[0].m_wButton, 1) << length;
    }
}

TEST_F(KeyConfigFiles, LongerFileIsReadUpTo108Bytes) {
    // The counts and the switch still read as in the tool file, so the 0xFF bytes past offset 108
    // play no part.
    Write(ToolFile() + std::string(1000, '\xFF'));
    cInputSystem input(devices);
    ASSERT_TRUE(input.LoadKeyConfig());
    EXPECT_EQ(input.m_KeyConfig.m_bConfigured, 1);
    EXPECT_EQ(input.m_KeyConfig.m_nEntriesUsed, 12);
}

TEST_F(KeyConfigFiles, AbsurdCountsAreBoundedAndNoted) {
    std::string b = ToolFile();
    // Both counts are out of range: the entry count is clamped to 12 and the joystick count to 0,
    // and each change gets a report line.
    PutI32(b, 96, 0x7FFFFFFF);
    PutI32(b, 100, -3);
    Write(b);
    cInputSystem input(devices);
    ASSERT_TRUE(input.LoadKeyConfig());
    EXPECT_EQ(input.m_KeyConfig.UsedEntries(), 12);
    EXPECT_EQ(input.m_KeyConfig.JoysticksToPoll(), 0);
    std::string report = Report();
    EXPECT_NE(report.find("KeyConfig.dat : entries 2147483647 -> 12"), std::string::npos) << report;
    EXPECT_NE(report.find("KeyConfig.dat : joysticks -3 -> 0"), std::string::npos) << report;

    // No joystick polled: the axis entries are inactive, the keys still work.
    devices.Pad(0).x = 0;
    // '8' is entry 11, button bit 7.
    devices.Press('8');
    input.ReadFrame();
    // Stays empty because ReadJoystick was never called for any index.
    EXPECT_TRUE(devices.polls.empty());
    EXPECT_EQ(input.m_aPlayer[0].m_wDir, 0);
    EXPECT_EQ(input.m_aPlayer[0].m_wButton, 0x80);
}

TEST_F(KeyConfigFiles, UnreadableFileGivesTheDefaults) {
    // A directory at the file's path makes the load fail, which gives the same defaults as a
    // missing file.
    fs::create_directory(dir + "/KeyConfig.dat");  // exists, cannot be read as a file
    cInputSystem input(devices);
    EXPECT_FALSE(input.LoadKeyConfig());
    EXPECT_EQ(input.m_KeyConfig.m_nEntriesUsed, 12);
    EXPECT_EQ(input.m_KeyConfig.m_Entries[4].wCode, 'Z');
}

}  // namespace
