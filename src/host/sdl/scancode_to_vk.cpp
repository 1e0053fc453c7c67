/*
 * Maps SDL scancodes to the game's virtual-key codes. Letter, digit, function-key and keypad-digit
 * runs are handled by their offset from the start of each run, the rest by single cases, and
 * anything else gives 0.
 */
#include "host/sdl/scancode_to_vk.h"

#include "host/vk_codes.h"

namespace host {

// Scancodes, not key symbols: the positions of the keys are what the game's
// defaults (Z X C V, the arrows) mean, whatever the keyboard layout.
int ScancodeToVk(SDL_Scancode code) {
    // Relies on both sides running A to Z in order; e.g. SDL_SCANCODE_C is two past A and gives
    // vk::KeyA + 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return vk::KeyA + (code - SDL_SCANCODE_A);
    // SDL orders the digit row 1 to 9 and then 0, while the vk digits run up from Key0, so 1 to 9
    // are offset from Key0 + 1 and 0 is matched on its own. E.g. SDL_SCANCODE_3 gives Key0 + 3.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return vk::Key0 + 1 + (code - SDL_SCANCODE_1);
    if (code == SDL_SCANCODE_0) return vk::Key0;
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return vk::F1 + (code - SDL_SCANCODE_F1);
    // The keypad follows the same split: 1 to 9 as a run, 0 in the switch below.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return vk::Numpad0 + 1 + (code - SDL_SCANCODE_KP_1);
    switch (code) {
        case SDL_SCANCODE_KP_0: return vk::Numpad0;
        case SDL_SCANCODE_KP_MULTIPLY: return vk::Multiply;
        case SDL_SCANCODE_KP_PLUS: return vk::Add;
        case SDL_SCANCODE_KP_MINUS: return vk::Subtract;
        case SDL_SCANCODE_KP_PERIOD: return vk::Decimal;
        case SDL_SCANCODE_KP_DIVIDE: return vk::Divide;
        // The keypad Enter and the main Enter give the same code, so the game cannot tell them
        // apart.
        case SDL_SCANCODE_KP_ENTER: return vk::Return;
        case SDL_SCANCODE_RETURN: return vk::Return;
        case SDL_SCANCODE_ESCAPE: return vk::Escape;
        case SDL_SCANCODE_BACKSPACE: return vk::Back;
        case SDL_SCANCODE_TAB: return vk::Tab;
        case SDL_SCANCODE_SPACE: return vk::Space;
        case SDL_SCANCODE_LEFT: return vk::Left;
        case SDL_SCANCODE_RIGHT: return vk::Right;
        case SDL_SCANCODE_UP: return vk::Up;
        case SDL_SCANCODE_DOWN: return vk::Down;
        case SDL_SCANCODE_INSERT: return vk::Insert;
        case SDL_SCANCODE_DELETE: return vk::Delete;
        case SDL_SCANCODE_HOME: return vk::Home;
        case SDL_SCANCODE_END: return vk::End;
        // Page Up and Page Down map to the Windows names Prior and Next.
        case SDL_SCANCODE_PAGEUP: return vk::Prior;
        case SDL_SCANCODE_PAGEDOWN: return vk::Next;
        case SDL_SCANCODE_PAUSE: return vk::Pause;
        case SDL_SCANCODE_CAPSLOCK: return vk::Capital;
        case SDL_SCANCODE_LSHIFT: return vk::LShift;
        case SDL_SCANCODE_RSHIFT: return vk::RShift;
        case SDL_SCANCODE_LCTRL: return vk::LControl;
        case SDL_SCANCODE_RCTRL: return vk::RControl;
        case SDL_SCANCODE_LALT: return vk::LMenu;
        case SDL_SCANCODE_RALT: return vk::RMenu;
        // Punctuation maps to the OEM codes by key position, matching the scancode approach of the
        // whole function.
        case SDL_SCANCODE_SEMICOLON: return vk::Oem1;
        case SDL_SCANCODE_EQUALS: return vk::OemPlus;
        case SDL_SCANCODE_COMMA: return vk::OemComma;
        case SDL_SCANCODE_MINUS: return vk::OemMinus;
        case SDL_SCANCODE_PERIOD: return vk::OemPeriod;
        case SDL_SCANCODE_SLASH: return vk::Oem2;
        case SDL_SCANCODE_GRAVE: return vk::Oem3;
        case SDL_SCANCODE_LEFTBRACKET: return vk::Oem4;
        case SDL_SCANCODE_BACKSLASH: return vk::Oem5;
        case SDL_SCANCODE_RIGHTBRACKET: return vk::Oem6;
        case SDL_SCANCODE_APOSTROPHE: return vk::Oem7;
        // 0 means no mapping; the SDL host neither records nor reports such keys.
        default: return 0;
    }
}

}  // namespace host
