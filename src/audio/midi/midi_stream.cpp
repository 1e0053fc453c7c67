/*
 * Plays one loaded MIDI image through a shared output by alternating two stream buffers. The
 * constructor loads the image and opens the stream. The public calls take the output's lock and
 * use the Locked helpers, which the position callback also uses, since it already runs under that
 * lock. FillBuffer turns the next slice of the image into the free header and queues it. The
 * callback either refills, or at the end-of-song record rewinds and, when looping, starts again.
 * Failures on the audio thread are kept and logged on the next game-side call.
 */
#include "audio/midi/midi_stream.h"

#include "audio/midi/midi_stream_fill.h"
#include "core/error_box.h"

cMidiStream::cMidiStream(const std::string& fileName, std::shared_ptr<cMidiOutput> output)
    : m_strFileName(fileName) {
    // When loading fails, m_hStream stays null, so every later call returns at once.
    if (!LoadMidiImage(fileName, m_Image)) return;
    if (!output) {
        ReportErrorQuiet("Midi %s Open %s", m_strFileName.c_str(), MidiErrorText(MIDI_ERR_INVALHANDLE));
        return;
    }
    m_hStream = std::move(output);
    OpenStream();
}

void cMidiStream::OpenStream() {
    // Each header points at its own buffer, and dwUser records its index, 0 or 1.
    for (int i = 0; i < 2; ++i) {
        m_Buffer[i].assign(kMidiStreamBufferSize, 0);
        m_Header[i] = cMidiHeader{};
        m_Header[i].lpData = m_Buffer[i].data();
        m_Header[i].dwBufferLength = kMidiStreamBufferSize;
        m_Header[i].dwUser = static_cast<uintptr_t>(i);
    }
    m_nNextBuffer = 0;
    // The lock is held through open, division and the first fill, so the audio thread sees the
    // stream only when it is complete.
    auto lock = m_hStream->Lock();
    int result = m_hStream->StreamOpen(this);
    if (result != MIDI_OK) {
        ReportErrorQuiet("Midi %s Open %s", m_strFileName.c_str(), MidiErrorText(result));
        // Unlock before dropping the pointer: the mutex lives inside the output, and this pointer
        // may be its last owner.
        lock.unlock();
        m_hStream.reset();
        return;
    }
    // The big-endian division field of the file header, e.g. bytes 0x01 0xE0 give 480 ticks per
    // quarter note.
    uint32_t division = static_cast<uint32_t>(m_Image[12]) << 8 | m_Image[13];
    result = m_hStream->SetTimeDivision(this, division);
    if (result != MIDI_OK) ReportErrorQuiet("Midi %s Property %s", m_strFileName.c_str(), MidiErrorText(result));
    m_dwReadPos = kMidiImageEventsOffset;
    m_nState = STATE_STOPPED;
    // One buffer is queued while stopped, so a later Play needs only Restart and a second fill.
    FillBuffer();
}

cMidiStream::~cMidiStream() {
    if (!m_hStream) return;
    {
        auto lock = m_hStream->Lock();
        Check(m_hStream->Reset(this), "Reset");
        // Both headers are unprepared even if never queued; any failure is only logged.
        for (cMidiHeader& header : m_Header) Check(m_hStream->UnprepareHeader(this, &header), "Unprepare");
        Check(m_hStream->StreamClose(this), "Close");
        // Flushed here, inside the lock, since the callback writes the deferred fields under it.
        FlushDeferredLog();
    }
    m_hStream.reset();
}

void cMidiStream::Check(int result, const char* operation) {
    if (result == MIDI_OK) return;
    // Only the first audio-thread failure is kept until it is flushed; later ones are dropped.
    if (m_bInCallback) {
        // The audio thread writes no files; the first failure waits for the game side.
        if (!m_pDeferredOperation) {
            m_pDeferredOperation = operation;
            m_nDeferredResult = result;
        }
        return;
    }
    ReportErrorQuiet("Midi %s %s %s", m_strFileName.c_str(), operation, MidiErrorText(result));
}

