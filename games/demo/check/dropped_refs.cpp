/*
 * Finds references that a stage file or the common palette holds on disk but that play loses while
 * reading it. LoadStored reads the file a second time through a cStoredContent wrapper, with the
 * reader's fix-ups switched off. CompareInheritance and CompareBlocks then walk that stored copy
 * and the record play produced side by side. They report each entry whose stored reference is
 * non-zero but whose played one is zero, so the played record must come from the runtime's own
 * load of the same file.
 */
#include <string>

#include "data/data_file.h"
#include "data/data_stream.h"
#include "data/game_path.h"
#include "data/record_io.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_data.h"
#include "demo_data_check.h"

namespace {

// Adapts one record to the data-file loader: the content is a single child member of the given
// name. The record is held by reference, so the caller's object is filled in place and must
// outlive the content.
template <class T>
struct cStoredContent : cDataFileContent {
    T& record;
    const char* name;
    cStoredContent(T& r, const char* n) : record(r), name(n) {}
    void Content(cRecordIO& io) override { io.SingleChild(name, record); }
};

// The stage record's JSON member, and the common palette's.
template <class T>
bool LoadStored(const std::string& gamePath, T& record, const char* member) {
    std::string disk;
    cDataReader file;
    // A game path that does not resolve, or a file that will not open, fails the same way as a
    // failed parse; callers report all three as "does not load as it stands".
    if (!ResolveGamePath(gamePath, disk) || !file.OpenDisk(disk)) return false;
    file.SetFixUps(false);
    cStoredContent<T> content(record, member);
    return LoadDataContent(file, content);
}

// A reference that the file holds but play no longer has after reading it:
// the loader's validation found it pointing at nothing at that moment (for
// example a palette's block naming an item of a list not read yet).
template <class T>
void CompareInheritance(const std::vector<T>& stored, const std::vector<T>& played, size_t first,
                        const std::string& where, const char* what, cCheckReport& report) {
    // Only indices present in both lists are compared, so entries beyond the shorter list are
    // never checked; `first` skips leading entries.
    for (size_t i = first; i < stored.size() && i < played.size(); ++i) {
        ++report.referencesChecked;
        // Only a non-zero value that became zero counts; one changed to another non-zero value is
        // not reported. Example: stored 3, played 0 at index 2 reports "palette character 2: its
        // inheritance is dropped when the file is read".
        if (stored[i].m_nInheritFrom != 0 && played[i].m_nInheritFrom == 0)
            report.Problem(where, std::string(what) + " " + std::to_string(i) + ": its inheritance is dropped when the file is read");
    }
}

void CompareBlocks(const std::vector<cBlockData>& stored, const std::vector<cBlockData>& played, size_t first,
                   const std::string& where, const char* what, cCheckReport& report) {
    // Blocks are checked for both inheritance and carried item, so each compared block adds two to
    // referencesChecked.
    CompareInheritance(stored, played, first, where, what, report);
    for (size_t i = first; i < stored.size() && i < played.size(); ++i) {
        ++report.referencesChecked;
        if (stored[i].m_nItemPalette != 0 && played[i].m_nItemPalette == 0)
            report.Problem(where, std::string(what) + " " + std::to_string(i) +
                                      ": its carried item is dropped when the file is read");
    }
}

}  // namespace

void CheckDroppedReferences(const std::string& gamePath, const cStageData& played, const std::string& where,
                            cCheckReport& report) {
    cStageData stored;
    if (!LoadStored(gamePath, stored, "stage")) {
        report.Problem(where, "does not load as it stands");
        return;
    }
    // Entry 0 of each palette is replaced by the empty type in any case.
    CompareBlocks(stored.m_palette.vBlocks, played.m_palette.vBlocks, 1, where, "palette block", report);
    CompareInheritance(stored.m_palette.vCharas, played.m_palette.vCharas, 1, where, "palette character", report);
    CompareInheritance(stored.m_palette.vItems, played.m_palette.vItems, 1, where, "palette item", report);
    // Placed lists have no empty-type entry, so they are compared from index 0.
    CompareBlocks(stored.m_vBlocks, played.m_vBlocks, 0, where, "placed block", report);
    CompareInheritance(stored.m_vCharas, played.m_vCharas, 0, where, "placed character", report);
    CompareInheritance(stored.m_vItems, played.m_vItems, 0, where, "placed item", report);
}

void CheckDroppedCommonReferences(const cCommonPaletteData& played, cCheckReport& report) {
    cCommonPaletteData stored;
    // The common palette keeps its record under the member "palette", where a stage uses "stage".
    if (!LoadStored(COMMON_PALETTE_PATH, stored, "palette")) {
        report.Problem("CommonPalette.cplt4", "does not load as it stands");
        return;
    }
    CompareBlocks(stored.m_palette.vBlocks, played.m_palette.vBlocks, 1, "CommonPalette.cplt4", "block", report);
}
