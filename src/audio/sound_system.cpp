/*
 * Implements the sound-effect table. BuildSoundTable sizes the slot and name vectors, and DS_Init
 * starts the device. LoadSoundTable and LoadSound fill slots with decoded samples, and PlaySound
 * and the volume calls drive the mixer by voice id. Every method holds m_Mutex only briefly, and
 * file reading and calls that lock for themselves run outside it. Until DS_Init succeeds, loads
 * and plays do nothing.
 */
#include "audio/sound_system.h"

#include "audio/audio_output.h"
#include "audio/mixer.h"
#include "audio/volume.h"
#include "core/checked_index.h"
#include "core/log.h"

cSoundSystem::cSoundSystem(std::shared_ptr<sound::AudioOutput> output) : m_pOutput(std::move(output)) {}

cSoundSystem::~cSoundSystem() { ReleaseSoundLayer(); }

// Caller holds m_Mutex. This is null before DS_Init succeeds, after ReleaseSoundLayer, and when
// there is no output.
sound::Mixer* cSoundSystem::MixerLocked() const {
    return m_bRunning && m_pOutput ? m_pOutput->GetMixer() : nullptr;
}

void cSoundSystem::BuildSoundTable(const std::vector<std::string>& systemSounds,
                                   const std::vector<std::string>& databaseSounds) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (cSoundSlot& s : m_Slots) ReleaseSlotLocked(s);
    // Example: three database sounds give 19 slots. Slots 17 and 18 take database entries 1 and 2,
    // and slot 16 keeps system sound 16.
    size_t count = 16 + databaseSounds.size();
    m_Slots.assign(count, cSoundSlot{});
    // m_Names always has the same length as m_Slots, and NameInfo relies on that when it checks
    // the index against m_Slots.
    m_Names.assign(count, cSoundName{});
    for (size_t i = 0; i < count; ++i) {
        if (i < static_cast<size_t>(kSystemSounds) && i < systemSounds.size()) m_Names[i].strFile = systemSounds[i];
        // Database entry 0 is unused: its slot is the last system sound.
        if (i > 16) m_Names[i].strFile = databaseSounds[i - 16];
    }
}

int cSoundSystem::DS_Init(int rate, int bits, int channels) {
    // The device is started before the lock is taken, so no table call waits on it.
    bool device = m_pOutput && m_pOutput->Start();
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!device) {
        // Without a device the game still runs, silently.
        TraceLog("DIRECTSOUNDCREATE_ERR!");
        m_bRunning = false;
        // Returns 1 either way; IsRunning tells the two cases apart.
        return 1;
    }
    m_bRunning = true;
    ReportLog("Sound : %d Hz %d bit %d ch requested; mixing at %d Hz, float stereo", rate, bits, channels,
              m_pOutput->GetMixer()->Rate());
    return 1;
}

void cSoundSystem::LoadSoundTable(int volume) {
    size_t count;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The count is read once. Each slot is checked again under the lock, and LoadSound is
        // called unlocked because it takes m_Mutex itself.
        count = m_Slots.size();
    }
    for (size_t i = 0; i < count; ++i) {
        cSoundName name;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (i >= m_Slots.size() || m_Slots[i].pSample) continue;
            name = m_Names[i];
        }
        LoadSound(static_cast<int>(i), name.strFile, name.nVoices, volume != 0 ? volume : name.nVolume);
    }
}

int cSoundSystem::LoadSound(int slot, const std::string& file, int voices, int volume) {
    int rate = 0;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        sound::Mixer* mixer = MixerLocked();
        // With no mixer the load counts as success: a silent layer loads nothing and reports 1.
        if (!mixer) return 1;
        if (m_Slots.empty()) return 0;
        // The mixer's rate is read here so the file is decoded straight to it.
        rate = mixer->Rate();
    }
    if (voices < 1 || voices > kMaxVoicesPerSlot) {
        TraceLog("%sのメモリ確保失敗！", file.c_str());
        return 0;
    }
    // Reading and converting happen outside the lock: other threads keep playing.
    std::shared_ptr<const sound::SampleData> sample = sound::LoadWaveFile(file, rate);

    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Slots.empty()) return 0;
    cSoundSlot& s = At(m_Slots, slot);
    // The old sample is released first, so a failed load leaves the slot empty instead of keeping
    // its previous sound.
    ReleaseSlotLocked(s);
    if (!sample) return 0;
    s.strFile = file;
    s.pSample = std::move(sample);
    s.Voices.resize(static_cast<size_t>(voices));
    for (cSoundVoice& v : s.Voices) {
        // Ids come from one counter shared by all slots, so each voice has its own id for
        // PlayVoice and SetVoiceGain.
        v.nId = m_nNextVoiceId++;
        v.nVolume = volume != 0 ? sound::ClampVolume(volume) : 0;
    }
    s.nNext = 0;
    return 1;
}

