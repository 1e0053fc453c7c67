/*
 * Copies the five database sizes that references are clamped against into a fresh limits record.
 */
#include "data/database.h"
#include "data/stage/load_rules.h"

cReferenceLimits ReferenceLimitsOf(const cDatabase& db) {
    cReferenceLimits limits;
    limits.nBgm = db.BgmCount();
    limits.nSound = db.SoundCount();
    limits.nEffect = db.EffectCount();
    limits.nCharaEffect = db.CharaEffectCount();
    limits.nAnimeSet = db.AnimeSetCount();
    return limits;
}
