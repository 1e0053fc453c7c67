// The stage and palette files as whole-file contents, for the file kind
// registry (qvdata dump, build and check): "*.stg4_NNN" stages,
// "CommonPalette.cplt4" and the stage palette exports of "data\plt4".
// Tools write what these hold: the fix-ups that precede the runtime's own
// saves are not applied, so a dump builds back byte for byte.
#pragma once

#include <string>
#include <vector>

#include "data/data_file.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"

class cStageFile : public cDataFileContent {
public:
    cStageData stage;
    // The version of the file it was read from (0 when not read from a file).
    uint32_t nVersionRead = 0;
    void Content(cRecordIO& io) override;
};

// The common palette's layout: an empty body and the three lists. The stage
// palette exports of "data\plt4" are read with the same layout.
class cPaletteFile : public cDataFileContent {
public:
    cCommonPaletteData palette;
    void Content(cRecordIO& io) override;
};

// Findings of `qvdata check` beyond a clean load.
void CheckStageContent(const cStageData& stage, uint32_t version, std::vector<std::string>& findings);
