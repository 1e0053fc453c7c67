/*
 * Each thread draws from its own thread_local generator, which starts at state 1.
 */
#include "core/random.h"

namespace {
thread_local cGameRandom t_random;
}

void GameSeed(uint32_t seed) { t_random.Seed(seed); }

int GameRand() { return t_random.Next(); }

uint32_t GameRandState() { return t_random.State(); }
