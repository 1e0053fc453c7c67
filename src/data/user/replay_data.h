// A replay's recording: the random seed of the attempt and player 1's input
// as runs of equal direction words and of equal button words.
#pragma once

#include <cstdint>
#include <vector>

#include "data/data_record.h"

class cReplayData : public cDataRecord {
public:
    int32_t m_nSeed = 0;
    // Direction runs and button runs: a value and for how many frames it held.
    std::vector<int16_t> m_vecDirValues;
    std::vector<int16_t> m_vecButtonValues;
    std::vector<int32_t> m_vecDirLengths;
    std::vector<int32_t> m_vecButtonLengths;

    // Playback position (not stored).
    size_t m_nDirRun = 0;
    size_t m_nButtonRun = 0;
    int32_t m_nDirUsed = 0;
    int32_t m_nButtonUsed = 0;

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;

    // Seed 0, no runs, playback at the start.
    void Reset();
    void ResetPlayback();
    bool Empty() const { return m_vecDirValues.empty(); }
    // Number of frames playback gives (the two channels of a recording made
    // by the game are equally long).
    int64_t Frames() const;

    // Appends one frame.
    void Record(uint16_t directions, uint16_t buttons);
    // Writes the next frame into `directions` and `buttons` and returns false;
    // returns true (writing nothing) when the recording is exhausted.
    bool PlayBack(uint16_t& directions, uint16_t& buttons);
};
