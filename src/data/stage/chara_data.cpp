/*
 * Declares the file layout of cCharaData and its fix-ups. RegisterFields lists the fixed fields
 * and skips those a file's version predates, and Tail adds the position, the carried item, the
 * inheritance mask, the conditions and the flows. AfterLoad zeroes the settings an older file
 * could not hold. FixUpAfterLoad then drops flows, checks the inheritance source, copies inherited
 * groups through CopyGroup and clamps everything through Validate. Before a save, Validate runs
 * only when the rules ask for it.
 */
#include "data/stage/chara_data.h"

#include "data/record_io.h"
#include "data/stage/load_rules.h"
#include "data/stage/palette_rules.h"

// A field is in the layout only when the file's version reaches the version that brought it. A
// version 200 file holds defence and the two effect modes, but not the body box, sync scroll or
// invincible display.
void cCharaData::RegisterFields(uint32_t version) {
    Field("nInheritFrom", m_nInheritFrom);
    Field("nInheritIndex", m_nInheritIndex);
    Text("strName", m_strName);
    Field("nCondMode", m_nCondMode);
    Field("bLatch", m_bLatch);
    Field("nFacing", m_nFacing);
    Field("nChainCount", m_nChainCount);
    Field("nChainOffsetX", m_nChainOffsetX);
    Field("nChainStepX", m_nChainStepX);
    Field("nChainOffsetY", m_nChainOffsetY);
    Field("nChainStepY", m_nChainStepY);
    Field("bChainMirrorX", m_bChainMirrorX);
    Field("bChainMirrorY", m_bChainMirrorY);
    Field("nGraphic", m_nGraphic);
    Field("nGraphicSheet", m_nGraphicSheet);
    Field("nGraphicColumn", m_nGraphicColumn);
    Field("nAnimeSet", m_nAnimeSet);
    Field("nZ", m_nZ);
    Field("bTransparent", m_bTransparent);
    Field("nCharaEffect", m_nCharaEffect);
    if (version >= 196) Field("nCharaEffectMode", m_nCharaEffectMode);
    Field("bCharaEffectRepeat", m_bCharaEffectRepeat);
    Field("nDeathEffect", m_nDeathEffect);
    if (version >= 196) Field("nDeathEffectMode", m_nDeathEffectMode);
    Field("bMarkShown", m_bMarkShown);
    Field("nMark", m_nMark);
    Field("bComputer", m_bComputer);
    Field("nKeyPlayer", m_nKeyPlayer);
    Field("nGroup", m_nGroup);
    Field("nCharaId", m_nCharaId);
    Field("nFlying", m_nFlying);
    Field("bFixedFacing", m_bFixedFacing);
    Field("nInvincible", m_nInvincible);
    if (version >= 285) Field("nInvincibleDisplay", m_nInvincibleDisplay);
    Field("bBlockChara", m_bBlockChara);
    Field("nGiant", m_nGiant);
    if (version >= 210) Field("bSyncScroll", m_bSyncScroll);
    Field("nViewShape", m_nViewShape);
    Field("nSight", m_nSight);
    Field("nMaxHP", m_nMaxHP);
    Field("nMaxSP", m_nMaxSP);
    Field("nStop", m_nStop);
    if (version >= 201) Field("nBodyBox", m_nBodyBox);
    Field("nPower", m_nPower);
    Field("nImpact", m_nImpact);
    Field("nHitEffect", m_nHitEffect);
    if (version >= 168) Field("nDefence", m_nDefence);
    Field("nImpactResist", m_nImpactResist);
    Field("nScore", m_nScore);
    Field("bSpare", m_bSpare);
    Field("bGroupActivation", m_bGroupActivation);
    Field("nActivationMark", m_nActivationMark);
    Field("nActivityRange", m_nActivityRange);
    Field("nWakeRule", m_nWakeRule);
}

