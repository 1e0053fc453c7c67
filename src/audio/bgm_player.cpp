/*
 * Keeps a table of track slots, each naming an Ogg file, a MIDI file and a kind, and plays a slot
 * on a channel by trying Ogg first and then MIDI, as the kind allows. Init opens the shared audio
 * output, makes one Ogg player per channel through the factory and sizes the MIDI, channel-state
 * and slot tables; Release empties them all again. Each public call takes m_Mutex and hands over
 * to a ...Locked helper; those helpers expect the lock to be held already and call one another.
 * MusicRequest maps the game's five music operations onto slots 0 to 4, taking file names from the
 * catalog.
 */
#include "audio/bgm_player.h"

#include <algorithm>

#include "audio/audio_output.h"
#include "core/checked_index.h"
#include "core/error_box.h"
#include "core/log.h"

namespace {

// The text after the last ".", and whether there was one.
bool Extension(const std::string& name, std::string& ext) {
    // Uses the last dot anywhere in the name, so "bgm\\Title.ogg" gives "ogg" and "a.b.mid" gives
    // "mid".
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    ext = name.substr(dot + 1);
    return true;
}

}  // namespace

cBgmPlayer::cBgmPlayer(std::shared_ptr<sound::AudioOutput> output) : m_pOutput(std::move(output)) {
    // The mixer is read each time a player is made, not when the factory is built, so players made
    // after Init's Start get the running mixer.
    m_OggFactory = [out = m_pOutput]() -> std::unique_ptr<cOggMusic> {
        return std::make_unique<sound::OggPlayer>(out ? out->GetMixer() : nullptr);
    };
}

cBgmPlayer::~cBgmPlayer() { Release(); }

void cBgmPlayer::SetOggFactory(OggFactory factory) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_OggFactory = std::move(factory);
}

void cBgmPlayer::SetMidiFactory(MidiMusicFactory factory) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_MidiFactory = std::move(factory);
}

void cBgmPlayer::SetCatalog(cMusicCatalog catalog) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Catalog = std::move(catalog);
}

int cBgmPlayer::Init(int channels, int slots) {
    // Start runs before the factory is called, so the new players see the device's mixer. Its
    // result is ignored: with no device the players get a null mixer.
    if (m_pOutput) m_pOutput->Start();
    bool oggOk = true;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Each MIDI player is Released before the tables below are cleared and resized.
        DeleteMidiLocked();
        m_Vox.Players.clear();
        m_bInit = true;
        channels = std::max(0, channels);
        // Stops at the first player the factory fails to make.
        for (int c = 0; c < channels && oggOk; ++c) {
            std::unique_ptr<cOggMusic> p = m_OggFactory ? m_OggFactory() : nullptr;
            if (!p) oggOk = false;
            else m_Vox.Players.push_back(std::move(p));
        }
        // A failed Ogg start leaves no Ogg channel, but MIDI and the track
        // slots are set up all the same, so that MIDI music still plays.
        if (!oggOk) m_Vox.Players.clear();
        m_Vox.m_nPlaying = -1;
        m_Midi.clear();
        m_Midi.resize(static_cast<size_t>(channels));
        m_ChannelState.assign(static_cast<size_t>(channels), CH_NONE);
        m_Tracks.assign(static_cast<size_t>(std::max(0, slots)), cBgmTrack{});
        // Slot 0 starts out as the title track, of kind AUTO.
        if (!m_Tracks.empty()) m_Tracks[0] = cBgmTrack{"bgm\\Title.ogg", "bgm\\Title.mid", KIND_AUTO};
        m_nSlot = -1;
    }
    if (!oggOk) {
        // Shown outside the lock: the box is the main thread's, which may itself want the lock.
        ErrorBox("oggの初期化に失敗！");
        TraceLog("m_Vox.Init失敗！");
        // m_bInit stays true and the tables are ready, so MIDI tracks can still be played after
        // this 0.
        return 0;
    }
    return 1;
}

int cBgmPlayer::SetTrack(int slot, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return SetTrackLocked(slot, name);
}

