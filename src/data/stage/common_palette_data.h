// The common palette ("data\CommonPalette.cplt4"): block, character and
// item types shared by every stage. Loaded once at start-up.
#pragma once

#include <memory>

#include "data/data_record.h"
#include "data/stage/palette.h"

constexpr const char* COMMON_PALETTE_PATH = "data\\CommonPalette.cplt4";

class cCommonPaletteData : public cDataRecord {
public:
    cPalette m_palette;

    // `rules` with this palette as the common one and no stage palette: its
    // own entries are checked against itself while it is read.
    cLoadRules RulesForThisPalette(const cLoadRules& rules) const;

    void Tail(cRecordIO& io) override;
};

// Start-up step: "data\CommonPalette.cplt4", read with `context` (the
// project's database sizes). Null after "%s のロードに失敗！" with the path.
std::shared_ptr<cCommonPaletteData> LoadProjectCommonPalette(const cLoadContext& context);
