// The game's random numbers: state = state * 214013 + 2531011 (mod 2^32),
// each draw gives the 15 bits (state >> 16) & 0x7FFF. Every thread has its own
// state; a stage seeds the game thread's from its replay seed, so that a
// replay repeats every choice.
#pragma once

#include <cstdint>

// One generator as a value: a running stage owns one, so that its draws
// depend on nothing but its seed.
class cGameRandom {
public:
    void Seed(uint32_t seed) { m_nState = seed; }
    int Next() {
        m_nState = m_nState * 214013u + 2531011u;
        return static_cast<int>((m_nState >> 16) & 0x7FFFu);
    }
    uint32_t State() const { return m_nState; }

private:
    uint32_t m_nState = 1;
};

void GameSeed(uint32_t seed);
int GameRand();
uint32_t GameRandState();
