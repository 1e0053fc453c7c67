// Start-up and shut-down of sound and music, in the order of the start-up
// sequence: the title music first (it may open the audio device), then the
// sound-effect table. Everything lands in the runtime context (pSound, pBgm).
#pragma once

#include <string>
#include <vector>

#include "audio/bgm_player.h"

struct cRuntime;

// Makes the shared audio output, the sound layer and the music manager
// (once) and installs the UM_SOUND / UM_MUSIC handlers. The MIDI factory may
// be empty: MIDI requests are then logged and fail.
void CreateAudio(cRuntime& rt, cMusicCatalog catalog, MidiMusicFactory midi);

// With music on: starts the music manager (one channel, five slots) and plays
// slot 0 ("bgm\Title.ogg", else "bgm\Title.mid"), looping.
void StartTitleMusic(cRuntime& rt, bool musicOn);

// Builds the table (system sounds + sound database file names), starts the
// layer with the old program's 22050 Hz / 8 bit / mono request, and loads every
// sound at the options' level 0..10. False only when the layer was not made.
bool StartSoundEffects(cRuntime& rt, const std::vector<std::string>& systemSounds,
                       const std::vector<std::string>& databaseSounds, int volumeLevel);

// The options scene's end: release the music players, and start them again
// when music is on.
void RestartMusicPlayers(cRuntime& rt, bool musicOn);

// UnInitGame: release the sound layer, then the music players; the device
// closes (and a headless --audio-out file is finished).
void ReleaseAudio(cRuntime& rt);
