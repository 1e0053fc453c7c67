#include "core/runtime.h"
#include "data/database.h"
#include "data/stage/load_rules.h"

cReferenceLimits ReferenceLimitsOfRuntime() {
    cReferenceLimits limits;
    if (!g_pRuntime || !g_pRuntime->pDatabase) return limits;
    const cDatabase& db = *g_pRuntime->pDatabase;
    limits.nBgm = db.BgmCount();
    limits.nSound = db.SoundCount();
    limits.nEffect = db.EffectCount();
    limits.nCharaEffect = db.CharaEffectCount();
    limits.nAnimeSet = db.AnimeSetCount();
    return limits;
}
