// The game's random numbers: state = state * 214013 + 2531011 (mod 2^32),
// each draw gives the 15 bits (state >> 16) & 0x7FFF. Every thread has its own
// state; a stage seeds the game thread's from its replay seed, so that a
// replay repeats every choice.
#pragma once

#include <cstdint>

void GameSeed(uint32_t seed);
int GameRand();
uint32_t GameRandState();