int cBgmPlayer::SetTrackLocked(int slot, const std::string& name) {
    // No slot table (never started, released, or music switched off).
    if (m_Tracks.empty()) return 0;
    cBgmTrack& t = At(m_Tracks, slot);
    std::string ext;
    // A name with no dot, such as the empty string an empty catalog gives, empties the slot, so a
    // later Play of it fails.
    if (!Extension(name, ext)) {
        t.strOgg.clear();
        t.strMidi.clear();
        t.nKind = KIND_AUTO;
        return 0;
    }
    if (ext == "mid" || ext == "MID") {
        // The extension is rewritten in lower case ("X.MID" becomes "X.mid") because
        // PlayMidiLocked accepts only "mid". strOgg is left as it was.
        t.strMidi = name.substr(0, name.size() - ext.size()) + "mid";
        t.nKind = KIND_MIDI;
    } else if (ext == "ogg" || ext == "OGG") {
        t.strOgg = name;
        t.nKind = KIND_OGG;
    } else {
        // Any other extension, e.g. "song.wav", goes into both names; the MIDI attempt then
        // refuses it for its extension.
        t.strOgg = name;
        t.strMidi = name;
        t.nKind = KIND_AUTO;
    }
    return 1;
}

int cBgmPlayer::Play(int channel, int slot, int loop, int force) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return PlayLocked(channel, slot, loop, force);
}

int cBgmPlayer::PlayLocked(int channel, int slot, int loop, int force) {
    if (!m_bInit) return 1;
    // Initialised without tables would index nothing: refuse quietly.
    if (m_Tracks.empty() || m_ChannelState.empty()) return 0;
    // Asking again for the slot already playing, without force, leaves the music running and still
    // answers 1.
    if (slot == m_nSlot && !force) return 1;
    const cBgmTrack track = At(m_Tracks, slot);
    int& state = At(m_ChannelState, channel);
    if (!InRange(m_ChannelState, channel)) channel = 0;
    // Out-of-range values are brought to 0, so the helpers below and CurrentSlot always see an
    // index that exists.
    m_nSlot = InRange(m_Tracks, slot) ? slot : 0;

    bool looping = loop != 0;
    bool ok = false;
    if (track.nKind == KIND_AUTO || track.nKind == KIND_OGG) {
        if (PlayOggLocked(channel, track.strOgg, looping)) {
            StopMidiLocked();
            state = CH_OGG;
            ok = true;
        }
    }
    // MIDI is tried only when Ogg was not allowed or failed, and a MIDI success silences the Ogg
    // channel.
    if (!ok && (track.nKind == KIND_AUTO || track.nKind == KIND_MIDI)) {
        if (PlayMidiLocked(channel, track.strMidi, looping)) {
            StopOggLocked();
            state = CH_MIDI;
            ok = true;
        }
    }
    if (!ok) {
        state = CH_NONE;
        // Clearing the current slot makes sure the next request for this slot is not skipped by
        // the same-slot check above.
        m_nSlot = -1;
        StopMidiLocked();
        StopOggLocked();
        return 0;
    }
    return 1;
}

bool cBgmPlayer::PlayOggLocked(int channel, const std::string& name, bool loop) {
    // With no Ogg players (the factory failed in Init) this fails at once, so an AUTO track falls
    // back to MIDI.
    if (name.empty() || m_Vox.Players.empty()) return false;
    StopOggLocked();
    cOggMusic& p = *At(m_Vox.Players, channel);
    p.Release();
    if (!p.Open(name)) return false;
    p.SetLoop(loop ? cOggMusic::kLoopEndless : 0);
    p.Play();
    m_Vox.m_nPlaying = InRange(m_Vox.Players, channel) ? channel : 0;
    return true;
}

bool cBgmPlayer::PlayMidiLocked(int channel, const std::string& name, bool loop) {
    // Every MIDI player is paused and destroyed on each attempt; an Ogg success only stops them,
    // so they live until the next MIDI attempt, Init or Release.
    for (auto& p : m_Midi)
        if (p) p->Pause();
    DeleteMidiLocked();
    std::string ext;
    if (m_Midi.empty() || !Extension(name, ext) || ext != "mid") return false;
    if (!m_MidiFactory) {
        // The flag is never reset, so this is logged once for the manager's lifetime.
        if (!m_bMidiMissingLogged) ReportLog("Midi %s : this build has no MIDI player", name.c_str());
        m_bMidiMissingLogged = true;
        return false;
    }
    std::unique_ptr<cMidiMusic> player = m_MidiFactory(m_pOutput ? m_pOutput->GetMixer() : nullptr);
    if (!player) return false;
    bool converted = player->Open(name);
    // The player is stored even when Open failed, so the next DeleteMidiLocked releases it.
    std::unique_ptr<cMidiMusic>& slot = At(m_Midi, channel);
    slot = std::move(player);
    if (!converted) return false;
    slot->Play(loop);
    return true;
}

