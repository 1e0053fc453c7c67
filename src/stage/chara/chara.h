// The moving stage characters: cChara holds what every character has (the
// status block, body and boxes, motion and contacts, riding, timers,
// animation and effect state, the triggers of the sub-step); cStageChara
// adds the record it was made from and its carried item; cHero adds the
// player's own state.
#pragma once

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/stage/chara_data.h"
#include "stage/anim/chara_anime.h"
#include "stage/anim/effects.h"
#include "stage/anim/graphic_ref.h"
#include "stage/chara/triggers.h"
#include "stage/flow/chara_flows.h"
#include "stage/effects/stage_effect_tables.h"

class cStageWorld;

enum eCharaKind { CHARA_HERO = 0, CHARA_NORMAL = 1, CHARA_BLOCK = 2 };
enum eBlockMode { BLOCKS_PASS = 0, BLOCKS_STOP = 1, BLOCKS_KILL = 2 };
constexpr int LIFETIME_UNLIMITED = INT_MAX;

// The editable status of a character, numbered as the status commands and
// code expressions number it (character variables 1 to 8 first).
enum eStatus {
    STATUS_VAR1, STATUS_VAR8 = STATUS_VAR1 + 7,
    STATUS_HP, STATUS_SP, STATUS_MAX_HP, STATUS_MAX_SP, STATUS_CHARA_ID, STATUS_Z, STATUS_MARK, STATUS_SIGHT,
    STATUS_POWER, STATUS_IMPACT, STATUS_DEFENCE, STATUS_IMPACT_RESIST, STATUS_STOP, STATUS_SCORE,
    STATUS_COUNT,
};

struct cCharaStatus {
    int32_t nHP = 0;
    int32_t nSP = 0;
    int32_t nMaxHP = 1;
    int32_t nMaxSP = 1;
    int32_t nCharaId = 0;
    int32_t nZ = 3;
    int32_t nMark = 0;
    int32_t nSight = 0;
    int32_t nPower = 0;
    int32_t nImpact = 0;
    int32_t nDefence = 0;
    int32_t nImpactResist = 0;
    int32_t nStop = 10;
    int32_t nScore = 0;
    int32_t anVar[8] = {};
    // Further status.
    int32_t nGiant = 1;            // 1..10
    int32_t nHitEffect = 0;        // effect of the body attack
    int32_t nDeathEffect = 0;      // character effect at death
    int32_t nDeathEffectMode = 0;
    int32_t nInvincible = 0;       // 0 off, 1 shots hit, 2 shots pass
    int32_t nInvincibleDisplay = 0;
    int32_t nFacing = 0;           // 0 left, 1 right
    int32_t bFixedFacing = 1;
    int32_t bTransparent = 0;
    int32_t bSyncScroll = 0;
    int32_t bMarkShown = 0;
    int32_t nBodyBox = 0;
    int32_t nViewShape = 0;
    int32_t nFlyingSetting = 0;    // the record's flying value 0..3
    cGraphicRef graphic;

    // Range of a status value (the status table).
    static std::pair<long long, long long> Range(int status);
    int32_t Get(int status) const;
    // Clamped into the status's range (HP and SP to their maximums).
    void Set(int status, long long value);
    // The status fields of a character record.
    void FromRecord(const cCharaData& r);
    // Writes the status back into a character record (carried values).
    void ToRecord(cCharaData& r) const;

    template <class V>
    void VisitState(V& v) {
        v("hp", nHP); v("sp", nSP); v("mhp", nMaxHP); v("msp", nMaxSP); v("cid", nCharaId); v("z", nZ);
        v("mark", nMark); v("sight", nSight); v("power", nPower); v("imp", nImpact); v("def", nDefence);
        v("impd", nImpactResist); v("stop", nStop); v("getsc", nScore); v("v", anVar); v("giant", nGiant);
        v("hitEffect", nHitEffect); v("deathEffect", nDeathEffect); v("deathEffectMode", nDeathEffectMode);
        v("invincible", nInvincible); v("invincibleDisplay", nInvincibleDisplay); v("facing", nFacing);
        v("fixedFacing", bFixedFacing); v("transparent", bTransparent); v("syncScroll", bSyncScroll);
        v("markShown", bMarkShown); v("bodyBox", nBodyBox); v("viewShape", nViewShape);
        v("flyingSetting", nFlyingSetting); v("graphicSheet", graphic.nSheet); v("graphicNumber", graphic.nNumber);
        v("graphicColumn", graphic.nColumn);
    }
};

// A box relative to the character's truncated position.
struct cCharaBox {
    int nOffX = 0, nOffY = 0, nWidth = 0, nHeight = 0;        // scaled
    int nBaseOffX = 0, nBaseOffY = 0, nBaseWidth = 0, nBaseHeight = 0;  // unscaled

