// How an effect state takes the parameters of its record: each kind names
// the parameters it reads and the least value with which it can run.
#pragma once

#include <cstdint>

// What one effect kind reads of the five parameters of its record.
struct cEffectKindInfo {
    const char* szName = "";          // the kind's name in the editor
    int nParams = 1;                  // parameters read, the duration first
    const char* aszParam[5] = {};     // their names, for the log
    int32_t anLeast[5] = {};          // the least value the kind can run with (kAnyValue: none)
};

// Every parameter is kept within this bound whatever the file holds, so that
// the timing and drawing arithmetic cannot overflow; no editor value comes
// near it.
inline constexpr int32_t kEffectParamBound = 1 << 24;
inline constexpr int32_t kAnyValue = -kEffectParamBound;

// Copies the parameters that `info` reads into `out` (the others become 0).
// A value below the kind's least value (a duration, division count,
// roughness, interval or strength of 0 would divide by zero or never end) is
// raised to it, and a value beyond kEffectParamBound is brought to the
// bound; when `log` is set each such change writes one line to the report
// log, naming the family ("screen effect", "character effect"), the entry,
// the kind and the parameter.
void ReadEffectParams(const cEffectKindInfo& info, const int32_t (&in)[5], int32_t (&out)[5], const char* family,
                      int entry, bool log);
