// The frame's animation work, done by the simulation after the sub-steps so
// that drawing only reads: base and extra animations, character effects
// (a dead character whose death effect ended leaves the list), running
// effects, the screen effect and the background layers' own scrolling.
#include "core/log.h"
#include "data/database.h"
#include "stage/world/stage_world.h"

// Unless forced, setting the current set again changes nothing.
void cStageWorld::SetAnimeSet(cChara& c, int set, bool force) {
    if (!force && set == c.m_anime.m_nAnimeSet) return;
    c.m_anime.m_nAnimeSet = set;
    // An out-of-range set, -1 included, is still stored. The base player loses its table and shows
    // 0. Each bad value is logged once, and only when a database is loaded.
    if (set < 0 || set >= static_cast<int>(m_vAnimeSetTables.size())) {
        if (m_ctx.pDatabase && m_badInput.First(BAD_ANIME_SET, set))
            ReportLog("animation set %d is past the %zu sets of the database; the character shows no animation", set,
                      m_vAnimeSetTables.size());
        c.m_anime.m_base.SetTable(nullptr, 0);
        return;
    }
    // The table id is 1000 plus the set, for the state hash.
    c.m_anime.m_base.SetTable(&m_vAnimeSetTables[static_cast<size_t>(set)], TABLE_ANIME_SET_BASE + set);
    // SetTable has just put the player on schedule 0, and this forces the standing or flying base
    // state.
    c.m_anime.SetBaseState(c.m_bFlying ? BASE_FLY : BASE_STAND);
}

void cStageWorld::StartCharaEffect(cChara& c, int entry, int mode, bool repeat) {
    if (entry == 0) {
        c.m_effect.Stop();
        c.m_nCharaEffect = 0;
        return;
    }
    const cStageEffectTables& tables = EffectTables();
    if (entry < 0 || entry >= tables.chara.Count()) {
        if (m_badInput.First(BAD_CHARA_EFFECT, entry))
            ReportLog("character effect %d is past the database; it is left out", entry);
        return;
    }
    c.m_effect.Start(tables.chara, entry, mode, repeat);
    // The entry is recorded only when Start left the effect running.
    c.m_nCharaEffect = c.m_effect.Active() ? entry : 0;
}

void cStageWorld::StartScreenEffect(int entry, int mode, bool repeat) {
    const cStageEffectTables& tables = EffectTables();
    if (entry == 0) {
        m_screenEffect.Stop();
        return;
    }
    if (entry < 0 || entry >= tables.screen.Count()) {
        if (m_badInput.First(BAD_SCREEN_EFFECT, entry))
            ReportLog("screen effect %d is past the database; it is left out", entry);
        return;
    }
    m_screenEffect.Start(tables.screen, entry, mode, repeat);
}

void cStageWorld::ChangeFlying(cChara& c, int setting) {
    const int wasFlying = c.m_bFlying;
    c.SetFlyingSetting(setting);
    if (c.m_bFlying == wasFlying) return;
    // The walking and flying bodies differ: a crush check right after the
    // switch would be unfair.
    c.m_nGrace = 2;
    // Landing clears velocity and acceleration.
    if (!c.m_bFlying) c.m_dVX = c.m_dVY = c.m_dAX = c.m_dAY = 0.0;
    // The bottom edge is kept across the body change: a bottom of 100 and a new height of 32 put
    // the top at 69.
    const double bottom = c.m_dBottom;
    ApplyBody(c);
    c.MoveTo(c.m_dX, bottom - c.m_nHeight + 1);
}

void cStageWorld::AdvanceFrameAnimations() {
    const cStageEffectTables& tables = EffectTables();
    auto advance = [&](cChara& c) {
        c.m_anime.AdvanceFrame();
        if (c.m_effect.Step(tables.chara)) c.m_nCharaEffect = 0;
    };
    // The hero steps first, then every live character.
    if (cHero* h = Hero()) advance(*h);
    m_charas.ForEachLive([&](cStageChara& c) {
        advance(c);
        // A removed character waits until its effect stops; the list is compacted once after the
        // walk.
        if (c.m_bRemoved && !c.m_effect.Active()) RemoveChara(c);
    });
    m_charas.Compact();

    // Effects step before the filter, so one reporting SCHEDULE_END leaves in the same frame.
    for (cRunningEffect& e : m_vEffects) e.nValue = e.player.Step();
    std::erase_if(m_vEffects, [](const cRunningEffect& e) { return !e.player.HasSchedules() || e.nValue == SCHEDULE_END; });
    m_screenEffect.Step(tables.screen);
    m_backs.StepAutoScroll();
    for (cStageItem& it : m_vItems) ++it.m_nFrames;
    // The presentation advances last, after all animation state of the frame.
    AdvancePresentation(*this);
}
