// Writes every sound effect as a 22050 Hz, 16-bit mono RIFF WAVE file.
#include "audio/sounds.h"
#include "audio/wav_writer.h"
#include "generators.h"

namespace demo {

void AddSounds(AssetSet& out) {
    for (auto group : {SystemSounds, GameSounds})
        for (const SoundDef& s : group()) out.Add(s.file, EncodeWav(RenderSound(s.layers, kSoundRate), kSoundRate, 1));
}

}  // namespace demo