    void Scale(int s) {
        nOffX = nBaseOffX * s;
        nOffY = nBaseOffY * s;
        nWidth = nBaseWidth * s;
        nHeight = nBaseHeight * s;
    }
    template <class V>
    void VisitState(V& v) {
        v("offX", nOffX); v("offY", nOffY); v("w", nWidth); v("h", nHeight);
        v("baseOffX", nBaseOffX); v("baseOffY", nBaseOffY); v("baseW", nBaseWidth); v("baseH", nBaseHeight);
    }
};

// Attacker serial and the sub-steps its immunity still lasts.
struct cImmunity {
    int32_t nSerial = 0;
    int32_t nLeft = 0;
    template <class V>
    void VisitState(V& v) {
        v("serial", nSerial);
        v("left", nLeft);
    }
};

// The small HP or SP gauge over a character whose value just changed
// (presentation/gauges.cpp shows and steps it).
struct cGauge {
    int32_t nShowFrames = 0;   // 120 when shown; counts down each play frame
    double dLevel = 0.0;       // 0..50 dots
    double dChange = 0.0;      // dots of the change still drawn: a loss above 0, a gain below
    double dStep = 0.0;        // what the change shrinks by per frame
    template <class V>
    void VisitState(V& v) {
        v("show", nShowFrames);
        v("level", dLevel);
        v("change", dChange);
        v("step", dStep);
    }
};

class cChara {
public:
    virtual ~cChara() = default;

    // ---- identity and setting ----
    int m_nKind = CHARA_NORMAL;
    int m_nSerial = 0;
    int m_nLifetime = LIFETIME_UNLIMITED;  // sub-steps; below 0 removes
    int m_bComputer = 1;
    int m_nGroup = 1;
    int m_bBlockChara = 0;
    int m_bActive = 0;
    int m_bOnScreen = 0;
    int m_bInSight = 0;
    int m_bAwake = 0;
    int m_bWasAwake = 0;
    int m_bRangeFreeX = 0;   // activity range unrestricted horizontally
    int m_bRangeFreeY = 0;
    int m_nWakeRule = 0;
    int m_bGroupActivation = 0;
    int m_nActivationMark = 0;
    int m_bAppearLatched = 0;  // appearance conditions once held
    int m_bRemoved = 0;        // dead: only its death animation still shows
    int m_bDeleteRequest = 0;
    int m_nMultiplier = 1;     // multiplies the step part of command times
    int m_nKeyPlayer = 0;
    cCharaStatus m_status;

    // ---- geometry (world dots) ----
    double m_dX = 0.0, m_dY = 0.0;          // body's top-left
    double m_dRight = 0.0, m_dBottom = 0.0;
    int m_nCol0 = 0, m_nCol1 = 0, m_nRow0 = 0, m_nRow1 = 0;
    int m_nWidth = 16, m_nHeight = 24;      // body, scaled
    int m_nBaseWidth = 16, m_nBaseHeight = 24;
    int m_nBodyOffX = 8, m_nBodyOffY = 8;   // inside the drawing cell, scaled
    int m_nBaseBodyOffX = 8, m_nBaseBodyOffY = 8;
    double m_dPrevX = 0.0, m_dPrevY = 0.0, m_dPrevRight = 0.0, m_dPrevBottom = 0.0;
    cCharaBox m_body;   // character against character
    cCharaBox m_shot;   // character against shot

    // ---- motion ----
    double m_dVX = 0.0, m_dVY = 0.0;
    double m_dAX = 0.0, m_dAY = 0.0;
    double m_dDecel = 0.0;
    int m_bDecelX = 1, m_bDecelY = 1;
    double m_dKX = 0.0, m_dKY = 0.0, m_dLastKY = 0.0;
    int m_bFlying = 0;
    int m_nBlockMode = BLOCKS_STOP;
    int m_bHitL = 0, m_bHitR = 0, m_bHitU = 0, m_bHitD = 0;
    int m_nWallSide = 0;          // 0 left, 1 right
    int m_nFootCell = -1;         // the cell stood on (-1 none)
    int m_nLastCell = -1;         // the last cell touched
    int m_nPrevLastCell = -1;
    int m_nAir = 0;
    int m_bAirborne = 0, m_bJumping = 0, m_bRising = 0, m_bHeadBump = 0, m_bKnockedBack = 0;
    int m_bRiding = 0;
    int m_nRideSerial = 0;        // the ridden block character (0 none)
    double m_dRideX = 0.0, m_dRideY = 0.0;
    int m_bRideNew = 0;           // the ride began in this sub-step
    int m_bGravityOff = 0;
    int m_nGrace = 0;             // crush checks spare it while positive
    int m_nPushedX = 0;           // -1 pushed leftwards, 1 rightwards, 0 not pushed
    int m_nPushedY = 0;
    int m_nTargetSerial = 0;      // target of targeted commands (0 none)
    int m_bWallTurn = 0;          // a walking character ran into a wall (turning walkers read it)
    double m_dHomeX = 0.0;        // the body's centre where it was placed or created
    double m_dHomeY = 0.0;

