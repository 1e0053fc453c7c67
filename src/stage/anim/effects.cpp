/*
 * Builds a hit effect: its drawn size comes from the effect record, its place is the centre of the
 * two boxes' overlap plus a random jitter, and its player is started on the effect's schedule.
 */
#include "stage/anim/effects.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "data/database.h"

cRunningEffect MakeHitEffect(int effect, const cBoxEdges& a, const cBoxEdges& b, int size, const cDatabase& db,
                             const cScheduleTable* table, cGameRandom& random) {
    cRunningEffect e;
    e.nEffect = effect;
    // A number outside the database gives a 0 by 0 effect.
    const cEffectData* rec = effect >= 0 && effect < db.EffectCount() ? &db.m_Effect[static_cast<size_t>(effect)] : nullptr;
    const int w = rec ? rec->m_nWidth : 0;
    const int h = rec ? rec->m_nHeight : 0;
    const int s = std::max(1, size);
    // Scaling needs the record's flag and a size above 1: 32 by 32 at size 3 draws 96 by 96.
    if (rec && rec->m_bScale && s > 1) {
        e.nWidth = w * s;
        e.nHeight = h * s;
        e.bScaled = 1;
    } else {
        e.nWidth = w;
        e.nHeight = h;
    }
    const double left = std::max(a.dLeft, b.dLeft), right = std::min(a.dRight, b.dRight);
    const double top = std::max(a.dTop, b.dTop), bottom = std::min(a.dBottom, b.dBottom);
    // Edges are inclusive: left 10 and right 19 give a centre of 10 + 5 = 15.
    const double cx = left + std::floor((right - left + 1) / 2);
    const double cy = top + std::floor((bottom - top + 1) / 2);
    // The remainder spans 0..8s, and subtracting 4s centres it. The x offset is drawn before the y
    // offset.
    const int dx = random.Next() % (8 * s + 1) - 4 * s;
    const int dy = random.Next() % (8 * s + 1) - 4 * s;
    e.dX = cx - e.nWidth / 2 + dx;
    e.dY = cy - e.nHeight / 2 + dy;
    e.player.SetTable(table, TABLE_EFFECT);
    e.player.Start(effect, true);
    return e;
}