// The order here is the order in the file, after the fixed fields.
void cCharaData::Tail(cRecordIO& io) {
    io.Value("x", m_nX);
    io.Value("y", m_nY);
    io.Value("carriedItem", m_nCarriedItem);
    io.ByteList("inherit", m_vInherit);
    io.ChildList("conditions", m_vConditions);
    io.ChildList("flows", m_vFlows);
}

void cCharaData::AfterLoad(const cLoadContext& context) {
    // Settings an older editor did not have start as a new character's.
    const uint32_t v = context.nVersion;
    // Fields the version did not hold were never read, and an element kept by a list resize would
    // otherwise carry its earlier values. Each is set to 0, which is also its default.
    if (v < 168) m_nDefence = 0;
    if (v < 196) {
        m_nCharaEffectMode = 0;
        m_nDeathEffectMode = 0;
    }
    if (v < 201) m_nBodyBox = 0;
    if (v < 210) m_bSyncScroll = 0;
    if (v < 285) m_nInvincibleDisplay = 0;
}

// There are 37 groups, 0 to 36, matching m_vInherit. They do not follow field order: the computer
// flag is group 1 and the conditions are group 4. Group 36 copies the whole flow list. Any other
// value copies nothing.
void cCharaData::CopyGroup(size_t group, const cCharaData& from) {
    switch (group) {
        case 0: m_strName = from.m_strName; break;
        case 1:
            m_bComputer = from.m_bComputer;
            m_nKeyPlayer = from.m_nKeyPlayer;
            break;
        case 2: m_nGroup = from.m_nGroup; break;
        case 3: m_nCharaId = from.m_nCharaId; break;
        case 4:
            m_nCondMode = from.m_nCondMode;
            m_bLatch = from.m_bLatch;
            m_vConditions = from.m_vConditions;
            break;
        case 5: m_nFacing = from.m_nFacing; break;
        case 6: m_nChainCount = from.m_nChainCount; break;
        case 7:
            m_nChainOffsetX = from.m_nChainOffsetX;
            m_nChainStepX = from.m_nChainStepX;
            m_bChainMirrorX = from.m_bChainMirrorX;
            break;
        case 8:
            m_nChainOffsetY = from.m_nChainOffsetY;
            m_nChainStepY = from.m_nChainStepY;
            m_bChainMirrorY = from.m_bChainMirrorY;
            break;
        case 9:
            m_nGraphic = from.m_nGraphic;
            m_nGraphicSheet = from.m_nGraphicSheet;
            m_nGraphicColumn = from.m_nGraphicColumn;
            break;
        case 10: m_nAnimeSet = from.m_nAnimeSet; break;
        case 11: m_nZ = from.m_nZ; break;
        case 12: m_bTransparent = from.m_bTransparent; break;
        case 13:
            m_nCharaEffect = from.m_nCharaEffect;
            m_nCharaEffectMode = from.m_nCharaEffectMode;
            m_bCharaEffectRepeat = from.m_bCharaEffectRepeat;
            break;
        case 14:
            m_nDeathEffect = from.m_nDeathEffect;
            m_nDeathEffectMode = from.m_nDeathEffectMode;
            break;
        case 15:
            m_bMarkShown = from.m_bMarkShown;
            m_nMark = from.m_nMark;
            break;
        case 16: m_bFixedFacing = from.m_bFixedFacing; break;
        case 17: m_nFlying = from.m_nFlying; break;
        case 18:
            m_nInvincible = from.m_nInvincible;
            m_nInvincibleDisplay = from.m_nInvincibleDisplay;
            break;
        case 19: m_bBlockChara = from.m_bBlockChara; break;
        case 20: m_nGiant = from.m_nGiant; break;
        case 21: m_bSyncScroll = from.m_bSyncScroll; break;
        case 22:
            m_nViewShape = from.m_nViewShape;
            m_nSight = from.m_nSight;
            break;
        case 23: m_nMaxHP = from.m_nMaxHP; break;
        case 24: m_nMaxSP = from.m_nMaxSP; break;
        case 25: m_nBodyBox = from.m_nBodyBox; break;
        case 26: m_nPower = from.m_nPower; break;
        case 27: m_nImpact = from.m_nImpact; break;
        case 28: m_nHitEffect = from.m_nHitEffect; break;
        case 29: m_nDefence = from.m_nDefence; break;
        case 30: m_nImpactResist = from.m_nImpactResist; break;
        case 31: m_nStop = from.m_nStop; break;
        case 32:
            m_nActivityRange = from.m_nActivityRange;
            m_nWakeRule = from.m_nWakeRule;
            break;
        case 33:
            m_bGroupActivation = from.m_bGroupActivation;
            m_nActivationMark = from.m_nActivationMark;
            break;
        case 34: m_nScore = from.m_nScore; break;
        case 35: m_bSpare = from.m_bSpare; break;
        case 36: m_vFlows = from.m_vFlows; break;
        default: break;
    }
}

