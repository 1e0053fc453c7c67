// What a character keeps of its flows: the running instances (parallel to
// the flow definitions of its record), the serial counter, the group marks,
// the flags that finish a RunFlows, and the hero's queue of item commands
// left for after its flows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/stage/flow_data.h"
#include "stage/flow/flow.h"

struct cCharaFlows {
    std::vector<cFlow> vFlows;
    int32_t nSerial = 0;                                 // serial of the next flow built
    std::array<uint8_t, FLOW_GROUPS> aGroupRunning{};    // by group number
    std::array<uint8_t, FLOW_GROUPS> aGroupEnded{};      // ended in this step
    int32_t bGroupReleasePending = 0;
    int32_t bDeletionPending = 0;
    int32_t bAnimeRequested = 0;                         // a command asked for the moving animation
    std::vector<cCommandData> vDeferred;                 // flow changes applied after its flows
    int32_t nBusy = 0;                                   // its flows are being fired or stepped (0 between sub-steps)
    // The definitions the flows point into; a copied character points
    // elsewhere and relinks before its flows are used (never hashed).
    const cFlowData* pLinked = nullptr;

    template <class V>
    void VisitState(V& v) {
        v("flows", vFlows); v("serial", nSerial); v("groupRunning", aGroupRunning); v("groupEnded", aGroupEnded);
        v("groupReleasePending", bGroupReleasePending); v("deletionPending", bDeletionPending);
        v("animeRequested", bAnimeRequested); v("busy", nBusy);
        v.Derived("deferred", static_cast<int>(vDeferred.size()));
        for (const cCommandData& c : vDeferred) v.Record("deferredCommand", c);
    }
};
