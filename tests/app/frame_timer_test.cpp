/*
 * Checks the frame pacing helpers: the whole-millisecond interval a frame rate gives, a timer that
 * admits a frame once its due time is reached and re-bases on late frames, a counter that
 * publishes frames per second when a window closes, and a ring whose average changes only when it
 * wraps.
 */
#include <gtest/gtest.h>

#include "app/frame/frame_timer.h"

namespace {

TEST(FrameInterval, WholeMillisecondsAndSafeRates) {
    struct Case {
        int rate, ms;
    } cases[] = {{60, 16}, {30, 33}, {120, 8}, {1, 1000}, {1000, 1}, {2000, 0}, {0, 16}, {-5, 16}};
    for (auto c : cases) EXPECT_EQ(FrameIntervalMs(c.rate), c.ms) << "rate " << c.rate;
}

TEST(FrameTimer, FirstCallSucceedsThenWaitsTheInterval) {
    cFrameTimer t;
    // The first call admits at once and sets due to 1000 + 16; 1015 is one millisecond short.
    EXPECT_TRUE(t.Try(1000, 60));
    EXPECT_EQ(t.Due(), 1016u);
    EXPECT_FALSE(t.Try(1015, 60));
    EXPECT_TRUE(t.Try(1016, 60));
    EXPECT_EQ(t.Due(), 1032u);
}

TEST(FrameTimer, LateFramesAreNotMadeUp) {
    cFrameTimer t;
    t.Try(0, 60);
    // A frame that came 100 ms late re-bases the schedule on now.
    EXPECT_TRUE(t.Try(116, 60));
    // The next due time is 116 + 16, not the 32 a fixed schedule would give.
    EXPECT_EQ(t.Due(), 132u);
    EXPECT_FALSE(t.Try(131, 60));
}

TEST(FrameTimer, SurvivesTheClockWrapping) {
    cFrameTimer t;
    // 0xFFFFFFF8 + 16 wraps to 8, so 0xFFFFFFFF must still compare as before due and 8 as reaching
    // it.
    EXPECT_TRUE(t.Try(0xFFFFFFF8u, 60));
    EXPECT_FALSE(t.Try(0xFFFFFFFFu, 60));
    EXPECT_TRUE(t.Try(8, 60));
}

TEST(FrameCounter, PublishesOncePerSecond) {
    cFrameCounter c;
    int published = -1;
    // 62 frames 16 ms apart fill the first window (0..992 ms).
    for (uint32_t now = 0; now < 1000; now += 16) published = c.Count(now);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(c.Count(1008), 63);  // the window closes: the running count is published
    EXPECT_EQ(c.Count(1024), 63);
}

TEST(ProcessingRing, AverageChangesOnlyWhenTheRingWraps) {
    cProcessingRing r;
    // The average is recomputed only on every sixteenth Put: the first recompute gives 176 >> 4 =
    // 11, and fifteen more puts of 100 leave it there.
    for (int i = 0; i < 15; ++i) r.Put(10);
    EXPECT_EQ(r.Average(), 0);
    r.Put(26);
    EXPECT_EQ(r.Average(), (15 * 10 + 26) >> 4);
    for (int i = 0; i < 15; ++i) r.Put(100);
    EXPECT_EQ(r.Average(), (15 * 10 + 26) >> 4);
    r.Put(100);
    EXPECT_EQ(r.Average(), 100);
}

}  // namespace