void cCharaData::ApplyInheritance(const cLoadRules& rules) {
    ::ApplyInheritance(*this, rules, &cPaletteLists::pCharas, CHARA_INHERIT_GROUPS);
}

void cCharaData::Validate(const cLoadRules& rules) {
    ValidateInheritSource(*this, rules, &cPaletteLists::pCharas);
    // Database references that designate nothing would stop the game when the
    // character appears; they fall back to entry 0.
    ClampReference(m_nAnimeSet, rules.limits.nAnimeSet);
    // Both the creation effect and the death effect are checked against the character-effect
    // count; the hit effect is checked against the general effect count.
    ClampReference(m_nCharaEffect, rules.limits.nCharaEffect);
    ClampReference(m_nDeathEffect, rules.limits.nCharaEffect);
    ClampReference(m_nHitEffect, rules.limits.nEffect);
    // The ranges of the status table: several of these index fixed tables of
    // play (eight groups, eight Z layers, sixty activation marks).
    ClampInto(m_nZ, 0, 7);
    ClampInto(m_nGroup, 0, 7);
    ClampInto(m_nCharaId, 0, 99);
    ClampInto(m_nMark, 0, 119);
    ClampInto(m_nFlying, 0, 3);
    ClampInto(m_nInvincible, 0, 2);
    // Giant has no 0; its range starts at 1.
    ClampInto(m_nGiant, 1, 10);
    ClampInto(m_nViewShape, 0, 4);
    ClampInto(m_nSight, 0, 40);
    // HP and SP are bounded at six digits.
    ClampInto(m_nMaxHP, 0, 999999);
    ClampInto(m_nMaxSP, 0, 999999);
    ClampInto(m_nStop, 0, 200);
    ClampInto(m_nBodyBox, 0, 3);
    // Power and score are signed and may go down to -999999.
    ClampInto(m_nPower, -999999, 999999);
    // The impact bounds of -20 to 20 fit within its int8_t type.
    ClampInto(m_nImpact, -20, 20);
    ClampInto(m_nDefence, 0, 999999);
    ClampInto(m_nImpactResist, 0, 20);
    ClampInto(m_nScore, -999999, 999999);
    // The activation mark range, 0 to 59, differs from the displayed mark's 0 to 119.
    ClampInto(m_nActivationMark, 0, 59);
    ClampInto(m_nActivityRange, 0, 3);
    ClampInto(m_nWakeRule, 0, 2);
}

void cCharaData::FixUpAfterLoad(const cLoadContext& context) {
    // Flows are dropped before inheritance. A flow list copied in by group 36 afterwards is not
    // passed through DropDisabledFlows in this call.
    DropDisabledFlows(m_vFlows, context);
    ValidateInheritSource(*this, context.rules, &cPaletteLists::pCharas);
    ApplyInheritance(context.rules);
    Validate(context.rules);
}

void cCharaData::BeforeSave(const cLoadRules& rules) {
    // As with blocks, saving leaves values untouched unless bFixUpBeforeSave is set.
    if (rules.bFixUpBeforeSave) Validate(rules);
}
