// The Ogg player object of the music manager: the same five calls that the
// old run-time player library offered (open, start, stop, release the file,
// loop count), now over our own decoder and the mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sound {
class Mixer;
class OggStream;
}

class cOggMusic {
public:
    static constexpr int32_t kLoopEndless = 0x7FFFFFFF;

    virtual ~cOggMusic() = default;
    // Opens a file named as the game stores it; true on success.
    virtual bool Open(const std::string& fileName) = 0;
    // Starts (or resumes) playback of the open file.
    virtual void Play() = 0;
    // Stops playback and goes back to the start.
    virtual void Stop() = 0;
    // Lets go of the open file (called before every Open).
    virtual void Release() = 0;
    // kLoopEndless: loop for ever; 0: play once; n: jump back n times.
    virtual void SetLoop(int32_t count) = 0;
};

namespace sound {

// cOggMusic over the mixer. Without a mixer (no audio device) every file
// fails to open and nothing plays.
class OggPlayer final : public cOggMusic {
public:
    explicit OggPlayer(Mixer* mixer);
    ~OggPlayer() override;

    bool Open(const std::string& fileName) override;
    void Play() override;
    void Stop() override;
    void Release() override;
    void SetLoop(int32_t count) override;

    // True while the open file sounds (tests).
    bool IsPlaying() const;

private:
    Mixer* mixer_;
    std::shared_ptr<OggStream> stream_;
    int32_t loop_ = 0;
};

}  // namespace sound
