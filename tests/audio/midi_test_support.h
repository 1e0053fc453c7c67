// Helpers of the MIDI tests: standard MIDI files built byte by byte, a
// synthesiser that records what reaches it and at which sample, and the
// report log captured into a temporary file.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "audio/midi/midi_synth.h"
#include "core/log.h"

namespace miditest {

inline void PutVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = static_cast<uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) bytes[n++] = static_cast<uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(bytes[--n]);
}

inline void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The events of one track: each call appends a delta and the bytes given
// (leave out the status byte to use running status).
struct Track {
    std::vector<uint8_t> bytes;
    Track& Ev(uint32_t delta, std::initializer_list<uint8_t> event) {
        PutVarLen(bytes, delta);
        bytes.insert(bytes.end(), event);
        return *this;
    }
    Track& Meta(uint32_t delta, uint8_t type, std::vector<uint8_t> data) {
        PutVarLen(bytes, delta);
        bytes.push_back(0xFF);
        bytes.push_back(type);
        PutVarLen(bytes, static_cast<uint32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    Track& Tempo(uint32_t delta, uint32_t microseconds) {
        return Meta(delta, 0x51, {static_cast<uint8_t>(microseconds >> 16), static_cast<uint8_t>(microseconds >> 8),
                                  static_cast<uint8_t>(microseconds)});
    }
    Track& SysEx(uint32_t delta, std::vector<uint8_t> data) {  // data ends with F7
        PutVarLen(bytes, delta);
        bytes.push_back(0xF0);
        PutVarLen(bytes, static_cast<uint32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    Track& End(uint32_t delta = 0) { return Meta(delta, 0x2F, {}); }
};

// A whole file; `trackCount` < 0 writes the number of tracks given.
inline std::vector<uint8_t> Smf(int format, int division, const std::vector<Track>& tracks, int trackCount = -1) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
    int count = trackCount < 0 ? static_cast<int>(tracks.size()) : trackCount;
    out.push_back(static_cast<uint8_t>(format >> 8));
    out.push_back(static_cast<uint8_t>(format));
    out.push_back(static_cast<uint8_t>(count >> 8));
    out.push_back(static_cast<uint8_t>(count));
    out.push_back(static_cast<uint8_t>(division >> 8));
    out.push_back(static_cast<uint8_t>(division));
    for (const Track& t : tracks) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        PutBe32(out, static_cast<uint32_t>(t.bytes.size()));
        out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    }
    return out;
}

// What reached a synthesiser, stamped with the sample at which it arrived.
struct Received {
    int64_t sample;
    int kind;  // 0 short, 1 sysex, 2 all notes off
    uint8_t status, data1, data2;
    bool operator==(const Received& o) const {
        return sample == o.sample && kind == o.kind && status == o.status && data1 == o.data1 && data2 == o.data2;
    }
};

class RecordingSynth final : public cMidiSynth {
public:
    explicit RecordingSynth(std::vector<Received>* log) : log_(log) {}
    void ShortMessage(uint8_t status, uint8_t d1, uint8_t d2) override { log_->push_back({now_, 0, status, d1, d2}); }
    void SysEx(const uint8_t* data, int length) override {
        log_->push_back({now_, 1, static_cast<uint8_t>(length), length > 0 ? data[0] : uint8_t{0}, 0});
    }
    void AllNotesOff() override { log_->push_back({now_, 2, 0, 0, 0}); }
    bool Silent() const override { return false; }
    void Mix(float*, int frames, int) override { now_ += frames; }
    std::string Describe() const override { return "recorder"; }

private:
    std::vector<Received>* log_;
    int64_t now_ = 0;
};

// The report log of the test, in a file of its own.
class CapturedLog {
public:
    CapturedLog() {
        char name[] = "/tmp/quorvel_midi_log_XXXXXX";
        int fd = ::mkstemp(name);
        if (fd >= 0) ::close(fd);
        path_ = name;
        ReportLogOpen(path_);
    }
    ~CapturedLog() {
        // Later lines of the test binary go nowhere rather than recreate the file.
        ReportLogOpen("/dev/null");
        std::remove(path_.c_str());
    }
    std::string Text() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string path_;
};

}  // namespace miditest