    // ---- combat ----
    int m_nInvincibleTimer = 0;
    std::vector<cImmunity> m_vImmunity;
    cGauge m_hpGauge, m_spGauge;
    int m_bTouchedA = 0, m_bTouchedB = 0;

    // ---- animation and effects ----
    cCharaAnime m_anime;
    cCharaEffectSlot m_effect;     // character effect
    int m_nCharaEffect = 0;        // the running character effect's number

    // ---- flows, and the triggers of the running sub-step ----
    cCharaFlows m_flows;
    cTriggerLog m_triggers;

    bool IsHero() const { return m_nKind == CHARA_HERO; }
    bool Alive() const { return !m_bRemoved; }
    int Giant() const { return m_status.nGiant; }

    // Right/bottom edges and covered cells after x (y) changed.
    void UpdateEdgesX();
    void UpdateEdgesY();
    void MoveTo(double x, double y) {
        m_dX = x;
        m_dY = y;
        UpdateEdgesX();
        UpdateEdgesY();
    }
    // Remembers the position at the start of a sub-step.
    void RememberPosition() {
        m_dPrevX = m_dX;
        m_dPrevY = m_dY;
        m_dPrevRight = m_dRight;
        m_dPrevBottom = m_dBottom;
    }
    void ClearContacts() { m_bHitL = m_bHitR = m_bHitU = m_bHitD = 0; }
    // Body box edges (closed) and shot box edges in world dots.
    cBoxEdges BodyEdges() const { return BoxEdges(m_body); }
    cBoxEdges ShotEdges() const { return BoxEdges(m_shot); }
    cBoxEdges BoxEdges(const cCharaBox& b) const;
    // Top-left of the 32 x 32 (x scale) drawing cell.
    double CellX() const { return m_dX - m_nBodyOffX; }
    double CellY() const { return m_dY - m_nBodyOffY; }
    // Flying setting 0..3 into the flying flag and block mode.
    void SetFlyingSetting(int value);
    // The flow definitions its flows run (a copy in its own record).
    virtual std::vector<cFlowData>& FlowDefinitions() = 0;

    // ---- the physics (virtual where hero and other characters differ) ----
    // Horizontal and vertical clamps: the world test for stage characters;
    // camera follow and map or range clamp for the hero.
    virtual int ClampX(cStageWorld& w) = 0;
    virtual int ClampY(cStageWorld& w) = 0;
    virtual int StepX(cStageWorld& w) = 0;
    virtual int StepY(cStageWorld& w) = 0;
    // Starts a jump of `speed` (negative: up); 1 when started, 0 when refused.
    virtual int StartJump(cStageWorld& w, double speed);

    template <class V>
    void VisitCharaState(V& v) {
        cNamedSlot<cCharaEffectSlot> effect{m_effect};
        v("kind", m_nKind); v("serial", m_nSerial); v("lifetime", m_nLifetime); v("computer", m_bComputer);
        v("group", m_nGroup); v("blockChara", m_bBlockChara); v("active", m_bActive); v("onScreen", m_bOnScreen);
        v("inSight", m_bInSight); v("awake", m_bAwake); v("wasAwake", m_bWasAwake); v("rangeFreeX", m_bRangeFreeX);
        v("rangeFreeY", m_bRangeFreeY); v("wakeRule", m_nWakeRule); v("groupActivation", m_bGroupActivation);
        v("activationMark", m_nActivationMark); v("appearLatched", m_bAppearLatched); v("removed", m_bRemoved);
        v("deleteRequest", m_bDeleteRequest); v("multiplier", m_nMultiplier); v("keyPlayer", m_nKeyPlayer);
        v.Object("status", m_status);
        v("x", m_dX); v("y", m_dY); v("right", m_dRight); v("bottom", m_dBottom); v("col0", m_nCol0);
        v("col1", m_nCol1); v("row0", m_nRow0); v("row1", m_nRow1); v("w", m_nWidth); v("h", m_nHeight);
        v("baseW", m_nBaseWidth); v("baseH", m_nBaseHeight); v("bodyOffX", m_nBodyOffX); v("bodyOffY", m_nBodyOffY);
        v("baseBodyOffX", m_nBaseBodyOffX); v("baseBodyOffY", m_nBaseBodyOffY); v("prevX", m_dPrevX);
        v("prevY", m_dPrevY); v("prevRight", m_dPrevRight); v("prevBottom", m_dPrevBottom);
        v.Object("body", m_body); v.Object("shot", m_shot);
        v("vx", m_dVX); v("vy", m_dVY); v("ax", m_dAX); v("ay", m_dAY); v("decel", m_dDecel);
        v("decelX", m_bDecelX); v("decelY", m_bDecelY); v("kx", m_dKX); v("ky", m_dKY); v("lastKy", m_dLastKY);
        v("flying", m_bFlying); v("blockMode", m_nBlockMode); v("hitL", m_bHitL); v("hitR", m_bHitR);
        v("hitU", m_bHitU); v("hitD", m_bHitD); v("wallSide", m_nWallSide); v("footCell", m_nFootCell);
        v("lastCell", m_nLastCell); v("prevLastCell", m_nPrevLastCell); v("air", m_nAir); v("airborne", m_bAirborne);
        v("jumping", m_bJumping); v("rising", m_bRising); v("headBump", m_bHeadBump);
        v("knockedBack", m_bKnockedBack); v("riding", m_bRiding); v("rideSerial", m_nRideSerial);
        v("rideX", m_dRideX); v("rideY", m_dRideY); v("rideNew", m_bRideNew); v("gravityOff", m_bGravityOff);
        v("grace", m_nGrace); v("pushedX", m_nPushedX); v("pushedY", m_nPushedY); v("target", m_nTargetSerial);
        v("wallTurn", m_bWallTurn); v("homeX", m_dHomeX); v("homeY", m_dHomeY);
        v("invincibleTimer", m_nInvincibleTimer); v("immunity", m_vImmunity); v.Object("hpGauge", m_hpGauge);
        v.Object("spGauge", m_spGauge); v("touchedA", m_bTouchedA); v("touchedB", m_bTouchedB);
        v.Object("anime", m_anime); v.Object("effect", effect); v("charaEffect", m_nCharaEffect);
        v.Object("flows", m_flows); v.Object("triggers", m_triggers);
    }
};