void cBgmPlayer::StopOggLocked() {
    // m_nPlaying is -1 when nothing plays; the range check skips that case.
    if (InRange(m_Vox.Players, m_Vox.m_nPlaying)) m_Vox.Players[static_cast<size_t>(m_Vox.m_nPlaying)]->Stop();
    m_Vox.m_nPlaying = -1;
}

void cBgmPlayer::StopMidiLocked() {
    for (auto& p : m_Midi)
        if (p) p->Stop();
}

void cBgmPlayer::DeleteMidiLocked() {
    for (auto& p : m_Midi) {
        if (!p) continue;
        p->Release();
        p.reset();
    }
}

void cBgmPlayer::Stop() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    StopMidiLocked();
    StopOggLocked();
}

void cBgmPlayer::StopOgg() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    StopOggLocked();
}

void cBgmPlayer::Release() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    DeleteMidiLocked();
    m_Midi.clear();
    for (auto& p : m_Vox.Players) {
        p->Stop();
        p->Release();
    }
    m_Vox.Players.clear();
    m_Vox.m_nPlaying = -1;
    // Factories, catalog and the stage loop flag survive. Afterwards Play answers 1 and
    // MusicRequest answers 0 until Init runs again.
    m_bInit = false;
    m_Tracks.clear();
    m_ChannelState.clear();
    m_nSlot = -1;
}

std::string cBgmPlayer::MusicFileLocked(int number) {
    // An empty catalog gives an empty name, which SetTrackLocked turns into an empty slot.
    if (m_Catalog.BgmFiles.empty()) return {};
    return At(m_Catalog.BgmFiles, number);
}

int cBgmPlayer::MusicRequest(long operation, long argument) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The last operation and the stage number are recorded before the init check, so they stay
    // current even while music is off.
    long last = m_nLastOperation;
    m_nLastOperation = operation;
    if (operation == 4) m_nStageMusic = static_cast<int>(argument);
    // Music switched off, or the manager never started: nothing to do.
    if (!m_bInit || m_Tracks.empty()) return 0;
    switch (operation) {
        case 0:
        case 1:
        case 2:
        case 3: {
            if (m_Catalog.MenuMusic.empty()) return 0;
            // Operations 0 to 3 use the slot of the same number and the menu music number at that
            // index.
            int number = At(m_Catalog.MenuMusic, operation);
            int loop = m_Catalog.MenuLoop.empty() ? 0 : At(m_Catalog.MenuLoop, operation);
            SetTrackLocked(static_cast<int>(operation), MusicFileLocked(number));
            int force = 1;
            if (operation == 1) {
                // For the world map, a move between the map and its menu gives force 0. Example:
                // request 1 after request 1, with no callback set, keeps slot 1 playing instead of
                // restarting it.
                bool move = m_Catalog.IsMapMenuMove ? m_Catalog.IsMapMenuMove() : last == 1;
                force = move ? 0 : 1;
            }
            return PlayLocked(0, static_cast<int>(operation), loop, force);
        }
        case 4:
            // Argument 0 silences both players but keeps m_nSlot.
            if (argument == 0) {
                StopMidiLocked();
                StopOggLocked();
                return 1;
            }
            SetTrackLocked(4, MusicFileLocked(static_cast<int>(argument)));
            // Stage music always restarts, and loops only when SetStageLoop(true) came first.
            return PlayLocked(0, 4, m_bStageLoop ? 1 : 0, 1);
        default: return 0;
    }
}

void cBgmPlayer::SetStageLoop(bool loop) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bStageLoop = loop;
}

int cBgmPlayer::StageMusic() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_nStageMusic;
}

bool cBgmPlayer::IsInitialised() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_bInit;
}

int cBgmPlayer::CurrentSlot() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_nSlot;
}

int cBgmPlayer::ChannelState(int channel) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // An out-of-range channel reads as CH_NONE instead of indexing past the table.
    return InRange(m_ChannelState, channel) ? m_ChannelState[static_cast<size_t>(channel)] : CH_NONE;
}

cBgmTrack cBgmPlayer::Track(int slot) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return InRange(m_Tracks, slot) ? m_Tracks[static_cast<size_t>(slot)] : cBgmTrack{};
}
