// The sound-effect layer: a table of slots, each a wave file with one or
// more voices played round robin, addressed by index (0..16 the system
// sounds, 16 + k entry k of the sound database). Any game-side thread may
// call it; a short lock guards the table, and the audio thread is only ever
// reached through the mixer's queue, so no call waits for it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/wave_file.h"

namespace sound {
class AudioOutput;
class Mixer;
}

// Entry of the name table kept beside the slot table.
struct cSoundName {
    std::string strFile;
    int nVoices = 1;
    int nVolume = 0;  // hundredths of a decibel
    int nFlag = 1;
};

struct cSoundVoice {
    uint32_t nId = 0;
    int nVolume = 0;
};

struct cSoundSlot {
    std::string strFile;
    std::shared_ptr<const sound::SampleData> pSample;  // shared by all voices of the slot
    std::vector<cSoundVoice> Voices;
    int nNext = 0;  // round robin
};

class cSoundSystem {
public:
    // Number of system sounds named by the system data.
    static constexpr int kSystemSounds = 17;
    static constexpr int kMaxVoicesPerSlot = 64;

    explicit cSoundSystem(std::shared_ptr<sound::AudioOutput> output);
    ~cSoundSystem();
    cSoundSystem(const cSoundSystem&) = delete;
    cSoundSystem& operator=(const cSoundSystem&) = delete;

    // 16 + databaseSounds.size() slots: slots 0..16 named by the system
    // sounds, slot 16 + k by database entry k (k >= 1; entry 0 is unused).
    // Names are stored game file names (Shift-JIS, "\" separators).
    void BuildSoundTable(const std::vector<std::string>& systemSounds,
                         const std::vector<std::string>& databaseSounds);

    // Opens the audio device. The requested format is only logged: mixing
    // happens in float stereo at the device's rate. A machine without a
    // device gets a silent layer and still succeeds.
    int DS_Init(int rate, int bits, int channels);

    // Loads every slot that has no sound yet, with `volume`, or with each
    // name entry's own volume when `volume` is 0.
    void LoadSoundTable(int volume);
    int LoadSound(int slot, const std::string& file, int voices, int volume);
    void ReleaseSound(int slot);
    // flags bit 0: loop. The slot's next voice is stopped, rewound and played.
    // A slot index outside the table takes the checked-index convention.
    void PlaySound(long slot, int flags);
    void SetSoundVolume(int slot, int voice, int volume, int relative);
    void ReleaseSoundLayer();

    // The options' sound-effect level 0..10 on the first voice of every sound.
    void SetVolumeLevel(int level);

    bool IsRunning() const;
    int SlotCount() const;
    const std::shared_ptr<sound::AudioOutput>& Output() const { return m_pOutput; }
    // For tests: a copy of one slot's state (empty when out of range).
    cSoundSlot SlotInfo(int slot) const;
    cSoundName NameInfo(int slot) const;

private:
    void ReleaseSlotLocked(cSoundSlot& slot);
    sound::Mixer* MixerLocked() const;

    mutable std::mutex m_Mutex;
    std::shared_ptr<sound::AudioOutput> m_pOutput;
    bool m_bRunning = false;
    std::vector<cSoundSlot> m_Slots;
    std::vector<cSoundName> m_Names;
    uint32_t m_nNextVoiceId = 1;
};
