/*
 * Stage and palette files are described here as whole-file contents for the file-kind registry.
 * The Content methods swap in load rules that have fix-up before save turned off, so tools write
 * back exactly what a file holds. CheckStageContent adds findings that a clean load does not
 * catch, and it is wired into the stage kind's check. The three namespace-scope registrars enter
 * the stage, common-palette and stage-palette kinds, each with a name matcher and a factory.
 */
#include "data/stage/stage_file_kinds.h"

#include <memory>

#include "core/log.h"
#include "data/file_kinds.h"
#include "data/record_io.h"
#include "data/stage/load_rules.h"

namespace {

// The file tools write back exactly what a file holds.
cLoadRules ToolRules(const cLoadRules& rules) {
    cLoadRules tool = rules;
    // Only this flag differs from the caller's rules. Without the change, saving would run FixUp
    // and a dumped stage might not build back to the same bytes.
    tool.bFixUpBeforeSave = false;
    return tool;
}

template <class T>
void CheckPlacements(const std::vector<T>& placed, const char* what, const cStageData& stage,
                     std::vector<std::string>& findings) {
    for (size_t i = 0; i < placed.size(); ++i) {
        const T& p = placed[i];
        // Only the upper edges are compared. On a 20 x 15 map, a block at x 20 or y 15 is
        // reported.
        if (p.m_nX >= stage.m_nWidth || p.m_nY >= stage.m_nHeight)
            findings.push_back(FormatText("placed %s %zu stands at %u, %u, outside the %d x %d map", what, i, p.m_nX,
                                          p.m_nY, stage.m_nWidth, stage.m_nHeight));
    }
}

}  // namespace

void cStageFile::Content(cRecordIO& io) {
    // The tool rules replace the record I/O's rules while the stage is read or written.
    cScopedLoadRules rules(io.Rules(), ToolRules(io.Rules()));
    // The version is taken only while reading a file, so the trailer check sees the version the
    // file actually had.
    if (io.LoadingFile()) nVersionRead = io.Version();
    io.SingleChild("stage", stage);
}

void cPaletteFile::Content(cRecordIO& io) {
    cScopedLoadRules rules(io.Rules(), ToolRules(io.Rules()));
    io.SingleChild("palette", palette);
}

void CheckStageContent(const cStageData& stage, uint32_t version, std::vector<std::string>& findings) {
    if (stage.HeroStartIndex() < 0)
        findings.push_back("no hero start is placed (a placed character with computer flag 0 and a graphic): "
                           "play refuses the stage");
    // The same rule CheckStageFile applies, so a tool flags what the runtime would refuse as
    // damaged.
    if (version >= STAGE_TRAILER_CHECKED_FROM && stage.m_nTrailerRead != STAGE_TRAILER)
        findings.push_back(FormatText("the file ends with %u, not %u: the runtime refuses it as damaged",
                                      stage.m_nTrailerRead, STAGE_TRAILER));
    CheckPlacements(stage.m_vBlocks, "block", stage, findings);
    CheckPlacements(stage.m_vCharas, "character", stage, findings);
    CheckPlacements(stage.m_vItems, "item", stage, findings);
    for (size_t i = 0; i < stage.m_vCharas.size(); ++i) {
        int32_t carried = stage.m_vCharas[i].m_nCarriedItem;
        // A carried item of -1 means none. Any other value must designate one of the placed items;
        // with 3 items, a value of 5 is reported.
        if (carried != -1 && !IndexDesignates(carried, stage.m_vItems.size()))
            findings.push_back(FormatText("placed character %zu carries item %d; the stage places %zu items", i,
                                          carried, stage.m_vItems.size()));
    }
}

namespace {

const cFileKindRegistrar kStageKind({
    .name = "stage",
    .summary = "stage file (*.stg4_NNN)",
    .matchName = [](std::string_view file) { return MatchFileSuffix(file, ".stg4_", 3); },
    .create = [] { return std::make_unique<cStageFile>(); },
    .check =
        [](cDataFileContent& content, std::vector<std::string>& findings) {
            const cStageFile& file = static_cast<cStageFile&>(content);
            CheckStageContent(file.stage, file.nVersionRead, findings);
        },
});

const cFileKindRegistrar kCommonPaletteKind({
    .name = "common-palette",
    .summary = "common palette (data\\CommonPalette.cplt4)",
    .matchName =
        [](std::string_view file) {
            // An exact "CommonPalette.cplt4" match takes precedence over the mere ".cplt4"
            // extension.
            int exact = MatchExactName(file, "CommonPalette.cplt4");
            return exact ? exact : MatchExtension(file, ".cplt4");
        },
    .create = [] { return std::make_unique<cPaletteFile>(); },
    .check = nullptr,
});

const cFileKindRegistrar kStagePaletteKind({
    .name = "stage-palette",
    .summary = "stage palette export (data\\plt4\\*.plt4)",
    .matchName = [](std::string_view file) { return MatchExtension(file, ".plt4"); },
    .create = [] { return std::make_unique<cPaletteFile>(); },
    .check = nullptr,
});

}  // namespace