// Placed or summoned characters (and block characters).
class cStageChara : public cChara {
public:
    cCharaData m_data;            // the record it was made from
    int m_nCarriedItem = 0;       // serial of the item it carries (0 none)
    int m_bGone = 0;              // left the list; its slot is freed at the next compaction

    int ClampX(cStageWorld& w) override;
    int ClampY(cStageWorld& w) override;
    int StepX(cStageWorld& w) override;
    int StepY(cStageWorld& w) override;
    std::vector<cFlowData>& FlowDefinitions() override { return m_data.m_vFlows; }

    template <class V>
    void VisitState(V& v) {
        VisitCharaState(v);
        v.Record("data", m_data);
        v("carriedItem", m_nCarriedItem);
        v("gone", m_bGone);
    }
};

// The player's character.
class cHero : public cChara {
public:
    cCharaBox m_item;                 // item pick-up box
    std::vector<int32_t> m_vTaken;    // serials of take-every-touch items being touched
    int m_bDirDisabled = 0;           // direction input ignored
    int m_bButtonDisabled = 0;        // button input ignored
    int m_nFootPeriod = 0;            // under-foot effect: sub-steps left
    int m_nFootKind = 0;
    double m_dFootValue = 0.0;        // factor or speed
    int m_nItemCooldown = 0;          // block-carried item
    int m_bItemApplied = 0;           // a block item was applied this sub-step
    int m_bJumpForbidden = 0;
    int m_bJumpHeldBack = 0;          // a jump off a platform waits for the last sub-step
    double m_dHeldJumpSpeed = 0.0;
    int m_bJumpKeyControl = 0;        // jump height adjustable by key (flows)
    int m_nJumpSteps = 0;             // sub-steps since the jump started
    cCharaData m_record;              // the hero start's record (status source, flows)

    cHero() { m_nKind = CHARA_HERO; m_bComputer = 0; }

    int ClampX(cStageWorld& w) override;
    int ClampY(cStageWorld& w) override;
    int StepX(cStageWorld& w) override;
    int StepY(cStageWorld& w) override;
    int StartJump(cStageWorld& w, double speed) override;
    std::vector<cFlowData>& FlowDefinitions() override { return m_record.m_vFlows; }

    template <class V>
    void VisitState(V& v) {
        VisitCharaState(v);
        v.Object("item", m_item); v("taken", m_vTaken); v("dirDisabled", m_bDirDisabled);
        v("buttonDisabled", m_bButtonDisabled); v("footPeriod", m_nFootPeriod); v("footKind", m_nFootKind);
        v("footValue", m_dFootValue); v("itemCooldown", m_nItemCooldown); v("itemApplied", m_bItemApplied);
        v("jumpForbidden", m_bJumpForbidden); v("jumpHeldBack", m_bJumpHeldBack);
        v("heldJumpSpeed", m_dHeldJumpSpeed); v("jumpKeyControl", m_bJumpKeyControl);
        v("jumpSteps", m_nJumpSteps); v.Record("record", m_record);
    }
};
