// The runtime's sound and music: start-up and shut-down of the sound layer
// and the music manager in the order of the start-up sequence (the title
// music first, it may open the audio device; then the sound-effect table),
// and how the game side asks for a sound or a music operation.
//
// A sound or music call from the game thread goes straight to the layer
// (which never waits for the audio thread), so it does not stall behind a
// main thread that is busy presenting a frame. The UM_SOUND / UM_MUSIC
// requests stay available and do the same work on the main thread.
#pragma once

#include <string>
#include <vector>

#include "audio/bgm_player.h"

struct cRuntime;
class cPlayerInput;

// Makes the shared audio output, the sound layer and the music manager
// (once) and installs the UM_SOUND / UM_MUSIC handlers. The MIDI factory may
// be empty: MIDI requests are then logged and fail.
void CreateAudio(cRuntime& rt, cMusicCatalog catalog, MidiMusicFactory midi);

// With music on: starts the music manager (one channel, five slots) and plays
// slot 0 ("bgm\Title.ogg", else "bgm\Title.mid"), looping.
void StartTitleMusic(cRuntime& rt, bool musicOn);

// Builds the table (system sounds + sound database file names), starts the
// layer at 22050 Hz / 8 bit / mono, and loads every sound at the options'
// level 0..10. False only when the layer was not made.
bool StartSoundEffects(cRuntime& rt, const std::vector<std::string>& systemSounds,
                       const std::vector<std::string>& databaseSounds, int volumeLevel);

// The options scene's end: release the music players, and start them again
// when music is on.
void RestartMusicPlayers(cRuntime& rt, bool musicOn);

// UnInitGame: release the sound layer, then the music players; the device
// closes (and a headless --audio-out file is finished).
void ReleaseAudio(cRuntime& rt);

// What UM_SOUND does: plays sound `index` once. An index outside the sound
// table takes the checked-index convention and plays index 0. Nothing
// without a sound layer.
void RequestSound(cRuntime& rt, long index);

// What UM_MUSIC does: music operation 0..4 (title, world map, challenge,
// options, stage music `argument`; 0 stops). Refused quietly with 0 while the
// music manager is not running (music switched off).
int RequestMusic(cRuntime& rt, long operation, long argument);

// Installs the UM_SOUND and UM_MUSIC handlers over the sound layer and the
// music manager of `rt` (CreateAudio does it).
void InstallSoundRequestHandlers(cRuntime& rt);

// Menus: plays sound `index` when `axes` bit 0 is set and left or right is
// reported this frame in the input record's direction word, or bit 1 and up
// or down.
void PlayCursorSound(cRuntime& rt, const cPlayerInput& input, int axes, int index);
