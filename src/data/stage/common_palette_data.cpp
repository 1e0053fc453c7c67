#include "data/stage/common_palette_data.h"

#include <memory>
#include <optional>

#include "core/error_box.h"
#include "data/record_io.h"

cLoadRules cCommonPaletteData::RulesForThisPalette(const cLoadRules& rules) const {
    cLoadRules own = rules;
    own.common = m_palette.Lists();
    own.stage = cPaletteLists{};
    return own;
}

void cCommonPaletteData::Tail(cRecordIO& io) {
    cDataReader* file = io.LoadingFile() ? &static_cast<cRecordLoader&>(io).File() : nullptr;
    std::optional<cScopedLoadRules> scope;
    if (io.LoadingFile() || io.SavingFile()) scope.emplace(io.Rules(), RulesForThisPalette(io.Rules()));
    io.ChildList("blocks", m_palette.vBlocks);
    io.ChildList("charas", m_palette.vCharas);
    io.ChildList("items", m_palette.vItems);
    if (file && file->FixUps() && !io.Failed()) {
        // Entry 0 is the empty type (the erase of a block summon places it);
        // a list the file left empty gets one so that it exists. Common
        // entries never inherit.
        m_palette.ResetEntryZero(1);
        m_palette.ClearInheritMasks();
    }
}

std::shared_ptr<cCommonPaletteData> LoadProjectCommonPalette(const cLoadContext& context) {
    auto palette = std::make_shared<cCommonPaletteData>();
    if (palette->LoadFile(COMMON_PALETTE_PATH, ePathTrust::GameData, context)) return palette;
    ReportError("%s のロードに失敗！", COMMON_PALETTE_PATH);
    return nullptr;
}
