// "ステータスの操作" (a value from a constant, a random range, a status or
// a variable, applied through an operator to a variable, a status of the
// stage or of a character) and "ステータスの操作2" (the switches of a
// character, and the stage's auto-scroll speeds).
#include <algorithm>

#include "core/log.h"
#include "data/user/play_data.h"
#include "stage/code/apply_operator.h"
#include "stage/code/random_range.h"
#include "stage/code/status_table.h"
#include "stage/combat/damage.h"
#include "stage/commands/command_families.h"
#include "stage/conditions/status_access.h"
#include "stage/world/stage_world.h"

namespace {

enum eValueSource { SOURCE_CONSTANT = 0, SOURCE_RANDOM = 1, SOURCE_STATUS = 2, SOURCE_VARIABLE = 3 };
enum eOwner { OWNER_SELF = 0, OWNER_TARGET = 1, OWNER_SYSTEM = 2 };
enum ePercentBase { PERCENT_NONE = 0, PERCENT_OF_MAX = 1, PERCENT_OF_CURRENT = 2 };
// The bounds that OperateStatus applies to every variable it writes.
constexpr int kVariableMin = -999999, kVariableMax = 999999;

// These are the values of nItem for a character in OperateStatus2, 0 through 6 in this order.
enum eSwitch {
    SWITCH_VANISH = 0, SWITCH_TRANSPARENT, SWITCH_FIXED_FACING, SWITCH_FLYING, SWITCH_INVINCIBLE, SWITCH_GIANT, SWITCH_SYNC,
};

// Only the self and target owners give a character; the target counts only while alive. The system
// owner and unknown owners give null.
cChara* Owner(cScriptContext& ctx, int owner) {
    if (owner == OWNER_SELF) return &ctx.chara;
    if (owner != OWNER_TARGET) return nullptr;
    cChara* t = ctx.world.FindSerial(ctx.chara.m_nTargetSerial);
    return (t && t->Alive()) ? t : nullptr;
}

// Variable `index` of a list (0 common, 1 stage), or null (logged once).
int32_t* Variable(cStageWorld& w, int list, int index) {
    // List 0 is the common variables and any other list the stage variables. A negative or
    // too-large index is logged once per list and index pair.
    const std::span<int32_t> vars = list == 0 ? CommonVariables(w) : StageVariables(w);
    if (index >= 0 && static_cast<size_t>(index) < vars.size()) return &vars[static_cast<size_t>(index)];
    if (w.m_badInput.First(BAD_STATUS_VARIABLE, list * 65536LL + index))
        ReportLog("a status command names variable %d of the %s variables, which has %zu; it does nothing", index,
                  list == 0 ? "common" : "stage", vars.size());
    return nullptr;
}

// The result is always false, so a caller can return it directly to mean "do nothing".
bool BadStatus(cStageWorld& w, bool system, int number) {
    if (w.m_badInput.First(BAD_STATUS_NUMBER, (system ? 1000 : 0) + static_cast<long long>(number)))
        ReportLog("a status command names %s status %d, which there is not; it does nothing",
                  system ? "stage" : "character", number);
    return false;
}

// The value the command works with; false when the command does nothing.
bool SourceValue(cScriptContext& ctx, const cStatusArgs& a, int& v) {
    cStageWorld& w = ctx.world;
    switch (a.nSource) {
        case SOURCE_CONSTANT: v = a.nConstant; return true;
        // Each random source consumes one draw from the generator.
        case SOURCE_RANDOM: v = RandomBetween(a.nRandomLow, a.nRandomHigh, ctx.random.Next()); return true;
        case SOURCE_STATUS: {
            int32_t value = 0;
            if (a.nSourceOwner == OWNER_SYSTEM) {
                if (!ReadSystemStatus(w, a.nSourceStatus, value)) return BadStatus(w, true, a.nSourceStatus);
                // Infinite lives read as 0 when used as a source.
                if (a.nSourceStatus == static_cast<int>(eSystemStatus::Lives) && value == INFINITE_LIVES) value = 0;
            } else {
                const cChara* c = Owner(ctx, a.nSourceOwner);
                if (!c) return false;
                // Sight can be read only from the hero. For anyone else the command does nothing.
                if (a.nSourceStatus == static_cast<int>(eCharaStatus::Sight) && !c->IsHero()) return false;
                if (!ReadCharaStatus(*c, a.nSourceStatus, a.nSourceVariable, value))
                    return BadStatus(w, false, a.nSourceStatus);
            }
            v = value;
            return true;
        }
        case SOURCE_VARIABLE: {
            const int32_t* var = Variable(w, a.nSourceList, a.nSourceVariable);
            if (!var) return false;
            v = *var;
            return true;
        }
        // An unknown source kind gives 0, and the command still goes on to apply it.
        default: v = 0; return true;
    }
}

void SystemDestination(cScriptContext& ctx, const cStatusArgs& a, int v) {
    cStageWorld& w = ctx.world;
    int32_t current = 0;
    if (!ReadSystemStatus(w, a.nStatus, current)) {
        BadStatus(w, true, a.nStatus);
        return;
    }
    const eSystemStatus status = static_cast<eSystemStatus>(a.nStatus);
    // Infinite lives are never changed by this command.
    if (status == eSystemStatus::Lives && current == INFINITE_LIVES) return;
    if (a.bPercentOfCurrent) v = PercentOf(v, current);
    const cStatusRange range = SystemStatusRange(status);
    WriteSystemStatus(w, a.nStatus, ApplyOperator(current, v, a.nOperator, range.min, range.max));
}

void CharaDestination(cScriptContext& ctx, const cStatusArgs& a, int v) {
    cStageWorld& w = ctx.world;
    cChara* c = Owner(ctx, a.nOwner);
    if (!c) return;
    if (a.bSkipInvincible && c->m_status.nInvincible != 0) return;
    int32_t current = 0;
    if (!ReadCharaStatus(*c, a.nStatus, a.nVariable, current)) {
        BadStatus(w, false, a.nStatus);
        return;
    }
    const eCharaStatus status = static_cast<eCharaStatus>(a.nStatus);
    // HP and SP are not written directly. The operator result, clamped to 0..999999, is turned
    // into a delta for ChangeHP or ChangeSP; for example, current 50 and result 30 give a delta of
    // −20.
    if (status == eCharaStatus::HP || status == eCharaStatus::SP) {
        const bool hp = status == eCharaStatus::HP;
        const int max = hp ? c->m_status.nMaxHP : c->m_status.nMaxSP;
        if (a.nHpSpPercentBase == PERCENT_OF_MAX) v = PercentOf(v, max);
        if (a.nHpSpPercentBase == PERCENT_OF_CURRENT) v = PercentOf(v, current);
        const long long delta = static_cast<long long>(ApplyOperator(current, v, a.nOperator, 0, 999999)) - current;
        if (hp)
            ChangeHP(*c, delta, true, a.bShowGauge != 0);
        else
            ChangeSP(*c, delta, a.bShowGauge != 0);
    } else {
        if (a.bPercentOfCurrent) v = PercentOf(v, current);
        const cStatusRange range = CharaStatusRange(status);
        WriteCharaStatus(w, *c, a.nStatus, a.nVariable, ApplyOperator(current, v, a.nOperator, range.min, range.max));
        // A change to the hero's sight also asks for a new view mask with its shape and sight.
        if (status == eCharaStatus::Sight && c->IsHero())
            w.m_requests.Push(REQUEST_VIEW_MASK, c->m_status.nViewShape, c->m_status.nSight);
    }
    // Another character left without HP dies by the stage's HP check.
    if ((status == eCharaStatus::HP || status == eCharaStatus::MaxHP) && c != &ctx.chara && c->m_status.nHP <= 0)
        w.m_bPendingHpCheck = 1;
}

// A new scale: the body and boxes follow it, the feet stay where they were.
void ChangeGiant(cStageWorld& w, cChara& c, int scale) {
    // Setting the same scale does nothing, so the body is not rebuilt.
    if (scale == c.m_status.nGiant) return;
    const double bottom = c.m_dBottom;
    c.m_status.nGiant = scale;
    w.ApplyBody(c);
    // The top is placed so that the bottom stays put. A bottom of 95 with a new height of 64 gives
    // a top of 32.
    c.MoveTo(c.m_dX, bottom - c.m_nHeight + 1);
}

}  // namespace

