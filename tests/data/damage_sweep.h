// The damage sweeps that every file kind goes through: each prefix of a
// well-formed file, and the file with an absurd count put into each aligned
// word, must end the load with a message or load small: never a crash, a
// hang or a runaway allocation.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "round_trip.h"

// A content filled with short lists and texts, so that a sweep stays quick.
template <class Content>
Content SmallFilledContent(uint32_t seed) {
    Content c;
    cFillOptions o;
    o.seed = seed;
    o.maxList = 2;
    o.maxText = 5;
    FillContent(c, o);
    return c;
}

template <class Content>
void ExpectEveryPrefixFails(Content& content) {
    std::vector<uint8_t> bytes = ContentBytes(content);
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        Content back;
        std::string error;
        EXPECT_FALSE(LoadContentBytes(prefix, back, true, &error)) << n << " of " << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty()) << n;
    }
    Content whole;
    EXPECT_TRUE(LoadContentBytes(bytes, whole));
}

// `slack`: what a load may add beyond twice the file (lists that the
// runtime fills up to their lengths).
template <class Content>
void ExpectHugeCountsAreHarmless(Content& content, size_t slack = 4096) {
    std::vector<uint8_t> bytes = ContentBytes(content);
    for (size_t at = 4; at + 4 <= bytes.size(); at += 4) {
        for (uint32_t huge : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x10000000u}) {
            std::vector<uint8_t> damaged = bytes;
            for (int i = 0; i < 4; ++i) damaged[at + static_cast<size_t>(i)] = static_cast<uint8_t>(huge >> (8 * i));
            Content back;
            if (LoadContentBytes(damaged, back)) {
                EXPECT_LT(ContentBytes(back).size(), 2 * damaged.size() + slack) << at;
            }
        }
    }
}
