// The common palette ("data\CommonPalette.cplt4"): block, character and
// item types shared by every stage. Loaded once at start-up.
#pragma once

#include "data/data_record.h"
#include "data/stage/palette.h"

constexpr const char* COMMON_PALETTE_PATH = "data\\CommonPalette.cplt4";

class cCommonPaletteData : public cDataRecord {
public:
    cPalette m_palette;

    // Its own entries are checked against itself while it is read.
    cLoadRules RulesForThisPalette() const;

    void Tail(cRecordIO& io) override;
};

// Start-up step: "data\CommonPalette.cplt4" into the runtime
// (cRuntime::pCommonPalette). Failure: "%s のロードに失敗！" with the path.
bool LoadProjectCommonPalette();
