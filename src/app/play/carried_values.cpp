/*
 * Moves hero values from a stage's clear to the next stage's set-up through the play record's
 * carry entries. Store copies each kind enabled in the system data's carry flags into the entry
 * and marks it stored, taking values from the hero's running state or its status block. Restore
 * reads entry 0 back into a character record and the stage values, and CarriedHpSp hands out HP
 * and SP on their own. Forget clears stored flags by the system data's forget list. HP, SP, time,
 * lives and music use the entry's own fields; every other kind goes through CopyKind between
 * status blocks.
 */
#include "app/play/carried_values.h"

#include <algorithm>

#include "app/frame/runtime.h"
#include "core/checked_index.h"
#include "data/stage/chara_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"

namespace {

bool IsCarried(const cRuntime& rt, int kind) {
    const std::vector<uint8_t>& flags = rt.System().m_CarryFlags;
    // A kind beyond the end of the flag list counts as not carried.
    return InRange(flags, kind) && At(flags, kind) != 0;
}

// Copies the members of one kind between two character records.
void CopyKind(int kind, cCharaData& to, const cCharaData& from) {
    switch (kind) {
        case CARRY_GRAPHIC:
            to.m_nGraphic = from.m_nGraphic;
            // Sheet and column travel with the graphic number, so the three stay consistent.
            to.m_nGraphicSheet = from.m_nGraphicSheet;
            to.m_nGraphicColumn = from.m_nGraphicColumn;
            break;
        case CARRY_ANIME_SET: to.m_nAnimeSet = from.m_nAnimeSet; break;
        case CARRY_Z: to.m_nZ = from.m_nZ; break;
        case CARRY_TRANSPARENT: to.m_bTransparent = from.m_bTransparent; break;
        case CARRY_CHARA_EFFECT:
            to.m_nCharaEffect = from.m_nCharaEffect;
            to.m_nCharaEffectMode = from.m_nCharaEffectMode;
            to.m_bCharaEffectRepeat = from.m_bCharaEffectRepeat;
            break;
        case CARRY_FIXED_FACING: to.m_bFixedFacing = from.m_bFixedFacing; break;
        case CARRY_FLYING: to.m_nFlying = from.m_nFlying; break;
        case CARRY_INVINCIBLE:
            to.m_nInvincible = from.m_nInvincible;
            to.m_nInvincibleDisplay = from.m_nInvincibleDisplay;
            break;
        case CARRY_GIANT: to.m_nGiant = from.m_nGiant; break;
        case CARRY_SCROLL_SYNC: to.m_bSyncScroll = from.m_bSyncScroll; break;
        case CARRY_VIEW:
            to.m_nViewShape = from.m_nViewShape;
            to.m_nSight = from.m_nSight;
            break;
        case CARRY_MAX_HP: to.m_nMaxHP = from.m_nMaxHP; break;
        case CARRY_MAX_SP: to.m_nMaxSP = from.m_nMaxSP; break;
        case CARRY_BODY_BOX: to.m_nBodyBox = from.m_nBodyBox; break;
        case CARRY_POWER: to.m_nPower = from.m_nPower; break;
        case CARRY_IMPACT: to.m_nImpact = from.m_nImpact; break;
        case CARRY_DEFENCE: to.m_nDefence = from.m_nDefence; break;
        case CARRY_IMPACT_RESIST: to.m_nImpactResist = from.m_nImpactResist; break;
        case CARRY_STOP: to.m_nStop = from.m_nStop; break;
        // The flow list is copied as a whole container.
        case CARRY_FLOWS: to.m_vFlows = from.m_vFlows; break;
        default: break;  // HP, SP, time, lives and music live in the entry's own fields
    }
}

// The entry's status block as a character record; null when this build
// embeds another class there (tests of the file layer).
cCharaData* StatusOf(cCarryData& entry) { return entry.m_Status.As<cCharaData>(); }

}  // namespace

