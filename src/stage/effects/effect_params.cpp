/*
 * Clamps an effect record's parameters against one kind's row before a state uses them.
 */
#include "stage/effects/effect_params.h"

#include "core/log.h"

void ReadEffectParams(const cEffectKindInfo& info, const int32_t (&in)[5], int32_t (&out)[5], const char* family,
                      int entry, bool log) {
    for (int i = 0; i < 5; ++i) {
        out[i] = 0;
        if (i >= info.nParams) continue;
        int32_t v = in[i];
        // The least value is applied before the shared bounds, so kAnyValue leaves only the bound.
        if (v < info.anLeast[i]) v = info.anLeast[i];
        if (v < kAnyValue) v = kAnyValue;
        if (v > kEffectParamBound) v = kEffectParamBound;
        if (v != in[i] && log)
            ReportLog("%s %d \"%s\": \"%s\" %d -> %d", family, entry, info.szName, info.aszParam[i], in[i], v);
        out[i] = v;
    }
}
