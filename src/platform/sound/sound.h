// Sound effects and music: the sound-effect layer (cSoundSystem), the music
// manager (cBgmPlayer) with its Ogg and MIDI players, and the mixer under both.
#pragma once

#include "platform/sound/bgm_player.h"
#include "platform/sound/sound_requests.h"
#include "platform/sound/sound_startup.h"
#include "platform/sound/sound_system.h"
#include "platform/sound/volume.h"
