// What the music manager asks of a MIDI player. The manager makes one player
// per play request through the factory it was given, and deletes the players
// when another track starts, so no two MIDI players ever sound at once. The player renders through the mixer it is given (an audio source
// of its own, added and removed without waiting for the audio thread); the
// mixer is null when there is no audio device.
//
// Every call comes from a game-side thread with the manager's lock held: a
// player must not call back into the manager, and must not block on the
// audio thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sound {
class Mixer;
}

class cMidiMusic {
public:
    virtual ~cMidiMusic() = default;
    // Reads and converts a standard MIDI file named as the game stores it.
    // False when it could not be converted: such a player never plays.
    virtual bool Open(const std::string& fileName) = 0;
    // Starts, or resumes after Pause; remembers the loop flag.
    virtual void Play(bool loop) = 0;
    // Stops and rewinds to the start of the song.
    virtual void Stop() = 0;
    // Pauses when playing.
    virtual void Pause() = 0;
    // Changes the loop flag without touching playback.
    virtual void SetLoop(bool loop) = 0;
    // Closes the player (its synthesiser leaves the mixer); the manager
    // deletes the object right after.
    virtual void Release() = 0;
};

using MidiMusicFactory = std::function<std::unique_ptr<cMidiMusic>(sound::Mixer* mixer)>;