void cMidiStream::FlushDeferredLog() {
    if (!m_pDeferredOperation) return;
    ReportErrorQuiet("Midi %s %s %s", m_strFileName.c_str(), m_pDeferredOperation, MidiErrorText(m_nDeferredResult));
    m_pDeferredOperation = nullptr;
}

void cMidiStream::FillBuffer() {
    // Nothing is queued once the image is used up, or while the next header is still queued.
    if (m_dwReadPos >= MidiImageEnd(m_Image)) return;
    cMidiHeader& header = m_Header[m_nNextBuffer];
    if (header.dwFlags & MHDR_INQUEUE) return;
    header.dwBytesRecorded = FillStreamBuffer(m_Image, m_dwReadPos, header.lpData, header.dwBufferLength);
    Check(m_hStream->PrepareHeader(this, &header), "Prepare");
    Check(m_hStream->StreamOut(this, &header), "Out");
    // Alternates 0, 1, 0, … so one buffer can play while the other is refilled.
    m_nNextBuffer = (m_nNextBuffer + 1) % 2;
}

void cMidiStream::Play(bool loop) {
    if (!HasImage() || !m_hStream) return;
    auto lock = m_hStream->Lock();
    FlushDeferredLog();
    PlayLocked(loop);
}

void cMidiStream::PlayLocked(bool loop) {
    m_bLoop = loop;
    // The loop flag changes even when already playing, without restarting.
    if (m_nState == STATE_PLAYING) return;
    Check(m_hStream->Restart(this), "Restart");
    bool wasPaused = m_nState == STATE_PAUSED;
    m_nState = STATE_PLAYING;
    // A paused stream still holds its queued buffers. From stopped, this fills the second buffer
    // beside the one Stop or OpenStream queued.
    if (wasPaused) return;
    FillBuffer();
}

void cMidiStream::Stop() {
    if (!HasImage() || !m_hStream) return;
    auto lock = m_hStream->Lock();
    FlushDeferredLog();
    StopLocked();
}

void cMidiStream::StopLocked() {
    Check(m_hStream->Stop(this), "Stop");
    m_nState = STATE_STOPPED;
    // Rewinds to the first event, so the refill below queues the start of the song.
    m_dwReadPos = kMidiImageEventsOffset;
    FillBuffer();
}

void cMidiStream::Pause() {
    if (!HasImage() || !m_hStream) return;
    auto lock = m_hStream->Lock();
    FlushDeferredLog();
    if (m_nState != STATE_PLAYING) return;
    Check(m_hStream->Pause(this), "Pause");
    m_nState = STATE_PAUSED;
}

void cMidiStream::SetLoop(bool loop) {
    if (!HasImage() || !m_hStream) return;
    auto lock = m_hStream->Lock();
    m_bLoop = loop;
}

int cMidiStream::GetState() const {
    if (!m_hStream) return m_nState;
    auto lock = m_hStream->Lock();
    return m_nState;
}

void cMidiStream::OnStreamPosition(cMidiHeader* header) {
    // Refuses offsets whose 12-byte record header would run past the recorded bytes before reading
    // the event word at offset 8.
    if (header->dwOffset > header->dwBytesRecorded || header->dwBytesRecorded - header->dwOffset < kStreamRecordHeader)
        return;
    uint32_t word = ReadLe32(header->lpData + header->dwOffset + 8);
    m_bInCallback = true;
    // The end of the song is the short message 0x2FFF; a long message or a
    // tempo whose low bits happen to read the same is not.
    if (StreamEventType(word) == MEVT_SHORTMSG && (word & 0x00FFFFFF) == kEndOfSongWord) {
        // Stop rewinds and queues the first buffer; PlayLocked then restarts and queues the
        // second. Without looping, the player rests stopped and ready.
        StopLocked();
        if (m_bLoop) PlayLocked(true);
    } else if (m_dwReadPos < MidiImageEnd(m_Image)) {
        FillBuffer();
    }
    m_bInCallback = false;
}
