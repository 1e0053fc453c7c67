// The music manager: named track slots, each played as an Ogg Vorbis file
// or as a standard MIDI file, on a set of channels (the game uses one).
// Calls may come from any game-side thread; a lock keeps them in turn. The
// Ogg and MIDI players are made through factories, so that the players
// themselves (and tests) can be swapped in.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/midi_music.h"
#include "audio/ogg_music.h"

namespace sound {
class AudioOutput;
}

// What the five music requests read from the project and the game flow.
// Start-up fills it in from the system data and the music database.
struct cMusicCatalog {
    // "strFile" of every music database entry, as stored (index = music number).
    std::vector<std::string> BgmFiles;
    // The system data's music numbers of the title, world-map, challenge and
    // options scenes, and their loop flags.
    std::vector<int> MenuMusic;
    std::vector<int> MenuLoop;
    // True while the scene manager moves between the world map and the
    // world-map menu (either way). Unset: a world-map request that follows
    // another world-map request counts as such a move.
    std::function<bool()> IsMapMenuMove;
};

struct cBgmTrack {
    std::string strOgg;
    std::string strMidi;
    int nKind = 0;  // 0 automatic (Ogg, then MIDI), 1 Ogg only, 2 MIDI only
};

class cBgmPlayer {
public:
    enum { KIND_AUTO = 0, KIND_OGG = 1, KIND_MIDI = 2 };
    enum { CH_NONE = 0, CH_OGG = 1, CH_MIDI = 2 };

    using OggFactory = std::function<std::unique_ptr<cOggMusic>()>;

    // Players are made on the given output's mixer (the device is opened by Init).
    explicit cBgmPlayer(std::shared_ptr<sound::AudioOutput> output);
    ~cBgmPlayer();
    cBgmPlayer(const cBgmPlayer&) = delete;
    cBgmPlayer& operator=(const cBgmPlayer&) = delete;

    // Replace how players are made. Without a MIDI factory a MIDI request is
    // logged and fails.
    void SetOggFactory(OggFactory factory);
    void SetMidiFactory(MidiMusicFactory factory);
    void SetCatalog(cMusicCatalog catalog);

    int Init(int channels, int slots);
    // 1 when the name has an extension.
    int SetTrack(int slot, const std::string& name);
    // 1 when something plays (or nothing had to be done).
    int Play(int channel, int slot, int loop, int force);
    void Stop();
    void Release();
    // The close path: the Ogg channel falls silent before the threads end.
    void StopOgg();

    // The five music requests (operation 0..4 with its argument).
    int MusicRequest(long operation, long argument);
    // The stage sets its loop flag before it asks for its music.
    void SetStageLoop(bool loop);
    // The stage music number of the last request 4, for the pause menu.
    int StageMusic() const;

    // Inspection (tests, pause menu).
    bool IsInitialised() const;
    int CurrentSlot() const;
    int ChannelState(int channel) const;
    cBgmTrack Track(int slot) const;

private:
    bool PlayOggLocked(int channel, const std::string& name, bool loop);
    bool PlayMidiLocked(int channel, const std::string& name, bool loop);
    void StopOggLocked();
    void StopMidiLocked();
    void DeleteMidiLocked();
    int SetTrackLocked(int slot, const std::string& name);
    int PlayLocked(int channel, int slot, int loop, int force);
    std::string MusicFileLocked(int number);

    mutable std::mutex m_Mutex;
    std::shared_ptr<sound::AudioOutput> m_pOutput;
    OggFactory m_OggFactory;
    MidiMusicFactory m_MidiFactory;
    cMusicCatalog m_Catalog;
    bool m_bMidiMissingLogged = false;

    bool m_bInit = false;
    // The Ogg channel set.
    struct {
        std::vector<std::unique_ptr<cOggMusic>> Players;
        int m_nPlaying = -1;
    } m_Vox;
    // The MIDI channel set: one player per channel, made per play.
    std::vector<std::unique_ptr<cMidiMusic>> m_Midi;
    std::vector<cBgmTrack> m_Tracks;
    int m_nSlot = -1;
    std::vector<int> m_ChannelState;

    bool m_bStageLoop = false;
    int m_nStageMusic = 0;
    long m_nLastOperation = -1;
};
