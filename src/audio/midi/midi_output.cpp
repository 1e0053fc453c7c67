/*
 * Emulates a stream-based MIDI device on top of a software synthesiser. One client opens the
 * stream and prepares headers. StreamOut queues those headers in a fixed ring, and Restart lets
 * them play. On the audio side, Render repeatedly calls CollectEvents. Under mutex_, CollectEvents
 * reads records from the head buffer, converts their tick deltas into sample waits, and turns them
 * into a timed list of events and sysex bytes. Render then plays that list outside the lock: it
 * mixes the gap before each event and sends it at its sample. Finished buffers are flagged done,
 * and flagged records trigger the client's position callback.
 */
#include "audio/midi/midi_output.h"

#include <algorithm>
#include <limits>

namespace {

// Microseconds per quarter note: 500000 is half a second per beat.
constexpr uint32_t kDefaultTempo = 500000;  // 120 beats a minute

// Ticks to samples as the fraction numerator / denominator per tick.
// Quarter-note division: tempo * rate / (1e6 * ticks per quarter).
// SMPTE division (high byte negative frames a second, low byte ticks a frame):
// rate / (frames a second * ticks a frame), with 29 meaning 30000/1001.
void TickRatio(uint32_t division, uint32_t tempo, int rate, uint64_t& numerator, uint64_t& denominator) {
    // Example: division 96, tempo 500000 and rate 44100 give 22,050,000,000 / 96,000,000 =
    // 229.6875 samples per tick. SMPTE example: 0xE728 is -25 in the high byte, so 25 frames of 40
    // ticks, giving 44100*1000 / (25*1000*40) = 44.1.
    if (division & 0x8000) {
        int fps = -static_cast<int8_t>(static_cast<uint8_t>(division >> 8));
        uint64_t ticksPerFrame = division & 0xFF;
        if (fps == 29) {
            numerator = static_cast<uint64_t>(rate) * 1001;
            denominator = 30000 * ticksPerFrame;
        } else {
            numerator = static_cast<uint64_t>(rate) * 1000;
            denominator = static_cast<uint64_t>(fps) * 1000 * ticksPerFrame;
        }
    } else {
        numerator = static_cast<uint64_t>(tempo) * static_cast<uint64_t>(rate);
        denominator = uint64_t{1000000} * division;
    }
}

bool ValidDivision(uint32_t division) {
    // A division must be a nonzero 16-bit value. SMPTE divisions also need one of the four frame
    // rates and at least one tick per frame.
    if (division == 0 || division > 0xFFFF) return false;
    if (!(division & 0x8000)) return true;
    int fps = -static_cast<int8_t>(static_cast<uint8_t>(division >> 8));
    return (fps == 24 || fps == 25 || fps == 29 || fps == 30) && (division & 0xFF) != 0;
}

}  // namespace

// Maps a result code to the message shown to the user; any other code gets the default text.
const char* MidiErrorText(int result) {
    switch (result) {
    case MIDI_OK: return "エラーはありません。";
    case MIDI_ERR_ALLOCATED: return "MIDI出力は既に別のストリームが使用しています。";
    case MIDI_ERR_INVALHANDLE: return "ストリームが開かれていません。";
    case MIDI_ERR_INVALPARAM: return "無効なパラメータが渡されました。";
    case MIDI_ERR_UNPREPARED: return "ヘッダーが準備されていません。";
    case MIDI_ERR_STILLPLAYING: return "バッファはまだキューにあります。";
    case MIDI_ERR_QUEUEFULL: return "キューが一杯です。";
    default: return "不明なエラーです。";
    }
}

cMidiOutput::cMidiOutput(std::unique_ptr<cMidiSynth> synth) : synth_(std::move(synth)) {}

cMidiOutput::~cMidiOutput() = default;

std::string cMidiOutput::Describe() const { return synth_ ? synth_->Describe() : std::string("none"); }

// Hands callers the mutex that Render holds while it collects events. Stream state changed from
// another thread should go through it.
std::unique_lock<std::mutex> cMidiOutput::Lock() { return std::unique_lock<std::mutex>(mutex_); }

