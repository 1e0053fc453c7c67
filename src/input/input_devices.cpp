/*
 * Supplies the game's cInputDevices by forwarding each call to the installed host, which is looked
 * up anew every time, and reports keys up and joysticks absent when no host is installed.
 */
#include "input/input_devices.h"

namespace {

class cHostInputDevices final : public cInputDevices {
public:
    bool IsKeyDown(int vk) const override {
        host::Host* h = host::TryGet();
        return h && h->IsKeyDown(vk);
    }
    bool ReadJoystick(int index, host::JoystickState& state) const override {
        host::Host* h = host::TryGet();
        if (!h) {
            // Cleared so that no stale reading leaks out.
            state = host::JoystickState{};
            return false;
        }
        return h->ReadJoystick(index, state);
    }
};

}  // namespace

const cInputDevices& HostInputDevices() {
    // Stateless: it only forwards to whichever host is installed.
    static const cHostInputDevices devices;
    return devices;
}
