/*
 * Checks the sound volume helpers against fixed numbers. GainOfVolume turns a volume in hundredths
 * of a decibel into a linear gain, and VolumeOfLevel maps the eleven option levels to volumes.
 * Levels outside that table and ClampVolume's device range are checked too.
 */
#include <gtest/gtest.h>

#include "audio/volume.h"
#include "core/close_request.h"

namespace {

TEST(SoundVolume, HundredthsOfDecibelBecomeAmplitude) {
    // The expected gains follow 10^(volume/2000): -2000 gives 10^-1 = 0.1, and -600 gives 10^-0.3
    // ≈ 0.501187. Volumes of -10000 and below give exactly 0, and positive volumes give 1.0.
    struct Case {
        int volume;
        double gain;
    } cases[] = {
        {0, 1.0},       {-600, 0.501187},  {-2000, 0.1},  {-3000, 0.0316228}, {-6000, 0.001},
        {-9999, 1.0012e-5}, {-10000, 0.0}, {-20000, 0.0}, {500, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // The tolerance is relative (1e-4 of the expected gain) plus 1e-9, so the zero cases must
        // come out within 1e-9 of zero.
        EXPECT_NEAR(sound::GainOfVolume(c.volume), c.gain, c.gain * 1e-4 + 1e-9);
    }
}

TEST(SoundVolume, ElevenOptionLevels) {
    const int expected[] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
    for (int level = 0; level < 11; ++level) EXPECT_EQ(sound::VolumeOfLevel(level), expected[level]);
    // Louder with every level, and level 0 is silence.
    EXPECT_EQ(sound::GainOfVolume(sound::VolumeOfLevel(0)), 0.0f);
    for (int level = 1; level < 11; ++level)
        EXPECT_GT(sound::GainOfVolume(sound::VolumeOfLevel(level)), sound::GainOfVolume(sound::VolumeOfLevel(level - 1)));
}

TEST(SoundVolume, LevelOutsideTheTableTakesTheIndexConvention) {
    // Levels 11 and -1 both give -10000 and each one requests a close, which makes two. The reset
    // on both sides keeps the count from leaking into other tests.
    ResetCloseRequests();
    EXPECT_EQ(sound::VolumeOfLevel(11), -10000);
    EXPECT_EQ(sound::VolumeOfLevel(-1), -10000);
    EXPECT_EQ(CloseRequestCount(), 2);
    ResetCloseRequests();
}

TEST(SoundVolume, ClampKeepsTheDeviceRange) {
    EXPECT_EQ(sound::ClampVolume(-10001), -10000);
    EXPECT_EQ(sound::ClampVolume(1), 0);
    EXPECT_EQ(sound::ClampVolume(-2345), -2345);
    // An argument far outside the int range still clamps to the low end.
    EXPECT_EQ(sound::ClampVolume(-5000000000LL), -10000);
}

}  // namespace
