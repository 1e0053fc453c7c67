// What the rules of palette records consult while a stage or palette is read
// or saved: the common palette, the palette of the stage being read, and the
// sizes of the databases that records refer to. A loader installs a scope for
// the time it reads; records look it up through CurrentLoadRules(). Files are
// read one at a time (as g_nLoadVersion already requires), so one current
// scope for the process is enough.
#pragma once

#include <cstddef>
#include <vector>

class cBlockData;
class cCharaData;
class cItemData;

// The three lists of a palette (the common palette, or a stage's own); null
// lists where the palette is not known.
struct cPaletteLists {
    const std::vector<cBlockData>* pBlocks = nullptr;
    const std::vector<cCharaData>* pCharas = nullptr;
    const std::vector<cItemData>* pItems = nullptr;
};

// Database sizes; -1 where the database is not known (a tool without the
// project), in which case references into it are left as they are.
struct cReferenceLimits {
    int nBgm = -1;
    int nSound = -1;
    int nEffect = -1;
    int nCharaEffect = -1;
    int nAnimeSet = -1;
};

struct cLoadRules {
    // Where a palette is not known, references into it are left alone, so a
    // tool reading one file without its project changes nothing.
    cPaletteLists common;
    cPaletteLists stage;
    cReferenceLimits limits;
    // False: save exactly what the records hold (tools writing a file back);
    // true: run the checks and fix-ups that precede every save.
    bool bFixUpBeforeSave = true;
};

// The database sizes of the runtime's project (unknown ones -1).
cReferenceLimits ReferenceLimitsOfRuntime();

// The rules in force: the innermost installed scope, else the process-wide
// common palette and database of the runtime.
cLoadRules CurrentLoadRules();

// Installs `rules` for its lifetime.
class cScopedLoadRules {
public:
    explicit cScopedLoadRules(const cLoadRules& rules);
    ~cScopedLoadRules();
    cScopedLoadRules(const cScopedLoadRules&) = delete;
    cScopedLoadRules& operator=(const cScopedLoadRules&) = delete;

private:
    cLoadRules rules_;
    const cLoadRules* previous_;
};

// Flows whose disabled byte is set are dropped from every flow list as it is
// read, unless the project keeps them (its system data says so) or this is
// set: start-up sets it when the editor launched the runtime.
extern bool g_bKeepDisabledFlows;

// True when `index` (a stored signed 16-bit index) designates an element of
// a list of `count` elements; a negative index never does.
inline bool IndexDesignates(long long index, size_t count) {
    return index >= 0 && static_cast<unsigned long long>(index) < count;
}
