// The two readers over a fake keyboard and fake joysticks: the fixed mapping,
// the configured mapping with its priorities and axis codes, and the retry
// of a joystick that does not answer.
#include <gtest/gtest.h>

#include <vector>

#include "host/vk_codes.h"
#include "input/input_system.h"
#include "input_fake_devices.h"

namespace {

namespace vk = host::vk;
constexpr int kBoth = INPUT_SOURCE_JOYSTICK | INPUT_SOURCE_KEYBOARD;

class InputReaders : public ::testing::Test {
protected:
    InputReaders() : input(devices) { input.InitButtonMaps(); }

    cPlayerInput& P1() { return input.m_aPlayer[0]; }
    void ReadFixed(int sources = kBoth) { ASSERT_EQ(input.ReadFixed(P1(), 0, sources, 60), 1); }

    // Entries 0..3 on joystick 0 with the axis codes, buttons as given.
    void ConfigureJoystickDirections() {
        cKeyConfigFile& c = input.m_KeyConfig;
        const uint16_t axes[4] = {JOYAXIS_X_LOW, JOYAXIS_X_HIGH, JOYAXIS_Y_LOW, JOYAXIS_Y_HIGH};
        for (int k = 0; k < 4; ++k) c.m_Entries[k] = cKeyConfigFile::cEntry{0, axes[k], 0};
        c.m_bConfigured = 1;
    }

