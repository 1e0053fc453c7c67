// The MIDI stream player: one per loaded file. The file is merged into a
// format-0 image and streamed through two alternating 24000-byte buffers to
// the MIDI output, whose audio callback plays them and asks for the next one
// when the flagged last record of a buffer is reached.
//
// There is no callback thread: the refills and the restart at the end of the
// song run on the audio thread inside the output's Render, under the output's
// lock, which every operation here also takes. The destructor resets and
// closes the stream under that lock, so no callback can reach a player that
// is being freed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/midi/midi_image.h"
#include "audio/midi/midi_output.h"

class cMidiStream final : private cMidiStreamClient {
public:
    // Loads and converts `fileName` (a game file name such as "bgm\Title.mid");
    // when that succeeded, opens the stream on `output` and fills one buffer.
    cMidiStream(const std::string& fileName, std::shared_ptr<cMidiOutput> output);
    ~cMidiStream();
    cMidiStream(const cMidiStream&) = delete;
    cMidiStream& operator=(const cMidiStream&) = delete;

    // Start, or resume after Pause; `loop` restarts the song at its end.
    void Play(bool loop);
    // Stop and rewind; the first buffer is filled again for a prompt start.
    void Stop();
    // Pause when playing.
    void Pause();
    // Changes the loop flag without touching playback.
    void SetLoop(bool loop);

    // False when the file could not be read or converted: such a player never plays.
    bool HasImage() const { return !m_Image.empty(); }
    // 0 stopped, 1 playing, 2 paused.
    int GetState() const;
    const std::vector<uint8_t>& Image() const { return m_Image; }

    enum { STATE_STOPPED = 0, STATE_PLAYING = 1, STATE_PAUSED = 2 };

private:
    void OnStreamPosition(cMidiHeader* header) override;
    void OpenStream();
    void PlayLocked(bool loop);
    void StopLocked();
    void FillBuffer();
    // Logs a failed stream call; on the audio thread the line is kept and
    // written by the next call from the game side.
    void Check(int result, const char* operation);
    void FlushDeferredLog();

    std::string m_strFileName;
    std::vector<uint8_t> m_Image;
    std::shared_ptr<cMidiOutput> m_hStream;  // null until the stream is open
    std::vector<uint8_t> m_Buffer[2];
    cMidiHeader m_Header[2];
    int m_nNextBuffer = 0;
    uint32_t m_dwReadPos = kMidiImageEventsOffset;
    int m_nState = STATE_STOPPED;
    bool m_bLoop = false;

    bool m_bInCallback = false;
    const char* m_pDeferredOperation = nullptr;
    int m_nDeferredResult = 0;
};