int cMidiOutput::StreamOpen(cMidiStreamClient* client) {
    if (!client) return MIDI_ERR_INVALPARAM;
    // Only one client at a time; a second open gets MIDI_ERR_ALLOCATED until the first closes.
    // Opening resets the playback state: division 96, default tempo, stopped, empty queue.
    if (client_) return MIDI_ERR_ALLOCATED;
    client_ = client;
    division_ = 96;
    tempo_ = kDefaultTempo;
    running_ = false;
    queueHead_ = queueCount_ = 0;
    recordOffset_ = 0;
    haveEvent_ = false;
    samplesToEvent_ = fraction_ = 0;
    return MIDI_OK;
}

int cMidiOutput::StreamClose(cMidiStreamClient* client) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    ReturnAllBuffers();
    // The queued buffers come back flagged as done. Notes are switched off only if the stream was
    // playing.
    if (running_) pendingNotesOff_ = true;
    running_ = false;
    client_ = nullptr;
    return MIDI_OK;
}

int cMidiOutput::SetTimeDivision(cMidiStreamClient* client, uint32_t division) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    if (!ValidDivision(division)) return MIDI_ERR_INVALPARAM;
    division_ = division;
    // The carried remainder is in units of the old denominator, so it is dropped.
    fraction_ = 0;
    return MIDI_OK;
}

int cMidiOutput::PrepareHeader(cMidiStreamClient* client, cMidiHeader* header) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    if (!header || !header->lpData) return MIDI_ERR_INVALPARAM;
    // Preparing only sets the flag; StreamOut refuses headers without it.
    header->dwFlags |= MHDR_PREPARED;
    return MIDI_OK;
}

int cMidiOutput::UnprepareHeader(cMidiStreamClient* client, cMidiHeader* header) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    if (!header) return MIDI_ERR_INVALPARAM;
    // A header still in the queue cannot be unprepared.
    if (header->dwFlags & MHDR_INQUEUE) return MIDI_ERR_STILLPLAYING;
    header->dwFlags &= ~MHDR_PREPARED;
    return MIDI_OK;
}

int cMidiOutput::StreamOut(cMidiStreamClient* client, cMidiHeader* header) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    if (!header || !header->lpData || header->dwBytesRecorded > header->dwBufferLength) return MIDI_ERR_INVALPARAM;
    if (!(header->dwFlags & MHDR_PREPARED)) return MIDI_ERR_UNPREPARED;
    if (header->dwFlags & MHDR_INQUEUE) return MIDI_ERR_STILLPLAYING;
    // The ring is full when the count equals its capacity. A new header goes into the slot after
    // the last one, (head + count) modulo the size.
    if (queueCount_ == static_cast<int>(queue_.size())) return MIDI_ERR_QUEUEFULL;
    header->dwFlags = (header->dwFlags | MHDR_INQUEUE) & ~MHDR_DONE;
    queue_[static_cast<size_t>((queueHead_ + queueCount_) % static_cast<int>(queue_.size()))] = header;
    ++queueCount_;
    return MIDI_OK;
}

int cMidiOutput::Restart(cMidiStreamClient* client) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    // Restart only lets time run again; queue, record position and tempo stay as they were.
    running_ = true;
    return MIDI_OK;
}

int cMidiOutput::Pause(cMidiStreamClient* client) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    // Paused music falls silent; the position is kept for the restart.
    if (running_) pendingNotesOff_ = true;
    running_ = false;
    return MIDI_OK;
}

int cMidiOutput::Stop(cMidiStreamClient* client) {
    if (!Owns(client)) return MIDI_ERR_INVALHANDLE;
    ReturnAllBuffers();
    running_ = false;
    // The next start plays like the first: from the top, at the default tempo
    // until the song sets its own.
    tempo_ = kDefaultTempo;
    fraction_ = 0;
    // Stop always silences the synthesiser, whether or not it was playing.
    pendingNotesOff_ = true;
    return MIDI_OK;
}

int cMidiOutput::Reset(cMidiStreamClient* client) { return Stop(client); }

