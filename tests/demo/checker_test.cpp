// The checker must catch the faults that would break the game: a damaged
// picture, a wave the sound layer refuses, a MIDI file the stream player
// cannot convert, a corrupt Ogg page, a cell the runtime reads left blank, a
// transparent pixel in an opaque picture, a System.ini without its end, a
// missing system sound.
#include <gtest/gtest.h>

#include <functional>

#include "demo/demo_tools.h"

namespace demo_test {
namespace {

using Bytes = std::vector<uint8_t>;

uint32_t Le32(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24); }
uint32_t Be32(const Bytes& b, size_t at) { return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; }

// Index of pixel (x, y) in an 8-bit bottom-up bitmap.
size_t PixelAt(const Bytes& bmp, int x, int y) {
    int w = static_cast<int>(Le32(bmp, 18)), h = static_cast<int>(Le32(bmp, 22));
    size_t stride = (static_cast<size_t>(w) + 3) & ~size_t{3};
    return Le32(bmp, 10) + static_cast<size_t>(h - 1 - y) * stride + x;
}

struct Damage {
    const char* file;
    const char* expected;  // part of the checker's message
    std::function<void(Bytes&)> apply;
};

TEST(DemoChecker, ReportsEachDamagedFile) {
    TempDir dir("damaged");
    std::filesystem::copy(BuiltGameDir() + "/bmp", dir.Path() / "bmp", std::filesystem::copy_options::recursive);
    std::filesystem::copy(BuiltGameDir() + "/wave", dir.Path() / "wave", std::filesystem::copy_options::recursive);
    std::filesystem::copy(BuiltGameDir() + "/bgm", dir.Path() / "bgm", std::filesystem::copy_options::recursive);
    std::filesystem::copy(BuiltGameDir() + "/System.ini", dir.Path() / "System.ini");

    const std::vector<Damage> damages = {
        {"bmp/Title.bmp", "not a loadable bitmap", [](Bytes& b) { b.resize(b.size() / 2); }},
        {"wave/Jump.wav", "not PCM", [](Bytes& b) { b[20] = 3; }},
        {"wave/Coin.wav", "is silent", [](Bytes& b) { std::fill(b.begin() + 44, b.end(), uint8_t{0}); }},
        {"bgm/Forest.mid", "format 2", [](Bytes& b) { b[9] = 2; }},
        {"bgm/Cave.mid", "does not end with end-of-track",
         [](Bytes& b) {
             // drop the last track's end-of-track event and shorten its chunk to match
             size_t at = 14, last = 0;
             while (at + 8 <= b.size()) {
                 last = at;
                 at += 8 + Be32(b, at + 4);
             }
             uint32_t len = Be32(b, last + 4) - 3;
             b.resize(b.size() - 3);
             for (int k = 0; k < 4; ++k) b[last + 4 + k] = static_cast<uint8_t>(len >> (24 - 8 * k));
         }},
        {"bgm/Title.ogg", "wrong checksum", [](Bytes& b) { b[b.size() / 2] ^= 0x5A; }},
        {"bmp/Accessory.bmp", "character gauge bar",
         [](Bytes& b) {
             for (int x = 0; x < 50; ++x) b[PixelAt(b, x, 210)] = 0;
         }},
        {"bmp/StatusWindow.bmp", "holds transparent pixels", [](Bytes& b) { b[PixelAt(b, 300, 10)] = 0; }},
        {"bmp/Word.bmp", "digit", [](Bytes& b) {
             for (int y = 160; y < 192; ++y)
                 for (int x = 96; x < 128; ++x) b[PixelAt(b, x, y)] = 0;
         }},
        {"System.ini", "Exit", [](Bytes& b) {
             std::string text(b.begin(), b.end());
             text = text.substr(0, text.find("Exit"));
             b.assign(text.begin(), text.end());
         }},
    };
    for (const Damage& d : damages) {
        Bytes bytes = ReadBytes(dir.Path() / d.file);
        ASSERT_FALSE(bytes.empty()) << d.file;
        d.apply(bytes);
        WriteBytes(dir.Path() / d.file, bytes);
    }
    std::filesystem::remove(dir.Path() / "wave/Cursor.wav");

    RunResult r = RunCommand(CheckerPath() + " " + dir.Path().string());
    EXPECT_EQ(r.exitCode, 1);
    for (const Damage& d : damages) {
        std::string line = std::string(d.file) + ": ";
        size_t at = r.output.find(line);
        ASSERT_NE(at, std::string::npos) << d.file << " was not reported:\n" << r.output;
        EXPECT_NE(r.output.find(d.expected, at), std::string::npos) << d.file << " without \"" << d.expected << "\":\n" << r.output;
    }
    EXPECT_NE(r.output.find("wave/Cursor.wav: is missing"), std::string::npos) << r.output;
    // files that were left alone are not blamed
    EXPECT_EQ(r.output.find("bmp/Block.bmp"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("bgm/Boss.mid"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace demo_test