void OperateStatus(cScriptContext& ctx, const cStatusArgs& a) {
    int v = 0;
    if (!SourceValue(ctx, a, v)) return;
    // Destination 1 writes a variable, clamped to ±999999. Any other value writes a stage or
    // character status.
    if (a.nDestination == 1) {
        int32_t* var = Variable(ctx.world, a.nVariableList, a.nVariable);
        if (!var) return;
        if (a.bPercentOfCurrent) v = PercentOf(v, *var);
        *var = ApplyOperator(*var, v, a.nOperator, kVariableMin, kVariableMax);
        return;
    }
    if (a.nOwner == OWNER_SYSTEM)
        SystemDestination(ctx, a, v);
    else
        CharaDestination(ctx, a, v);
}

void OperateStatus2(cScriptContext& ctx, const cStatus2Args& a) {
    cStageWorld& w = ctx.world;
    // For the stage, only items 0 and 1 do anything: each sets one axis's auto-scroll speed,
    // clamped to that status's range.
    if (a.nOwner == OWNER_SYSTEM) {
        if (a.nItem == 0 || a.nItem == 1) {
            const cStatusRange range = SystemStatusRange(a.nItem == 0 ? eSystemStatus::ScrollX : eSystemStatus::ScrollY);
            w.SetAutoScrollSpeed(a.nItem == 0 ? AXIS_X : AXIS_Y, std::clamp(a.nValue, range.min, range.max));
        }
        return;
    }
    cChara* c = Owner(ctx, a.nOwner);
    if (!c) return;
    // Any nonzero value turns a switch on.
    const int on = a.nValue != 0 ? 1 : 0;
    switch (a.nItem) {
        case SWITCH_VANISH:
            // Vanishing zeroes the hero's HP but marks any other character for deletion. When the
            // affected character is not the user, the stage's HP check is requested as well.
            if (c->IsHero())
                c->m_status.nHP = 0;
            else
                c->m_bDeleteRequest = 1;
            if (c != &ctx.chara) w.m_bPendingHpCheck = 1;
            break;
        case SWITCH_TRANSPARENT: c->m_status.bTransparent = on; break;
        case SWITCH_FIXED_FACING: c->m_status.bFixedFacing = on; break;
        case SWITCH_FLYING:
            // Flying can be changed only on the hero, with the value clamped to 0..3.
            if (c->IsHero()) w.ChangeFlying(*c, std::clamp(a.nValue, 0, 3));
            break;
        case SWITCH_INVINCIBLE: c->m_status.nInvincible = std::clamp(a.nValue, 0, 2); break;
        // The giant scale is clamped to 1..10 before the body is resized.
        case SWITCH_GIANT: ChangeGiant(w, *c, std::clamp(a.nValue, 1, 10)); break;
        case SWITCH_SYNC: c->m_status.bSyncScroll = on; break;
        default: break;
    }
}
