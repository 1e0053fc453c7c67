// The game's input: the list of player input records (one, player 1), the
// key configuration, joystick polling and the two readers that fill a
// record from the keyboard and the joysticks once per frame.
#pragma once

#include <memory>
#include <vector>

#include "data/user/key_config_file.h"
#include "input/input_devices.h"
#include "input/player_input.h"

// Sources of ReadFixed.
constexpr int INPUT_SOURCE_JOYSTICK = 1;
constexpr int INPUT_SOURCE_KEYBOARD = 2;

// Key repeat timing that start-up gives every record.
constexpr int INPUT_REPEAT_DELAY = 18;
constexpr int INPUT_REPEAT_INTERVAL = 6;

// Axis thresholds of the joystick readings (0..65535, centre 32767).
constexpr uint32_t JOY_AXIS_LOW = 10000;
constexpr uint32_t JOY_AXIS_HIGH = 55535;

// Polls joystick `index` unless it is missing and its countdown still runs
// (the countdown then goes down by one). A failed poll clears `present` and
// waits 2 x `retry` frames before the next one.
bool PollJoystick(const cInputDevices& devices, int index, int retry, int& present, int& countdown,
                  host::JoystickState& state);

class cInputSystem {
public:
    explicit cInputSystem(const cInputDevices& devices = HostInputDevices(), int players = 1);

    std::vector<cPlayerInput> m_aPlayer;  // [0] is player 1
    cKeyConfigFile m_KeyConfig;               // the defaults until LoadKeyConfig
    // Polling state of the joysticks the configured mapping names.
    struct cJoyPoll {
        int bPresent = 0;
        int nRetry = 0;
    };
    cJoyPoll m_aJoyPoll[KEY_CONFIG_MAX_JOYSTICKS];

    // The fixed mapping (arrows, Z X C V A S D F, joystick `joystick`).
    // 0 when the configured mapping is on (nothing read), else 1.
    int ReadFixed(cPlayerInput& player, int joystick, int sources, int retry);
    // The configured mapping for the first `count` records of `players`.
    // 0 when it is off (nothing read), else 1.
    int ReadConfigured(std::vector<cPlayerInput>& players, int count, int retry);

    // The frame cycle's read of player 1 of `players`: the configured mapping
    // when it is on, else the fixed one with joystick 0; retry 60 either way.
    void ReadFrame(std::vector<cPlayerInput>& players);
    void ReadFrame() { ReadFrame(m_aPlayer); }
    // Player 1's buttons as the devices gave them at the last ReadFrame,
    // whichever records it filled: what is physically held, even where the
    // stage keeps a button from the hero or a replay gives him its own.
    uint16_t LastReadButtons() const { return m_wLastReadButtons; }

    // Player 1's record through checked access.
    cPlayerInput& Player1();
    // A key by virtual-key code, from the devices the readers use (the
    // stage's pause and result keys).
    bool IsKeyDown(int vk) const { return m_pDevices->IsKeyDown(vk); }

    // Start-up: repeat timing (18, 6) and the joystick button map of every
    // record, and the key configuration.
    void SetRepeat(int delay, int interval);
    void InitButtonMaps();
    // Reads "user_data\KeyConfig.dat"; false (and the defaults) when it
    // cannot be read.
    bool LoadKeyConfig();

private:
    bool EntryActive(int entry, const bool (&polled)[KEY_CONFIG_MAX_JOYSTICKS],
                     const host::JoystickState (&pads)[KEY_CONFIG_MAX_JOYSTICKS], bool direction) const;

    const cInputDevices* m_pDevices;
    uint16_t m_wLastReadButtons = 0;
};