    cFakeInputDevices devices;
    cInputSystem input;
};

TEST_F(InputReaders, FixedKeyboardArrowsAndLetterButtons) {
    struct Case {
        std::vector<int> keys;
        uint16_t dir;
        int keypad;
        uint16_t buttons;
    } const cases[] = {
        {{}, 0, 5, 0},
        {{vk::Left}, DIR_LEFT, 4, 0},
        {{vk::Up, vk::Right}, DIR_UP | DIR_RIGHT, 3, 0},
        {{vk::Down, vk::Left}, DIR_DOWN | DIR_LEFT, 7, 0},
        // Opposite keys: both bits, and they cancel in the keypad value.
        {{vk::Left, vk::Right}, DIR_LEFT | DIR_RIGHT, 5, 0},
        {{vk::Left, vk::Right, vk::Up}, DIR_LEFT | DIR_RIGHT | DIR_UP, 2, 0},
        {{'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'}, 0, 5, 0xFF},
        {{'Z', 'F'}, 0, 5, 0x81},
        {{'Q', vk::Space, vk::Return}, 0, 5, 0},
    };
    for (const Case& c : cases) {
        devices.keys = std::set<int>(c.keys.begin(), c.keys.end());
        ReadFixed();
        EXPECT_EQ(P1().m_wDir, c.dir) << "case " << (&c - cases);
        EXPECT_EQ(P1().m_nKeypad, c.keypad) << "case " << (&c - cases);
        EXPECT_EQ(P1().m_wButton, c.buttons) << "case " << (&c - cases);
    }
}

TEST_F(InputReaders, FixedJoystickTakesPrecedencePerKind) {
    host::JoystickState& pad = devices.Pad(0);
    devices.Press(vk::Right);
    devices.Press('X');

    // The stick pushed left: the arrow keys are not read; no pad button: the letters are.
    pad.x = 0;
    ReadFixed();
    EXPECT_EQ(P1().m_wDir, DIR_LEFT);
    EXPECT_EQ(P1().m_wButton, 2);

    // Stick centred, pad button 3 (bit 2): the arrows count, the letters do not.
    pad.x = 32767;
    pad.buttons = 1u << 2;
    ReadFixed();
    EXPECT_EQ(P1().m_wDir, DIR_RIGHT);
    EXPECT_EQ(P1().m_nKeypad, 6);
    EXPECT_EQ(P1().m_wButton, 4);

    // Thresholds: 10000 and below, 55535 and above.
    struct Case {
        uint32_t x, y;
        uint16_t dir;
    } const axes[] = {{10000, 32767, DIR_LEFT}, {10001, 32767, DIR_RIGHT},  // 10001: keyboard's right
                      {55535, 55535, DIR_RIGHT | DIR_DOWN}, {32767, 10000, DIR_UP}};
    pad.buttons = 0;
    for (const Case& c : axes) {
        pad.x = c.x;
        pad.y = c.y;
        ReadFixed();
        EXPECT_EQ(P1().m_wDir, c.dir) << c.x << "," << c.y;
    }
}

TEST_F(InputReaders, FixedJoystickButtonsGoThroughTheMap) {
    devices.Pad(0).buttons = (1u << 9) | 1u;
    P1().m_awJoyMap[4] = 1u << 9;  // button 5 answers to pad bit 9 too
    ReadFixed();
    EXPECT_EQ(P1().m_wButton, 1 | (1 << 4));
}

TEST_F(InputReaders, FixedSourcesSelectWhatIsRead) {
    devices.Press(vk::Left);
    devices.Press('Z');
    devices.Pad(0).y = 65535;
    ReadFixed(INPUT_SOURCE_JOYSTICK);
    EXPECT_EQ(P1().m_wDir, DIR_DOWN);
    EXPECT_EQ(P1().m_wButton, 0);
    ReadFixed(INPUT_SOURCE_KEYBOARD);
    EXPECT_EQ(P1().m_wDir, DIR_LEFT);
    EXPECT_EQ(P1().m_wButton, 1);
    ReadFixed(0);
    EXPECT_EQ(P1().m_wDir, 0);
    EXPECT_EQ(P1().m_nKeypad, 5);
}

TEST_F(InputReaders, EachReaderRefusesTheOtherMapping) {
    input.m_KeyConfig.m_bConfigured = 1;
    EXPECT_EQ(input.ReadFixed(P1(), 0, kBoth, 60), 0);
    input.m_KeyConfig.m_bConfigured = 0;
    EXPECT_EQ(input.ReadConfigured(input.m_aPlayer, 1, 60), 0);
}

TEST_F(InputReaders, MissingJoystickIsRetriedAfter120FramesWhileKeysWork) {
    devices.Press('Z');
    std::vector<int> pollFrames;
    for (int frame = 1; frame <= 300; ++frame) {
        int before = devices.polls[0];
        ReadFixed();
        if (devices.polls[0] != before) pollFrames.push_back(frame);
        ASSERT_EQ(P1().m_wButton, 1) << "frame " << frame;
    }
    // Polled, then left alone for 120 frames, then polled again.
    EXPECT_EQ(pollFrames, (std::vector<int>{1, 122, 243}));
    EXPECT_EQ(P1().m_bJoyPresent, 0);

    // Plugged in meanwhile: found at the next retry and then polled every frame.
    devices.Pad(0).buttons = 2;
    for (int frame = 301; frame <= 364; ++frame) ReadFixed();
    EXPECT_EQ(P1().m_bJoyPresent, 1);
    int before = devices.polls[0];
    ReadFixed();
    ReadFixed();
    EXPECT_EQ(devices.polls[0], before + 2);
    EXPECT_EQ(P1().m_wButton, 2);

    // Unplugged: the failed poll starts the wait again.
    devices.Unplug(0);
    ReadFixed();
    EXPECT_EQ(P1().m_bJoyPresent, 0);
    EXPECT_EQ(P1().m_nJoyRetry, 120);
}

TEST_F(InputReaders, ConfiguredDirectionPriorityLeftOverRightUpOverDown) {
    cKeyConfigFile& c = input.m_KeyConfig;
    c = cKeyConfigFile{};
    c.m_bConfigured = 1;
    struct Case {
        std::vector<int> keys;
        uint16_t dir;
        int keypad;
    } const cases[] = {
        {{vk::Left, vk::Right}, DIR_LEFT, 4},
        {{vk::Right}, DIR_RIGHT, 6},
        {{vk::Up, vk::Down}, DIR_UP, 2},
        {{vk::Down, vk::Right}, DIR_DOWN | DIR_RIGHT, 9},
        {{vk::Left, vk::Right, vk::Up, vk::Down}, DIR_LEFT | DIR_UP, 1},
    };
    for (const Case& k : cases) {
        devices.keys = std::set<int>(k.keys.begin(), k.keys.end());
        ASSERT_EQ(input.ReadConfigured(input.m_aPlayer, 1, 60), 1);
        EXPECT_EQ(P1().m_wDir, k.dir) << "case " << (&k - cases);
        EXPECT_EQ(P1().m_nKeypad, k.keypad) << "case " << (&k - cases);
    }
}

TEST_F(InputReaders, ConfiguredCodesAreUsedAsStored) {
    cKeyConfigFile& c = input.m_KeyConfig;
    c = cKeyConfigFile{};
    c.m_bConfigured = 1;
    c.m_Entries[4] = cKeyConfigFile::cEntry{KEY_CONFIG_KEYBOARD, vk::Space, 0};  // button 1 on Space
    c.m_Entries[5] = cKeyConfigFile::cEntry{KEY_CONFIG_KEYBOARD, vk::LShift, 0};
    devices.Press(vk::Space);
    devices.Press(vk::LShift);
    devices.Press('Z');  // no longer bound
    input.ReadConfigured(input.m_aPlayer, 1, 60);
    EXPECT_EQ(P1().m_wButton, 3);
}

TEST_F(InputReaders, ConfiguredJoystickAxisCodesAndButtonMasks) {
    ConfigureJoystickDirections();
    cKeyConfigFile& c = input.m_KeyConfig;
    c.m_Entries[4] = cKeyConfigFile::cEntry{0, 1u << 0, 0};
    c.m_Entries[5] = cKeyConfigFile::cEntry{0, (1u << 1) | (1u << 3), 0};  // any of two pad buttons
    c.m_Entries[6] = cKeyConfigFile::cEntry{KEY_CONFIG_KEYBOARD, 'C', 0};
    host::JoystickState& pad = devices.Pad(0);

    struct Case {
        uint32_t x, y, buttons;
        uint16_t dir, word;
    } const cases[] = {
        {32767, 32767, 0, 0, 0},
        {10000, 32767, 0, DIR_LEFT, 0},
        {55535, 0, 0, DIR_RIGHT | DIR_UP, 0},
        {55534, 65535, 0, DIR_DOWN, 0},
        {32767, 32767, 1u << 3, 0, 2},
        {32767, 32767, (1u << 0) | (1u << 1), 0, 3},
        // Pad bit 8 has the number of the left axis code; on a direction
        // entry the code means the axis alone.
        {32767, 32767, 1u << 8, 0, 0},
    };
    for (const Case& k : cases) {
        pad.x = k.x;
        pad.y = k.y;
        pad.buttons = k.buttons;
        input.ReadConfigured(input.m_aPlayer, 1, 60);
        EXPECT_EQ(P1().m_wDir, k.dir) << "case " << (&k - cases);
        EXPECT_EQ(P1().m_wButton, k.word) << "case " << (&k - cases);
    }
    // The keyboard entry answers beside the joystick ones.
    devices.Press('C');
    input.ReadConfigured(input.m_aPlayer, 1, 60);
    EXPECT_EQ(P1().m_wButton & 4, 4);
}

TEST_F(InputReaders, ConfiguredJoystickNotPolledOrMissingCountsAsAbsent) {
    ConfigureJoystickDirections();
    input.m_KeyConfig.m_Entries[4] = cKeyConfigFile::cEntry{1, 1, 0};  // joystick 1
    input.m_KeyConfig.m_nJoysticks = 1;                         // ... but only joystick 0 is polled
    devices.Pad(1).buttons = 1;
    input.ReadConfigured(input.m_aPlayer, 1, 60);
    EXPECT_EQ(P1().m_wButton, 0);
    EXPECT_EQ(devices.polls.count(1), 0u);

    // Joystick 0 missing: its entries are inactive and it waits 120 frames.
    input.ReadConfigured(input.m_aPlayer, 1, 60);
    EXPECT_EQ(P1().m_wDir, 0);
    EXPECT_EQ(input.m_aJoyPoll[0].nRetry, 119);
    input.m_KeyConfig.m_nJoysticks = 2;
    input.ReadConfigured(input.m_aPlayer, 1, 60);
    EXPECT_EQ(P1().m_wButton, 1);
}

TEST_F(InputReaders, ConfiguredCountsBeyondTheArraysAreBounded) {
    cKeyConfigFile& c = input.m_KeyConfig;
    c = cKeyConfigFile{};
    c.m_bConfigured = 1;
    for (int k : {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'}) devices.Press(k);

    struct Case {
        int32_t used, joysticks;
        uint16_t word;
    } const cases[] = {
        {12, 1, 0xFF}, {6, 1, 0x03}, {4, 1, 0}, {-5, 1, 0}, {1000000, 1000000, 0xFF}, {INT32_MIN, INT32_MAX, 0},
    };
    for (const Case& k : cases) {
        c.m_nEntriesUsed = k.used;
        c.m_nJoysticks = k.joysticks;
        devices.polls.clear();
        input.ReadConfigured(input.m_aPlayer, 1, 60);
        EXPECT_EQ(P1().m_wButton, k.word) << "used " << k.used;
        for (const auto& [index, count] : devices.polls) EXPECT_LT(index, KEY_CONFIG_MAX_JOYSTICKS);
    }
    // A device number that names no joystick makes its entry inactive.
    c.m_nEntriesUsed = 12;
    c.m_Entries[4] = cKeyConfigFile::cEntry{9999, 1, 0};
    c.m_Entries[5] = cKeyConfigFile::cEntry{-1, 1, 0};
    devices.Pad(0).buttons = 1;
    input.ReadConfigured(input.m_aPlayer, 1, 60);
    EXPECT_EQ(P1().m_wButton & 3, 0);
}

TEST_F(InputReaders, FrameReadChoosesTheMappingAndFillsPlayerOne) {
    devices.Press(vk::Right);
    devices.Press('X');
    input.ReadFrame();
    EXPECT_EQ(P1().m_wDir, DIR_RIGHT);
    EXPECT_EQ(P1().m_wButton, 2);

    input.m_KeyConfig.m_Entries[1] = cKeyConfigFile::cEntry{KEY_CONFIG_KEYBOARD, 'L', 0};
    input.m_KeyConfig.m_bConfigured = 1;
    input.ReadFrame();
    EXPECT_EQ(P1().m_wDir, 0);  // right arrow no longer bound
    devices.Press('L');
    input.ReadFrame();
    EXPECT_EQ(P1().m_wDir, DIR_RIGHT);

    // The wait loop reads into its own copy of the records.
    std::vector<cPlayerInput> copy = input.m_aPlayer;
    copy[0].Reset();
    devices.Release('L');
    input.ReadFrame(copy);
    EXPECT_EQ(copy[0].m_wDir, 0);
    EXPECT_EQ(P1().m_wDir, DIR_RIGHT);
}

TEST(InputSystemStart, RepeatAndButtonMapReachEveryRecord) {
    cFakeInputDevices devices;
    cInputSystem input(devices, 2);
    input.SetRepeat(INPUT_REPEAT_DELAY, INPUT_REPEAT_INTERVAL);
    input.InitButtonMaps();
    for (const cPlayerInput& p : input.m_aPlayer) {
        EXPECT_EQ(p.m_nRepeatDelay, 18);
        EXPECT_EQ(p.m_nRepeatInterval, 6);
        for (int i = 0; i < INPUT_BUTTONS; ++i) EXPECT_EQ(p.m_awJoyMap[i], 1u << i);
    }
}

}  // namespace
