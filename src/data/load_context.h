// What reading a record file needs besides its bytes: the file's version, the
// rules its stage and palette records are checked against, and the game's two
// reading choices. The caller of a load makes the context; the reader puts
// the file's version into it and hands it to every record it reads.
#pragma once

#include <cstdint>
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

// What palette records and placed objects are checked against while they are
// read or saved. Where a palette is not known, references into it are left
// alone, so a tool reading one file without its project changes nothing.
struct cLoadRules {
    cPaletteLists common;
    cPaletteLists stage;
    cReferenceLimits limits;
    // False: save exactly what the records hold (tools writing a file back);
    // true: run the checks and fix-ups that precede every save.
    bool bFixUpBeforeSave = true;
};

struct cLoadContext {
    // The version of the file being read (the reader sets it from the file's head).
    uint32_t nVersion = 0;
    cLoadRules rules;
    // Flows whose disabled byte is set are dropped from every flow list as it
    // is read, unless the project keeps them.
    bool bKeepDisabledFlows = false;
    // Carriage returns are removed from texts as they are read (the game reads
    // so; the file tools may ask for the texts as stored).
    bool bRemoveCR = true;
};

// Puts `rules` in the place of `target` for its lifetime (a stage's own
// palette while the stage's records are read) and restores it after.
class cScopedLoadRules {
public:
    cScopedLoadRules(cLoadRules& target, const cLoadRules& rules) : target_(target), previous_(target) {
        target_ = rules;
    }
    ~cScopedLoadRules() { target_ = previous_; }
    cScopedLoadRules(const cScopedLoadRules&) = delete;
    cScopedLoadRules& operator=(const cScopedLoadRules&) = delete;

private:
    cLoadRules& target_;
    cLoadRules previous_;
};
