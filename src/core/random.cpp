#include "core/random.h"

namespace {
thread_local uint32_t t_state = 1;
}

void GameSeed(uint32_t seed) { t_state = seed; }

int GameRand() {
    t_state = t_state * 214013u + 2531011u;
    return static_cast<int>((t_state >> 16) & 0x7FFFu);
}

uint32_t GameRandState() { return t_state; }
