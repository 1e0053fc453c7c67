/*
 * Maps one draw onto the inclusive range between two bounds.
 */
#include "stage/code/random_range.h"

#include <cstdint>

int RandomBetween(int boundA, int boundB, int draw) {
    const long long low = boundA < boundB ? boundA : boundB;
    const long long high = boundA < boundB ? boundB : boundA;
    const long long span = high - low + 1;
    // Bounds 5 and 2 with draw 41: 41 % 4 = 1, giving 3.
    const long long offset = static_cast<long long>(static_cast<uint32_t>(draw)) % span;
    return static_cast<int>(low + offset);
}
