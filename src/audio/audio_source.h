// Something the mixer pulls samples from on the audio thread: a sound-effect
// voice, an Ogg stream, the MIDI synthesiser. Render adds (mixes) `frames`
// interleaved stereo frames at `rate` into `out`; it must not block and must
// not allocate.
#pragma once

class cAudioSource {
public:
    virtual ~cAudioSource() = default;
    virtual void Render(float* out, int frames, int rate) = 0;
};
