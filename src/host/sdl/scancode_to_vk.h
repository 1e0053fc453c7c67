// SDL scancodes to the Windows virtual-key codes the game speaks.
#pragma once

#include <SDL.h>

namespace host {

int ScancodeToVk(SDL_Scancode code);

}  // namespace host
