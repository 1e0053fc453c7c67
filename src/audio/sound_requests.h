// How the game side reaches sound effects and music. The original sent
// custom window messages to the UI thread and waited; here a sound or music
// call from the game thread goes straight to the layer (which never waits for
// the audio thread), so it does not stall behind a main thread that is busy
// presenting a frame. The UM_SOUND / UM_MUSIC requests stay available and do
// the same work on the main thread.
#pragma once

// What UM_SOUND does: plays sound `index` once. An index outside the sound
// table takes the checked-index convention and plays index 0.
void RequestSound(long index);

// What UM_MUSIC does: music operation 0..4 (title, world map, challenge,
// options, stage music `argument`; 0 stops). Refused quietly with 0 while the
// music manager is not running (music switched off).
int RequestMusic(long operation, long argument);

// Menus: plays sound `index` when `axes` bit 0 is set and left or right is
// reported this frame, or bit 1 and up or down. `directions` is the input
// record's direction word (bit 0 left, 1 right, 2 up, 3 down).
void PlayCursorSound(unsigned directions, int axes, int index);
// The same for a player input record (its direction word m_wDir).
template <class PlayerInput>
void PlayCursorSound(const PlayerInput& input, int axes, int index) {
    PlayCursorSound(static_cast<unsigned>(input.m_wDir), axes, index);
}

// Installs the UM_SOUND and UM_MUSIC request handlers. They reach the sound
// layer and the music manager through the runtime, so they outlive neither.
void InstallSoundRequestHandlers();
