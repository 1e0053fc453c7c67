/*
 * Fills player input records from the keyboard and joysticks once per frame. ReadFrame chooses a
 * reader by whether the loaded key configuration is on. ReadConfigured resolves each configured
 * entry against the keyboard or a polled joystick. ReadFixed combines one joystick with the arrow
 * keys and Z X C V A S D F. Both readers poll through PollJoystick, which backs off from a missing
 * joystick before trying it again. The fixed reader keeps joystick presence in each record, and
 * the configured reader keeps it in m_aJoyPoll.
 */
#include "input/input_system.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/checked_index.h"
#include "data/game_path.h"
#include "host/vk_codes.h"

namespace {

// Passed as `retry` by ReadFrame, so a failed poll waits 2 x 60 = 120 frames.
constexpr int kFrameRetry = 60;
constexpr char kKeyConfigPath[] = "user_data\\KeyConfig.dat";

// The eight buttons of the fixed mapping, buttons 1..8.
constexpr int kFixedButtonKeys[INPUT_BUTTONS] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};

// Button i+1 is set when the raw word shares any bit with map entry i. With InitButtonMap's map,
// word 0x5 (joystick bits 0 and 2) gives buttons 1 and 3. A zero map entry never sets its button.
uint16_t MapJoystickButtons(const cPlayerInput& player, uint32_t word) {
    uint16_t buttons = 0;
    for (int i = 0; i < INPUT_BUTTONS; ++i)
        if (word & player.m_awJoyMap[i]) buttons = static_cast<uint16_t>(buttons | (1u << i));
    return buttons;
}

// The thresholds are inclusive, so x = 10000 already counts as low; non-axis codes are never held.
bool AxisHeld(uint16_t code, const host::JoystickState& pad) {
    switch (code) {
        case JOYAXIS_X_LOW: return pad.x <= JOY_AXIS_LOW;
        case JOYAXIS_X_HIGH: return pad.x >= JOY_AXIS_HIGH;
        case JOYAXIS_Y_LOW: return pad.y <= JOY_AXIS_LOW;
        case JOYAXIS_Y_HIGH: return pad.y >= JOY_AXIS_HIGH;
        default: return false;
    }
}

bool IsAxisCode(uint16_t code) {
    return code == JOYAXIS_X_LOW || code == JOYAXIS_X_HIGH || code == JOYAXIS_Y_LOW || code == JOYAXIS_Y_HIGH;
}

}  // namespace

// Zeroes `state` first so a skipped or failed poll leaves a neutral pad. After a failure the
// countdown is 2 x retry, and each following call only counts down. With retry 60, the 121st call
// after the failure is the next real read.
bool PollJoystick(const cInputDevices& devices, int index, int retry, int& present, int& countdown,
                  host::JoystickState& state) {
    state = host::JoystickState{};
    if (!present && countdown > 0) {
        --countdown;
        return false;
    }
    if (devices.ReadJoystick(index, state)) {
        present = 1;
        return true;
    }
    state = host::JoystickState{};
    present = 0;
    countdown = 2 * retry;
    return false;
}

// At least one record is made even for players <= 0, so the [0] accesses always have a record. The
// devices are kept by pointer and must outlive this object.
cInputSystem::cInputSystem(const cInputDevices& devices, int players)
    : m_aPlayer(static_cast<size_t>(players > 0 ? players : 1)), m_pDevices(&devices) {
    m_KeyConfig = cKeyConfigFile{};
}

// The joystick wins each part separately: its direction is used unless it is neutral, and its
// buttons unless none are pressed. Otherwise the keyboard fills that part. Without the keyboard
// source, the pad result, or zeros, stands.
int cInputSystem::ReadFixed(cPlayerInput& player, int joystick, int sources, int retry) {
    if (m_KeyConfig.m_bConfigured) return 0;
    player.m_wDir = 0;
    player.m_wButton = 0;
    player.m_nKeypad = 5;

    bool padDirection = false, padButton = false;
    host::JoystickState pad;
    if ((sources & INPUT_SOURCE_JOYSTICK) &&
        PollJoystick(*m_pDevices, joystick, retry, player.m_bJoyPresent, player.m_nJoyRetry, pad)) {
        uint16_t dir = 0;
        if (pad.x <= JOY_AXIS_LOW)
            dir |= DIR_LEFT;
        else if (pad.x >= JOY_AXIS_HIGH)
            dir |= DIR_RIGHT;
        if (pad.y <= JOY_AXIS_LOW)
            dir |= DIR_UP;
        else if (pad.y >= JOY_AXIS_HIGH)
            dir |= DIR_DOWN;
        player.m_wDir = dir;
        player.m_nKeypad = KeypadDirection(dir);
        player.m_wButton = MapJoystickButtons(player, pad.buttons);
        // Keypad 5 is no direction, so a centred stick leaves the direction to the arrow keys.
        padDirection = player.m_nKeypad != 5;
        padButton = player.m_wButton != 0;
    }
    if (!(sources & INPUT_SOURCE_KEYBOARD)) return 1;

    if (!padDirection) {
        // Each key adds its bit and its keypad step, so opposite keys cancel
        // in the keypad value while both bits stay set.
        struct {
            int vk;
            uint16_t bit;
            int step;
        } const arrows[] = {{host::vk::Left, DIR_LEFT, -1},
                            {host::vk::Right, DIR_RIGHT, +1},
                            {host::vk::Up, DIR_UP, -3},
                            {host::vk::Down, DIR_DOWN, +3}};
        uint16_t dir = 0;
        int keypad = 5;
        // For example, Left and Up give keypad 5 - 1 - 3 = 1 with bits LEFT|UP, while Left and
        // Right give 5 with both bits set.
        for (const auto& a : arrows) {
            if (!m_pDevices->IsKeyDown(a.vk)) continue;
            dir = static_cast<uint16_t>(dir | a.bit);
            keypad += a.step;
        }
        player.m_wDir = dir;
        player.m_nKeypad = keypad;
    }
    if (!padButton) {
        uint16_t buttons = 0;
        for (int i = 0; i < INPUT_BUTTONS; ++i)
            if (m_pDevices->IsKeyDown(kFixedButtonKeys[i])) buttons = static_cast<uint16_t>(buttons | (1u << i));
        player.m_wButton = buttons;
    }
    return 1;
}

