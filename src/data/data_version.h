// The data version this program writes at the head of every file, and the
// version records are saved at and kept in memory.
#pragma once

#include <cstdint>

constexpr int DATA_VERSION = 576;

#define QUORVEL_VERSION_TEXT "0.1"

// Version written into every file and used for every record in memory.
extern uint32_t g_nSaveVersion;

// Sets the save version for its lifetime (tools and tests that write files
// of an older version) and restores the previous one after.
class cScopedSaveVersion {
public:
    explicit cScopedSaveVersion(uint32_t version) : previous_(g_nSaveVersion) { g_nSaveVersion = version; }
    ~cScopedSaveVersion() { g_nSaveVersion = previous_; }
    cScopedSaveVersion(const cScopedSaveVersion&) = delete;
    cScopedSaveVersion& operator=(const cScopedSaveVersion&) = delete;

private:
    uint32_t previous_;
};
