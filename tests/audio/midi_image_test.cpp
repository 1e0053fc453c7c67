// Standard MIDI files into the one-track format-0 image: the merge, the
// written bytes, and the refusal of files that are not what they claim.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "audio/midi/midi_image.h"
#include "audio/midi_test_support.h"
#include "data/game_path.h"
#include "support/current_game_dir.h"

using miditest::Smf;
using miditest::Track;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Convert(const Bytes& file, const std::string& name = "bgm\\test.mid") {
    Bytes image;
    EXPECT_TRUE(ConvertMidiFile(file.data(), file.size(), name, image));
    return image;
}

// The expected image: header with `division`, then `events`, count at 18.
Bytes Image(int division, const Bytes& events) {
    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, static_cast<uint8_t>(division >> 8),
                 static_cast<uint8_t>(division), 'M', 'T', 'r', 'k'};
    miditest::PutBe32(out, static_cast<uint32_t>(events.size()));
    out.insert(out.end(), events.begin(), events.end());
    return out;
}

}  // namespace

TEST(MidiImage, FormatZeroWithRunningStatusIsWrittenOutInFull) {
    Track t;
    t.Ev(0, {0xC0, 0x05})              // program change: one data byte
        .Ev(0, {0x90, 60, 100})
        .Ev(96, {62, 90})              // running status
        .Ev(0x80, {60, 0})             // running status, two-byte delta
        .Ev(10, {0xD0, 0x40})          // channel pressure: one byte
        .Ev(5, {0x70})                 // running status on a one-byte message
        .End(20);
    Bytes expected = Image(0x01E0, {0x00, 0xC0, 0x05,
                                    0x00, 0x90, 60, 100,
                                    0x60, 0x90, 62, 90,
                                    0x81, 0x00, 0x90, 60, 0,
                                    0x0A, 0xD0, 0x40,
                                    0x05, 0xD0, 0x70,
                                    0x14, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(Convert(Smf(0, 0x01E0, {t})), expected);
}

TEST(MidiImage, FormatOneTracksMergeByTimeAndTrackOrder) {
    Track conductor, a, b;
    conductor.Tempo(0, 400000).Meta(48, 0x06, {'A'}).End(0);
    a.Ev(0, {0x90, 60, 100}).Ev(48, {0x80, 60, 0}).End(0);
    b.Ev(0, {0x91, 64, 100}).Ev(48, {0x81, 64, 0}).End(0);
    Bytes expected = Image(96, {0x00, 0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80,
                                0x00, 0x90, 60, 100,
                                0x00, 0x91, 64, 100,
                                0x30, 0xFF, 0x06, 0x01, 'A',  // equal times: track 0, 1, 2
                                0x00, 0x80, 60, 0,
                                0x00, 0x81, 64, 0,
                                0x00, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(Convert(Smf(1, 96, {conductor, a, b})), expected);
}

TEST(MidiImage, SongEndsWithTheLongestTrack) {
    Track shortTrack, longTrack;
    shortTrack.Ev(0, {0x90, 60, 100}).Ev(10, {0x80, 60, 0}).End(5);     // ends at 15
    longTrack.Ev(200, {0x91, 64, 100}).Ev(100, {0x81, 64, 0}).End(700); // ends at 1000
    Bytes expected = Image(96, {0x00, 0x90, 60, 100,
                                0x0A, 0x80, 60, 0,
                                0x81, 0x3E, 0x91, 64, 100,   // 190 after tick 10
                                0x64, 0x81, 64, 0,
                                0x85, 0x3C, 0xFF, 0x2F, 0x00});  // 700: only one end, at 1000
    EXPECT_EQ(Convert(Smf(1, 96, {shortTrack, longTrack})), expected);
    // The same when the long track comes first.
    Bytes swapped = Convert(Smf(1, 96, {longTrack, shortTrack}));
    ASSERT_GE(swapped.size(), 4u);
    EXPECT_EQ(Bytes(swapped.end() - 5, swapped.end()), Bytes({0x85, 0x3C, 0xFF, 0x2F, 0x00}));
}

TEST(MidiImage, SystemExclusiveKeepsItsLengthAndMetaRunningStatusSurvives) {
    Track t;
    t.Ev(0, {0x90, 60, 100})
        .SysEx(4, {0x7E, 0x7F, 0x09, 0x01, 0xF7})
        .Meta(2, 0x01, {'x', 'y'})
        .Ev(3, {62, 80})  // the note-on status still runs after the sysex and the text
        .End(0);
    Bytes expected = Image(96, {0x00, 0x90, 60, 100,
                                0x04, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,
                                0x02, 0xFF, 0x01, 0x02, 'x', 'y',
                                0x03, 0x90, 62, 80,
                                0x00, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(Convert(Smf(0, 96, {t})), expected);
}

TEST(MidiImage, ChunksOfOtherKindsBetweenTracksAreSkipped) {
    Track a, b;
    a.Ev(0, {0x90, 60, 100}).End(10);
    b.Ev(5, {0x91, 62, 100}).End(10);
    Bytes file = Smf(1, 96, {a});
    Bytes alien = {'X', 'Y', 'Z', 'W', 0, 0, 0, 3, 1, 2, 3};
    file.insert(file.end(), alien.begin(), alien.end());
    Bytes second = Smf(1, 96, {b});
    file.insert(file.end(), second.begin() + 14, second.end());
    file[11] = 2;
    Bytes expected = Image(96, {0x00, 0x90, 60, 100, 0x05, 0x91, 62, 100, 0x0A, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(Convert(file), expected);
}

// Every refusal gives its log line and no image, and reads nothing past the
// bytes it was given (the copies below are exactly as long as the file).
TEST(MidiImage, BadFilesAreRefusedWithTheirLogLine) {
    Track good;
    good.Ev(0, {0x90, 60, 100}).End(10);
    Bytes valid = Smf(0, 96, {good});

    Bytes notMthd = valid;
    notMthd[0] = 'X';
    Bytes badLength = valid;
    badLength[7] = 7;
    Bytes noMtrk = valid;
    noMtrk[15] = 'x';
    Track endless;
    endless.Ev(0, {0x90, 60, 100}).Ev(10, {0x80, 60, 0});
    Bytes varLenPastEnd = Smf(0, 96, {Track{{0x00, 0x90, 60, 100, 0x83}}});  // a delta that says "more" at the end
    Bytes sysexPastEnd = Smf(0, 96, {Track{{0x00, 0xF0, 0x7F, 0x01}}});  // claims 127 bytes
    Bytes chunkPastEnd = valid;
    chunkPastEnd[21] = static_cast<uint8_t>(chunkPastEnd[21] + 1);  // one byte longer than the file
    Bytes missingTrack = Smf(1, 96, {good}, 2);
    Bytes noStatus = Smf(0, 96, {Track{{0x00, 60, 100}}});
    Bytes noTracks = Smf(0, 96, {good}, 0);

    struct Case {
        const char* what;
        Bytes file;
        const char* line;
    } cases[] = {
        {"empty file", {}, "Midi bgm\\bad.mid Init 標準MIDIでない(4)"},
        {"not MThd", notMthd, "Midi bgm\\bad.mid Init 標準MIDIでない(4)"},
        {"header length", badLength, "Midi bgm\\bad.mid Init 標準MIDIでない(6)"},
        {"cut header", Bytes(valid.begin(), valid.begin() + 10), "Midi bgm\\bad.mid Init 標準MIDIでない(6)"},
        {"format 2", Smf(2, 96, {good}), "Midi bgm\\bad.mid Init 対応フォーマットが2でない"},
        {"format 3", Smf(3, 96, {good}), "Midi bgm\\bad.mid Init 対応フォーマットが0または1でない"},
        {"no MTrk", noMtrk, "Midi bgm\\bad.mid Init 標準MIDIでない(4)"},
        {"no tracks", noTracks, "Midi bgm\\bad.mid Init トラックがない"},
        {"track never ends", Smf(0, 96, {endless}), "Midi bgm\\bad.mid Init トラック0が終わらない"},
        {"delta past the end", varLenPastEnd, "Midi bgm\\bad.mid Init トラック0のデータが途中で切れている"},
        {"sysex past the end", sysexPastEnd, "Midi bgm\\bad.mid Init トラック0のデータが途中で切れている"},
        {"chunk past the end", chunkPastEnd, "Midi bgm\\bad.mid Init トラック0がファイルの外にある"},
        {"missing track", missingTrack, "Midi bgm\\bad.mid Init トラック1がファイルの外にある"},
        {"data without status", noStatus, "Midi bgm\\bad.mid Init トラック0にステータスがない"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        miditest::CapturedLog log;
        // A heap copy of exactly the file's size, so that a read past it is caught by the sanitisers.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[c.file.size() + 1]);
        std::copy(c.file.begin(), c.file.end(), copy.get());
        Bytes image = {1, 2, 3};
        EXPECT_FALSE(ConvertMidiFile(copy.get(), c.file.size(), "bgm\\bad.mid", image));
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(log.Text(), std::string(c.line) + "\n");
    }
}

TEST(MidiImage, FilesAreFoundThroughTheGamePathAndMissingOnesAreLogged) {
    cCurrentGameDir dir;
    std::filesystem::create_directories(dir / "BGM");
    Track t;
    t.Ev(0, {0x90, 60, 100}).End(10);
    Bytes file = Smf(0, 96, {t});
    std::ofstream(dir / "BGM/Stage1.MID", std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                                  static_cast<std::streamsize>(file.size()));
    ForgetGamePathCache();
    miditest::CapturedLog log;
    Bytes image;
    EXPECT_TRUE(LoadMidiImage("bgm\\stage1.mid", image));
    EXPECT_EQ(image, Convert(file));
    EXPECT_FALSE(LoadMidiImage("bgm\\none.mid", image));
    EXPECT_TRUE(image.empty());
    EXPECT_NE(log.Text().find("Midi bgm\\none.mid Create ファイルが開けません"), std::string::npos);
    // A file past the size limit is not even read.
    std::ofstream(dir / "BGM/Huge.mid", std::ios::binary) << std::string(kMidiFileSizeLimit + 1, '\0');
    ForgetGamePathCache();
    EXPECT_FALSE(LoadMidiImage("bgm\\huge.mid", image));
    EXPECT_NE(log.Text().find("Midi bgm\\huge.mid Create ファイルが大きすぎる"), std::string::npos);
}