// Keyboard entries read the key live. Joystick entries read the pad captured by this frame's poll,
// so every entry sees one snapshot.
bool cInputSystem::EntryActive(int entry, const bool (&polled)[KEY_CONFIG_MAX_JOYSTICKS],
                               const host::JoystickState (&pads)[KEY_CONFIG_MAX_JOYSTICKS], bool direction) const {
    const cKeyConfigFile::cEntry& e = m_KeyConfig.m_Entries[entry];
    if (e.nDevice == KEY_CONFIG_KEYBOARD) return m_pDevices->IsKeyDown(e.wCode);
    // Device numbers other than the keyboard and the joysticks polled name nothing.
    if (e.nDevice < 0 || e.nDevice >= m_KeyConfig.JoysticksToPoll() || !polled[e.nDevice]) return false;
    const host::JoystickState& pad = pads[e.nDevice];
    // An axis code shares its number with a button bit (256 is also button 9);
    // on a direction entry it means the axis only.
    if (direction && IsAxisCode(e.wCode)) return AxisHeld(e.wCode, pad);
    // Any shared bit counts, so a code with several bits is active when any of those buttons is
    // held.
    return (pad.buttons & e.wCode) != 0;
}

// Joysticks are polled once before the loop. Because entries name no player, every record among
// the first `count` gets the same result.
int cInputSystem::ReadConfigured(std::vector<cPlayerInput>& players, int count, int retry) {
    if (!m_KeyConfig.m_bConfigured) return 0;
    bool polled[KEY_CONFIG_MAX_JOYSTICKS] = {};
    host::JoystickState pads[KEY_CONFIG_MAX_JOYSTICKS];
    const int joysticks = m_KeyConfig.JoysticksToPoll();
    for (int j = 0; j < joysticks; ++j)
        polled[j] = PollJoystick(*m_pDevices, j, retry, m_aJoyPoll[j].bPresent, m_aJoyPoll[j].nRetry, pads[j]);

    // Entries 0..3 are the directions and the rest are buttons. For example, 12 used entries give
    // 8 buttons and 6 give 2. With 4 or fewer, the loop below does not run.
    const int buttons = std::min(m_KeyConfig.UsedEntries() - 4, INPUT_BUTTONS);
    for (int p = 0; p < count; ++p) {
        cPlayerInput& player = At(players, p);
        uint16_t dir = 0;
        // Left is tested before right and up before down, so opposite entries held together yield
        // only left or up.
        if (EntryActive(0, polled, pads, true))
            dir |= DIR_LEFT;
        else if (EntryActive(1, polled, pads, true))
            dir |= DIR_RIGHT;
        if (EntryActive(2, polled, pads, true))
            dir |= DIR_UP;
        else if (EntryActive(3, polled, pads, true))
            dir |= DIR_DOWN;
        uint16_t word = 0;
        for (int j = 0; j < buttons; ++j)
            if (EntryActive(4 + j, polled, pads, false)) word = static_cast<uint16_t>(word | (1u << j));
        player.m_wDir = dir;
        player.m_wButton = word;
        player.m_nKeypad = KeypadDirection(dir);
    }
    return 1;
}

// Only record [0] is read.
void cInputSystem::ReadFrame(std::vector<cPlayerInput>& players) {
    if (m_KeyConfig.m_bConfigured)
        ReadConfigured(players, 1, kFrameRetry);
    else
        ReadFixed(At(players, 0), 0, INPUT_SOURCE_JOYSTICK | INPUT_SOURCE_KEYBOARD, kFrameRetry);
    // Taken straight after the read, so it keeps the device buttons even if the record is changed
    // later in the frame.
    m_wLastReadButtons = At(players, 0).m_wButton;
}

void cInputSystem::SetRepeat(int delay, int interval) {
    for (cPlayerInput& p : m_aPlayer) p.SetRepeat(delay, interval);
}

void cInputSystem::InitButtonMaps() {
    for (cPlayerInput& p : m_aPlayer) p.InitButtonMap();
}

bool cInputSystem::LoadKeyConfig() {
    std::string diskPath;
    // On failure the configuration goes back to a default-constructed one, as if no file had been
    // loaded.
    if (!ResolveGamePath(kKeyConfigPath, diskPath)) {
        m_KeyConfig = cKeyConfigFile{};
        return false;
    }
    return LoadKeyConfigFile(diskPath, m_KeyConfig);
}

cPlayerInput& cInputSystem::Player1() { return At(m_aPlayer, 0); }
