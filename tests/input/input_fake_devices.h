// A keyboard and joysticks whose states a test sets, counting the polls.
#pragma once

#include <map>
#include <set>

#include "input/input_devices.h"

// Tests set keys and pads directly or through the helpers below; only ReadJoystick records
// anything.
class cFakeInputDevices final : public cInputDevices {
public:
    bool IsKeyDown(int vk) const override { return keys.count(vk) != 0; }
    bool ReadJoystick(int index, host::JoystickState& state) const override {
        // Counts every call, including those for an index with no pad, so a test can see which
        // joysticks a reader polled.
        ++polls[index];
        auto it = pads.find(index);
        if (it == pads.end()) return false;
        state = it->second;
        // Reported as connected whatever the stored state holds.
        state.connected = true;
        return true;
    }

    void Press(int vk) { keys.insert(vk); }
    void Release(int vk) { keys.erase(vk); }
    // Creates a default pad on first use, which plugs that joystick in.
    host::JoystickState& Pad(int index) { return pads[index]; }
    void Unplug(int index) { pads.erase(index); }

    std::set<int> keys;
    std::map<int, host::JoystickState> pads;
    // Mutable because ReadJoystick is const.
    mutable std::map<int, int> polls;
};
