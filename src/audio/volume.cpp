#include "audio/volume.h"

#include <algorithm>
#include <cmath>

#include "core/checked_index.h"

namespace sound {

namespace {
// The volume of each of the options' eleven levels, in hundredths of a decibel.
constexpr int kLevels[kVolumeLevelCount] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
}

int VolumeOfLevel(int level) { return At(kLevels, level); }

float GainOfVolume(int v) {
    // The lowest volume is silence, not a very quiet sound.
    if (v <= kVolumeMin) return 0.0f;
    if (v >= kVolumeMax) return 1.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(v) / 2000.0));
}

int ClampVolume(long long v) { return static_cast<int>(std::clamp<long long>(v, kVolumeMin, kVolumeMax)); }

}  // namespace sound