void cMidiOutput::PopHead() {
    cMidiHeader* header = queue_[static_cast<size_t>(queueHead_)];
    // The head buffer is flagged done, and the next header is read from its first record.
    header->dwFlags = (header->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    queueHead_ = (queueHead_ + 1) % static_cast<int>(queue_.size());
    --queueCount_;
    recordOffset_ = 0;
    haveEvent_ = false;
}

void cMidiOutput::ReturnAllBuffers() {
    while (queueCount_ > 0) PopHead();
    recordOffset_ = 0;
    haveEvent_ = false;
    samplesToEvent_ = 0;
}

uint64_t cMidiOutput::DeltaToSamples(uint32_t delta, int rate) {
    uint64_t numerator = 0, denominator = 1;
    TickRatio(division_, tempo_, rate, numerator, denominator);
    if (denominator == 0) denominator = 1;
    // The 128-bit product keeps delta * numerator from overflowing. fraction_ carries the
    // remainder, so rounding never drifts. At 229.6875 samples per tick, one tick gives 229 with
    // 66,000,000 left over, and the next tick gives 230 with 36,000,000 left.
    unsigned __int128 total = static_cast<unsigned __int128>(delta) * numerator + fraction_;
    fraction_ = static_cast<uint64_t>(total % denominator);
    unsigned __int128 samples = total / denominator;
    // Waits are capped at the largest 32-bit value.
    return static_cast<uint64_t>(std::min<unsigned __int128>(samples, std::numeric_limits<uint32_t>::max()));
}

bool cMidiOutput::LoadNextEvent(int rate) {
    while (queueCount_ > 0) {
        cMidiHeader* header = queue_[static_cast<size_t>(queueHead_)];
        // A header with no room left for another record header is finished: it is popped and the
        // next one is tried.
        if (header->dwBytesRecorded < kStreamRecordHeader ||
            recordOffset_ > header->dwBytesRecorded - kStreamRecordHeader) {
            PopHead();
            continue;
        }
        // Each record begins with its tick delta, stored little-endian.
        uint32_t delta = ReadLe32(header->lpData + recordOffset_);
        samplesToEvent_ = DeltaToSamples(delta, rate);
        haveEvent_ = true;
        return true;
    }
    return false;
}

int cMidiOutput::CollectEvents(int from, int frames, int rate) {
    eventCount_ = 0;
    arenaUsed_ = 0;
    if (rate != rate_) {
        // The device changed its rate: the wait already begun keeps its length in time.
        if (rate_ > 0 && haveEvent_)
            samplesToEvent_ = samplesToEvent_ * static_cast<uint64_t>(rate) / static_cast<uint64_t>(rate_);
        rate_ = rate;
    }
    int t = from;
    for (;;) {
        // The note-off request goes in first, at the current sample, even while stopped. If the
        // list is full, it waits for the next call.
        if (pendingNotesOff_) {
            if (eventCount_ == kEventCapacity) return t;
            cQueuedEvent& e = events_[static_cast<size_t>(eventCount_++)];
            e = cQueuedEvent{};
            e.offset = t;
            e.kind = 2;
            pendingNotesOff_ = false;
        }
        // Once the per-render callback cap is reached, the rest of the block plays with no further
        // events.
        if (!running_ || callbacksThisRender_ >= kCallbacksPerRender) return frames;
        if (!haveEvent_ && !LoadNextEvent(rate)) return frames;
        // If the event falls beyond this block, the wait is shortened by the frames left. For
        // example, 300 samples to go with 256 left leaves 44 for the next block.
        if (samplesToEvent_ >= static_cast<uint64_t>(frames - t)) {
            samplesToEvent_ -= static_cast<uint64_t>(frames - t);
            return frames;
        }
        int at = t + static_cast<int>(samplesToEvent_);
        cMidiHeader* header = queue_[static_cast<size_t>(queueHead_)];
        uint32_t recordAt = recordOffset_;
        const uint8_t* record = header->lpData + recordAt;
        uint32_t word = ReadLe32(record + 8);
        uint8_t type = StreamEventType(word);
        // The word at byte 8 holds the event type, flags and a 24-bit value. A long message's
        // length is cut to the bytes actually recorded.
        uint32_t longBytes = (word & MEVT_F_LONG) ? (word & 0x00FFFFFF) : 0;
        uint32_t available = header->dwBytesRecorded - recordAt - kStreamRecordHeader;
        if (longBytes > available) longBytes = available;
        // Room for what this record sends to the synthesiser; if there is
        // none, the list is played first and the record waits, at its sample.
        if (eventCount_ == kEventCapacity || (eventCount_ > 0 && arenaUsed_ + longBytes > kArenaBytes)) {
            // With the wait at zero, the record fires at the start of the next call, which begins
            // at `at`.
            samplesToEvent_ = 0;
            return at;
        }
        t = at;
        samplesToEvent_ = 0;
        haveEvent_ = false;
        // The position moves past the record header and the padded message, but never past the
        // buffer's recorded bytes.
        recordOffset_ = recordAt + kStreamRecordHeader + std::min(PaddedLength(longBytes), available);

        if (type == MEVT_SHORTMSG) {
            uint8_t status = static_cast<uint8_t>(word);
            // System statuses are dropped; the data bytes are masked to seven bits.
            if (status >= 0x80 && status < 0xF0) {
                cQueuedEvent& e = events_[static_cast<size_t>(eventCount_++)];
                e = cQueuedEvent{};
                e.offset = t;
                e.status = status;
                e.data1 = static_cast<uint8_t>(word >> 8) & 0x7F;
                e.data2 = static_cast<uint8_t>(word >> 16) & 0x7F;
            }
        } else if (type == MEVT_TEMPO) {
            // The tempo is the low 24 bits, at least 1.
            tempo_ = std::max<uint32_t>(word & 0x00FFFFFF, 1);
        } else if ((type & MEVT_LONGMSG) && longBytes >= 2 && longBytes <= kArenaBytes - arenaUsed_ &&
                   record[kStreamRecordHeader] == 0xF0) {
            // Only sysex goes through: the leading 0xF0 and a trailing 0xF7 are removed. For
            // example, F0 7E 7F 09 01 F7 is stored as the four bytes 7E 7F 09 01. A long message
            // that does not fit the arena is consumed without being sent.
            const uint8_t* bytes = record + kStreamRecordHeader + 1;
            uint32_t length = longBytes - 1;
            if (length > 0 && bytes[length - 1] == 0xF7) --length;
            std::copy(bytes, bytes + length, arena_.begin() + arenaUsed_);
            cQueuedEvent& e = events_[static_cast<size_t>(eventCount_++)];
            e = cQueuedEvent{};
            e.offset = t;
            e.kind = 1;
            e.arenaPos = arenaUsed_;
            e.length = length;
            arenaUsed_ += length;
        }
        // The header is popped as soon as no further record fits in it.
        if (recordOffset_ + kStreamRecordHeader > header->dwBytesRecorded) PopHead();
        // dwOffset tells the client which record was reached. The callback runs inside Render with
        // mutex_ held, so calling Lock from it would block on that same non-recursive mutex.
        if ((word & MEVT_F_CALLBACK) && client_) {
            header->dwOffset = recordAt;
            ++callbacksThisRender_;
            client_->OnStreamPosition(header);
        }
    }
}

void cMidiOutput::Render(float* out, int frames, int rate) {
    // A block is played in spans. Each span is collected under the lock, then played outside it:
    // the gap before each event is mixed, then the event is applied at its sample.
    if (frames <= 0 || rate <= 0) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The count is reset once per Render, so the cap covers the whole block.
        callbacksThisRender_ = 0;
    }
    int position = 0;
    while (position < frames) {
        int until = 0;
        bool closed = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            until = CollectEvents(position, frames, rate);
            closed = client_ == nullptr;
        }
        // Nothing to play and nothing ringing: an idle synthesiser costs nothing.
        if (closed && eventCount_ == 0 && synth_ && synth_->Silent()) {
            // With no client, no events and a silent synthesiser, idle frames add up. After
            // kIdleSeconds of them, Render returns without calling the synthesiser.
            if (idleFrames_ >= int64_t{kIdleSeconds} * rate) return;
            idleFrames_ += until - position;
        } else {
            idleFrames_ = 0;
        }
        int cursor = position;
        for (int i = 0; i < eventCount_; ++i) {
            const cQueuedEvent& e = events_[static_cast<size_t>(i)];
            if (e.offset > cursor) {
                // The output is interleaved stereo, so a frame offset is doubled to get the array
                // position.
                if (synth_) synth_->Mix(out + static_cast<size_t>(cursor) * 2, e.offset - cursor, rate);
                cursor = e.offset;
            }
            if (!synth_) continue;
            switch (e.kind) {
            case 0: synth_->ShortMessage(e.status, e.data1, e.data2); break;
            case 1: synth_->SysEx(arena_.data() + e.arenaPos, static_cast<int>(e.length)); break;
            // Kind 2 is the queued all-notes-off.
            default: synth_->AllNotesOff(); break;
            }
        }
        if (until > cursor && synth_) synth_->Mix(out + static_cast<size_t>(cursor) * 2, until - cursor, rate);
        // If a span made no progress and sent nothing, the loop stops instead of spinning.
        if (until == position && eventCount_ == 0) break;  // nothing could move; never expected
        position = until;
    }
}