void cSoundSystem::ReleaseSlotLocked(cSoundSlot& s) {
    if (s.pSample) {
        // Uses the output's mixer directly, not MixerLocked, so samples are handed back even when
        // the layer is no longer running.
        if (sound::Mixer* mixer = m_pOutput ? m_pOutput->GetMixer() : nullptr) mixer->ReleaseSample(s.pSample);
    }
    s.pSample.reset();
    s.Voices.clear();
    s.nNext = 0;
}

void cSoundSystem::ReleaseSound(int slot) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Slots.empty()) return;
    ReleaseSlotLocked(At(m_Slots, slot));
}

void cSoundSystem::PlaySound(long slot, int flags) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // No table yet (the layer was never set up): nothing to index.
    if (m_Slots.empty()) return;
    cSoundSlot& s = At(m_Slots, slot);
    sound::Mixer* mixer = MixerLocked();
    if (!mixer || !s.pSample || s.Voices.empty()) return;
    // Example: with three voices nNext plays 0, 1, 2, then wraps to 0. An index outside the voices
    // is reset to 0 first.
    if (s.nNext < 0 || s.nNext >= static_cast<int>(s.Voices.size())) s.nNext = 0;
    const cSoundVoice& v = s.Voices[static_cast<size_t>(s.nNext)];
    mixer->PlayVoice(v.nId, s.pSample.get(), (flags & 1) != 0, sound::GainOfVolume(v.nVolume));
    s.nNext = (s.nNext + 1) % static_cast<int>(s.Voices.size());
}

void cSoundSystem::SetSoundVolume(int slot, int voice, int volume, int relative) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Slots.empty()) return;
    cSoundSlot& s = At(m_Slots, slot);
    if (s.Voices.empty()) return;
    cSoundVoice& v = At(s.Voices, voice);
    // Summed in long long so the addition cannot overflow before the clamp. For example, -9800
    // plus -500 clamps to -10000, which GainOfVolume turns into silence.
    v.nVolume = sound::ClampVolume(relative ? static_cast<long long>(v.nVolume) + volume : volume);
    if (sound::Mixer* mixer = MixerLocked()) mixer->SetVoiceGain(v.nId, sound::GainOfVolume(v.nVolume));
}

void cSoundSystem::SetVolumeLevel(int level) {
    // Level 5 gives -500. SetSoundVolume is called outside the lock because it locks for itself.
    int volume = sound::VolumeOfLevel(level);
    int count = SlotCount();
    for (int i = 0; i < count; ++i) {
        bool loaded;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            loaded = i < static_cast<int>(m_Slots.size()) && !m_Slots[static_cast<size_t>(i)].Voices.empty();
        }
        if (loaded) SetSoundVolume(i, 0, volume, 0);
    }
}

void cSoundSystem::ReleaseSoundLayer() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The slot and name vectors keep their size; only the samples and voices are cleared.
    for (cSoundSlot& s : m_Slots) ReleaseSlotLocked(s);
    m_bRunning = false;
}

bool cSoundSystem::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return MixerLocked() != nullptr;
}

int cSoundSystem::SlotCount() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return static_cast<int>(m_Slots.size());
}

cSoundSlot cSoundSystem::SlotInfo(int slot) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return InRange(m_Slots, slot) ? m_Slots[static_cast<size_t>(slot)] : cSoundSlot{};
}

cSoundName cSoundSystem::NameInfo(int slot) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return InRange(m_Slots, slot) ? m_Names[static_cast<size_t>(slot)] : cSoundName{};
}
