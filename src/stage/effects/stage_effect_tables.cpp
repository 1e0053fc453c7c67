/*
 * Fills both prepared-effect tables from the database's lists and their reversed copies.
 */
#include "stage/effects/stage_effect_tables.h"

#include "data/database.h"

void cStageEffectTables::Prepare(const cDatabase& db) {
    chara.Prepare(db.m_CharaEffect, db.m_CharaEffectBack);
    screen.Prepare(db.m_ScrEffect, db.m_ScrEffectBack);
}
