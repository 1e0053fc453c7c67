// Volumes are kept in hundredths of a decibel, from -10000 (silence) to 0
// (full). The options offer eleven levels of them.
#pragma once

namespace sound {

constexpr int kVolumeMin = -10000;
constexpr int kVolumeMax = 0;
constexpr int kVolumeLevelCount = 11;

// Hundredths of a decibel of option level 0..10 (-10000 ... 0); a level
// outside the table takes the checked-index convention.
int VolumeOfLevel(int level);

// Linear amplitude of a volume: 10^(v / 2000); -10000 and below are silent.
float GainOfVolume(int hundredthsOfDb);

// Clamped into -10000..0.
int ClampVolume(long long hundredthsOfDb);

}  // namespace sound
