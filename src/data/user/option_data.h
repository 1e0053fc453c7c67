// The player's options ("user_data\Option.dat") and the start-up dialog's
// choice ("user_data\Boot.dat").
#pragma once

#include <cstdint>
#include <string>

#include "data/data_record.h"

// Ranking registration modes of the options.
enum eRankMode : int32_t {
    RANK_MODE_MANUAL_ASK = 0,    // F3, name asked each time
    RANK_MODE_MANUAL_FIXED = 1,  // F3, the options' name
    RANK_MODE_AUTO_ASK = 2,      // at the end of the stage, name asked
    RANK_MODE_AUTO_FIXED = 3,    // at the end of the stage, the options' name
};

class cOptionData : public cDataRecord {
public:
    int32_t m_nColorSet = 0;    // 0..23: "bmp\hbt\hbt%02d.dat" in 8-bit DirectDraw mode
    int32_t m_bMusic = 1;
    int32_t m_nSeVolume = 7;    // 0..10
    int32_t m_nRankMode = RANK_MODE_MANUAL_ASK;
    std::string m_strRankName = "aaa";

    static constexpr int32_t kMaxColorSet = 23;
    static constexpr int32_t kMaxSeVolume = 10;
    static constexpr int32_t kMaxRankMode = 3;

    void RegisterFields(uint32_t version) override;
    // The options scene only ever steps within these ranges; a file outside
    // them would index the volume table or name a colour set that is not there.
    void FixUpAfterLoad(const cLoadContext& context) override;
};

class cBootData : public cDataRecord {
public:
    int32_t m_nDrawMode = 1;    // 1 Direct3D, 0 DirectDraw
    int32_t m_bNoDialog = 0;    // do not show the start-up dialog again

    void RegisterFields(uint32_t version) override;
};
