// Stream buffers filled from the image: the records, the carried deltas of
// the events that are not written, and the cut at a full buffer.
#include <gtest/gtest.h>

#include "audio/midi/midi_image.h"
#include "audio/midi/midi_stream_fill.h"
#include "audio/midi/midi_stream_format.h"
#include "audio/midi_test_support.h"

using miditest::Smf;
using miditest::Track;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes ImageOf(const Track& t, int division = 96) {
    Bytes file = Smf(0, division, {t});
    Bytes image;
    EXPECT_TRUE(ConvertMidiFile(file.data(), file.size(), "fill.mid", image));
    return image;
}

void Record(Bytes& out, uint32_t delta, uint32_t word) {
    for (uint32_t v : {delta, 0u, word})
        for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(v >> s));
}

struct Rec {
    uint32_t delta, word;
};

std::vector<Rec> Records(const uint8_t* buffer, uint32_t bytes) {
    std::vector<Rec> list;
    for (uint32_t p = 0; p + 12 <= bytes;) {
        uint32_t word = ReadLe32(buffer + p + 8);
        list.push_back({ReadLe32(buffer + p), word});
        p += 12 + ((word & MEVT_F_LONG) ? PaddedLength(word & 0xFFFFFF) : 0);
    }
    return list;
}

}  // namespace

TEST(MidiStreamFill, RecordsOfEveryKind) {
    Track t;
    t.Tempo(0, 0x07A120)
        .Ev(0, {0xC1, 0x30})
        .Meta(10, 0x06, {'A', 'B'})       // marker: not written, its delta goes on
        .Ev(5, {0x91, 60, 100})
        .SysEx(3, {0x41, 0x10, 0xF7})     // 4 bytes with F0: one padded word
        .SysEx(0, {0x43, 0xF7})           // 3 bytes: padded to 4
        .Ev(7, {0x81, 60, 0x40})
        .End(2);
    Bytes image = ImageOf(t);
    uint32_t pos = kMidiImageEventsOffset;
    std::vector<uint8_t> buffer(kMidiStreamBufferSize, 0xAA);
    uint32_t bytes = FillStreamBuffer(image, pos, buffer.data(), kMidiStreamBufferSize);

    Bytes expected;
    Record(expected, 0, 0x0107A120);
    Record(expected, 0, 0x000030C1);
    Record(expected, 15, 0x00643C91);
    Record(expected, 3, 0x80000004);
    expected.insert(expected.end(), {0xF0, 0x41, 0x10, 0xF7});
    Record(expected, 0, 0x80000003);
    expected.insert(expected.end(), {0xF0, 0x43, 0xF7, 0x00});
    Record(expected, 7, 0x00403C81);
    Record(expected, 2, 0x40002FFF);
    ASSERT_EQ(bytes, expected.size());
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + bytes), expected);
    EXPECT_EQ(buffer[bytes], 0);  // the rest of the buffer is cleared
    EXPECT_EQ(pos, MidiImageEnd(image));
    // At the end of the image nothing more is written.
    EXPECT_EQ(FillStreamBuffer(image, pos, buffer.data(), kMidiStreamBufferSize), 0u);
}

TEST(MidiStreamFill, AFullBufferEndsWithTheCallbackFlagAndTheNextGoesOn) {
    Track t;
    const int notes = 2500;  // more records than one 24000-byte buffer holds (2000)
    for (int i = 0; i < notes; ++i) t.Ev(i == 0 ? 0 : 3, {0x90, static_cast<uint8_t>(40 + i % 40), 90});
    t.End(11);
    Bytes image = ImageOf(t);
    uint32_t pos = kMidiImageEventsOffset;
    std::vector<uint8_t> buffer(kMidiStreamBufferSize);

    uint32_t first = FillStreamBuffer(image, pos, buffer.data(), kMidiStreamBufferSize);
    ASSERT_EQ(first, 24000u);
    std::vector<Rec> a = Records(buffer.data(), first);
    ASSERT_EQ(a.size(), 2000u);
    for (size_t i = 0; i + 1 < a.size(); ++i) EXPECT_EQ(a[i].word & MEVT_F_CALLBACK, 0u) << i;
    EXPECT_EQ(a.back().word, MEVT_F_CALLBACK | 0x005A0090u | uint32_t{40 + 1999 % 40} << 8);

    uint32_t second = FillStreamBuffer(image, pos, buffer.data(), kMidiStreamBufferSize);
    std::vector<Rec> b = Records(buffer.data(), second);
    ASSERT_EQ(b.size(), 501u);
    EXPECT_EQ(b.front().delta, 3u);
    EXPECT_EQ(b.front().word, 0x005A0090u | uint32_t{40 + 2000 % 40} << 8);
    EXPECT_EQ(b.back().delta, 11u);
    EXPECT_EQ(b.back().word, MEVT_F_CALLBACK | kEndOfSongWord);
}

TEST(MidiStreamFill, SkippedEventsBeforeTheCutKeepTheirTime) {
    // Three records fit; the fourth event, a note after two markers, does not:
    // the markers' deltas must still reach it in the next buffer.
    Track t;
    t.Ev(0, {0x90, 60, 100}).Ev(1, {0x90, 61, 100}).Ev(2, {0x90, 62, 100});
    t.Meta(4, 0x06, {'m'}).Meta(8, 0x01, {'t'}).Ev(16, {0x90, 63, 100}).End(0);
    Bytes image = ImageOf(t);
    uint32_t pos = kMidiImageEventsOffset;
    uint8_t buffer[36];
    ASSERT_EQ(FillStreamBuffer(image, pos, buffer, sizeof buffer), 36u);
    std::vector<Rec> a = Records(buffer, 36);
    EXPECT_EQ(a[2].word, MEVT_F_CALLBACK | 0x00643E90u);
    ASSERT_EQ(FillStreamBuffer(image, pos, buffer, sizeof buffer), 24u);
    std::vector<Rec> b = Records(buffer, 24);
    EXPECT_EQ(b[0].delta, 28u);
    EXPECT_EQ(b[0].word, 0x00643F90u);
    EXPECT_EQ(b[1].word, MEVT_F_CALLBACK | kEndOfSongWord);
}

TEST(MidiStreamFill, AMessageLargerThanAnyBufferIsLeftOutButItsTimeKept) {
    Track t;
    std::vector<uint8_t> big(40, 0x11);
    big.back() = 0xF7;
    t.Ev(0, {0x90, 60, 100}).SysEx(5, big).Ev(6, {0x80, 60, 0}).End(0);
    Bytes image = ImageOf(t);
    uint32_t pos = kMidiImageEventsOffset;
    uint8_t buffer[48];
    ASSERT_EQ(FillStreamBuffer(image, pos, buffer, sizeof buffer), 12u);  // the sysex waits for an empty buffer
    ASSERT_EQ(FillStreamBuffer(image, pos, buffer, sizeof buffer), 24u);  // where it cannot fit either
    std::vector<Rec> b = Records(buffer, 24);
    EXPECT_EQ(b[0].delta, 11u);
    EXPECT_EQ(b[0].word, 0x00003C80u);
}
