// The fuzz targets' verdict on one play: a play the runtime would have ended
// by closing on an error is a finding (an abort, so that libFuzzer keeps the
// input), unless QUORVEL_FUZZ_CLOSE_OK is set in the environment.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "headless_play.h"

inline void JudgePlay(const cHeadlessPlay& play) {
    if (!play.fatal || std::getenv("QUORVEL_FUZZ_CLOSE_OK")) return;
    std::fprintf(stderr, "the runtime would close on an error after %ld frames: %s\n", play.frames,
                 play.fatalText.empty() ? "an index outside a game container (see the log)" : play.fatalText.c_str());
    std::abort();
}
