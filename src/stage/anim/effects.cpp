#include "stage/anim/effects.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "data/database.h"

bool cEffectProgress::Advance() {
    dValue += dStep;
    return dStep >= 0.0 ? dValue > dEnd : dValue < dEnd;
}

bool EffectKindIsTimed(int kind, bool screen) {
    if (screen) return kind == 1 || kind == 2 || kind == 3 || kind == 8;
    return kind == 6 || kind == 14;
}

void cEffectSlot::Prepare(const cEffectKindData& r, bool screen) {
    const double frames = std::max(1, r.m_nParam[0]) * 6.0;
    if (EffectKindIsTimed(m_nKind, screen)) {
        m_progress.dValue = 0.0;
        m_progress.dStep = 1.0 / 6.0;
        m_progress.dEnd = std::max(1, r.m_nParam[0]);
        return;
    }
    double start = r.m_nParam[1];
    double end = r.m_nParam[2];
    if (m_bReversed) std::swap(start, end);
    m_progress.dValue = start;
    m_progress.dEnd = end;
    m_progress.dStep = (end - start) / frames;
    // A start equal to its end still runs for the effect's duration.
    if (m_progress.dStep == 0.0) {
        m_progress.dValue = 0.0;
        m_progress.dStep = 1.0 / 6.0;
        m_progress.dEnd = std::max(1, r.m_nParam[0]);
    }
}

void cEffectSlot::Start(int entry, const cEffectKindData& r, int mode, bool repeat, bool screen) {
    m_nEntry = entry;
    m_nKind = r.m_nKind;
    m_nMode = std::clamp(mode, 0, 2);
    m_bRepeat = repeat ? 1 : 0;
    m_bReversed = m_nMode == EFFECT_BACKWARD ? 1 : 0;
    m_nElapsed = 0;
    m_bRunning = m_nKind != 0 ? 1 : 0;
    m_progress = {};
    if (m_bRunning) Prepare(r, screen);
}

void cEffectSlot::Stop() {
    m_nEntry = 0;
    m_nKind = 0;
    m_bRunning = 0;
    m_nElapsed = 0;
    m_progress = {};
}

bool cEffectSlot::Advance(const cEffectKindData& r, bool screen) {
    if (!m_bRunning) return false;
    ++m_nElapsed;
    if (!m_progress.Advance()) return false;
    const bool restart = m_bRepeat || (m_nMode == EFFECT_BACK_AND_FORTH && !m_bReversed);
    if (restart) {
        if (m_nMode == EFFECT_BACK_AND_FORTH) m_bReversed = !m_bReversed;
        m_nElapsed = 0;
        Prepare(r, screen);
        return false;
    }
    Stop();
    return true;
}

cRunningEffect MakeHitEffect(int effect, const cBoxEdges& a, const cBoxEdges& b, int size, const cDatabase& db,
                             const cScheduleTable* table, cGameRandom& random) {
    cRunningEffect e;
    e.nEffect = effect;
    const cEffectData* rec = effect >= 0 && effect < db.EffectCount() ? &db.m_Effect[static_cast<size_t>(effect)] : nullptr;
    const int w = rec ? rec->m_nWidth : 0;
    const int h = rec ? rec->m_nHeight : 0;
    const int s = std::max(1, size);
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
    const double cx = left + std::floor((right - left + 1) / 2);
    const double cy = top + std::floor((bottom - top + 1) / 2);
    const int dx = random.Next() % (8 * s + 1) - 4 * s;
    const int dy = random.Next() % (8 * s + 1) - 4 * s;
    e.dX = cx - e.nWidth / 2 + dx;
    e.dY = cy - e.nHeight / 2 + dy;
    e.player.SetTable(table, TABLE_EFFECT);
    e.player.Start(effect, true);
    return e;
}
