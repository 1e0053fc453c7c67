/*
 * Builds the stage world's tables from the database and answers queries about its hero,
 * characters, camera and score.
 */
#include "stage/world/stage_world.h"

#include "data/database.h"
#include "data/user/play_data.h"
#include "stage/inspect/state_hash.h"

// These capacities let the lists take that many entries before they reallocate.
cStageWorld::cStageWorld(const cStageContext& context) : m_ctx(context) {
    m_vHero.reserve(1);
    m_vItems.reserve(64);
    m_vShots.reserve(256);
    m_vEffects.reserve(64);
    m_vToggled.reserve(64);
    for (auto& g : m_avGroups) g.reserve(64);
    m_vPlatforms.reserve(64);
    BuildTables();
}

void cStageWorld::BuildTables() {
    if (!m_ctx.pDatabase) return;
    const cDatabase& db = *m_ctx.pDatabase;
    BuildAnimeSchedules(m_animeTable, db);
    BuildEffectSchedules(m_effectTable, db);
    // There is one schedule table per animation set, in the database's order, so a set number
    // indexes m_vAnimeSetTables.
    m_vAnimeSetTables.assign(db.m_AnimeSet.size(), cScheduleTable{});
    for (size_t i = 0; i < db.m_AnimeSet.size(); ++i) BuildAnimeSetSchedules(m_vAnimeSetTables[i], db.m_AnimeSet[i].m_Anime);
    if (!m_ctx.pEffectTables) m_ownEffectTables.Prepare(db);
}

cChara* cStageWorld::FindSerial(int serial) {
    // Serial 0 names no character; the hero is matched before the character list is searched.
    if (serial == 0) return nullptr;
    if (cHero* h = Hero(); h && h->m_nSerial == serial) return h;
    return m_charas.FindSerial(serial);
}

bool cStageWorld::HeroOnScreen() const {
    const cHero* h = Hero();
    if (!h) return false;
    const cScrollAxis& ax = m_axis[AXIS_X];
    const cScrollAxis& ay = m_axis[AXIS_Y];
    // The hero is visible when its right and bottom edges reach the view's start and its left and
    // top edges lie before the view's end.
    return h->m_dRight >= ax.m_dPosition && h->m_dX < ax.m_dPosition + ax.m_nExtent && h->m_dBottom >= ay.m_dPosition &&
           h->m_dY < ay.m_dPosition + ay.m_nExtent;
}

void cStageWorld::SetAutoScrollSpeed(int axis, int speed) {
    if (axis != AXIS_X && axis != AXIS_Y) return;
    m_anScrollSet[axis] = speed;
    // A speed of 0 switches the axis' auto-scroll off.
    m_axis[axis].SetAutoScroll(speed != 0, speed, m_physics.nSubsteps);
}

int cStageWorld::StageScore() const { return m_ctx.pPlayData ? m_ctx.pPlayData->m_nStageScore : 0; }

uint64_t cStageWorld::StateHash() { return StateHashOf(*this); }

bool cStageWorld::HeroDeathOver() const {
    const cHero* h = Hero();
    return h && h->m_bRemoved && !h->m_effect.Active();
}
