// Sound effects and music: the sound-effect layer (cSoundSystem), the music
// manager (cBgmPlayer) with its Ogg and MIDI players, and the mixer under both.
#pragma once

#include "audio/bgm_player.h"
#include "audio/sound_system.h"
#include "audio/volume.h"
