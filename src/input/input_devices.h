// Where the readers get raw key and joystick states from: the host in the
// game, a small fake in tests.
#pragma once

#include "host/host.h"

class cInputDevices {
public:
    virtual ~cInputDevices() = default;
    // Keys by Windows virtual-key code.
    virtual bool IsKeyDown(int vk) const = 0;
    // False when joystick `index` does not answer (not connected).
    virtual bool ReadJoystick(int index, host::JoystickState& state) const = 0;
};

// The keyboard and controllers of the installed host.
const cInputDevices& HostInputDevices();