void StoreCarriedValues(cRuntime& rt, int heroIndex, const cCarrySource& hero) {
    cPlayData& play = rt.Play();
    cCarryData& entry = play.CarryEntry(heroIndex);
    // The stored field is set even when no kind is carried, so Restore then runs but finds no
    // stored kinds.
    play.m_bCarryStored = 1;
    // Null when the entry's status block holds another class; then only the kinds with entry
    // fields can be stored.
    cCharaData* status = StatusOf(entry);
    for (int kind = 0; kind < CARRY_KIND_COUNT; ++kind) {
        if (!IsCarried(rt, kind)) continue;
        switch (kind) {
            case CARRY_HP: entry.m_nHp = hero.nHp; break;
            case CARRY_SP: entry.m_nSp = hero.nSp; break;
            case CARRY_TIME: entry.m_nTime = hero.nTimeLeft; break;
            case CARRY_LIVES: entry.m_nLives = hero.nLives; break;
            case CARRY_BGM: entry.m_nBgm = hero.nBgm; break;
            case CARRY_CHARA_EFFECT:
                // continue skips SetStored, so a kind that could not be copied is never marked
                // stored.
                if (!status) continue;
                // The running effect, not the one the hero was created with.
                status->m_nCharaEffect = hero.nCharaEffect;
                status->m_nCharaEffectMode =
                    static_cast<uint8_t>(std::clamp<int32_t>(hero.nCharaEffectMode, 0, 255));
                status->m_bCharaEffectRepeat = hero.nCharaEffectRepeat;
                break;
            default:
                // Without a status block on either side, the kind is skipped and stays unmarked.
                if (!status || !hero.pStatus) continue;
                CopyKind(kind, *status, *hero.pStatus);
                break;
        }
        // The stored flags are per kind, not per hero entry.
        play.SetStored(kind, true);
    }
}

cCarriedStageValues RestoreCarriedValues(cRuntime& rt, cCharaData& chara) {
    cCarriedStageValues out;
    cPlayData& play = rt.Play();
    // With nothing stored, every field of the result stays false or 0.
    if (play.m_bCarryStored == 0) return out;
    // Only entry 0 is read, whichever hero index was stored.
    cCarryData& entry = play.CarryEntry(0);
    const cCharaData* status = StatusOf(entry);
    for (int kind = 0; kind < CARRY_KIND_COUNT; ++kind) {
        // Restore checks only the stored flags, not the carry list; CarriedHpSp checks both.
        if (!play.IsStored(kind)) continue;
        switch (kind) {
            case CARRY_HP:
            case CARRY_SP: break;  // handed to the created hero (CarriedHpSp)
            case CARRY_TIME:
                out.bTimeLeft = true;
                out.nTimeLeft = entry.m_nTime;
                break;
            case CARRY_LIVES:
                out.bLives = true;
                // Lives go straight into the play record; the result only reports that they
                // changed.
                play.m_nLives = entry.m_nLives;
                break;
            case CARRY_BGM:
                out.bBgm = true;
                out.nBgm = entry.m_nBgm;
                break;
            default:
                // Without a status block, the status kinds leave chara unchanged.
                if (!status) break;
                CopyKind(kind, chara, *status);
                // The restored graphic is raised from 0 to 1.
                if (kind == CARRY_GRAPHIC && chara.m_nGraphic == 0) chara.m_nGraphic = 1;
                break;
        }
    }
    return out;
}

cCarriedHpSp CarriedHpSp(const cRuntime& rt) {
    cCarriedHpSp out;
    cPlayData& play = rt.Play();
    // The empty check guards the At on entry 0.
    if (play.m_bCarryStored == 0 || play.m_vecCarry.empty()) return out;
    const cCarryData& entry = At(play.m_vecCarry, 0);
    if (IsCarried(rt, CARRY_HP) && play.IsStored(CARRY_HP)) {
        out.bHp = true;
        out.nHp = entry.m_nHp;
    }
    if (IsCarried(rt, CARRY_SP) && play.IsStored(CARRY_SP)) {
        out.bSp = true;
        out.nSp = entry.m_nSp;
    }
    return out;
}

// Forgets by the system data's forget flags, leaving the entry's stored values in place.
void ForgetCarriedValues(cRuntime& rt) { rt.Play().ForgetCarriedValues(rt.System().m_ForgetFlags); }
