/*
 * Evaluates condition records for one character against the stage world. EvaluateCondition
 * dispatches on the record's type to a test of variables, character variables, statuses, switches,
 * states or the distance to the hero. EvaluateConditions combines a list, and
 * cStageConditionJudge::Holds adapts it to the condition judge. Every value comparison goes
 * through CompareValues, which first narrows both sides to the status's bit width. A missing
 * owner, an unreadable value or an unknown mode makes that single condition false rather than
 * stopping evaluation.
 */
#include "stage/conditions/conditions.h"

#include <cstdint>

#include "core/log.h"
#include "stage/code/apply_operator.h"
#include "stage/code/random_range.h"
#include "stage/conditions/status_access.h"
#include "stage/physics/block_collision.h"
#include "stage/world/stage_world.h"

namespace {

// Types start at 1; type 0 or anything past COND_DISTANCE evaluates false.
enum eConditionType { COND_COMMON = 1, COND_STAGE, COND_CHARA_VAR, COND_STATUS, COND_SWITCH, COND_STATE, COND_DISTANCE };
enum eOwner { OWNER_SELF = 0, OWNER_TARGET = 1, OWNER_SYSTEM = 2 };

// Always returns false so callers can return its result directly; the log line appears only when
// m_badInput.First accepts this cause and value.
bool BadCondition(cStageWorld& w, int cause, long long value, const char* what) {
    if (w.m_badInput.First(cause, value)) ReportLog("a condition %s (%lld); it counts as false", what, value);
    return false;
}

// Variable `index` of list 0 (common) or 1 (stage); false when there is none.
bool ReadVariable(cStageWorld& w, int list, int index, int32_t& value) {
    // Any list other than 0 selects the stage list here, but the next line rejects lists other
    // than 0 and 1 before it is used.
    std::span<int32_t> vars = list == 0 ? CommonVariables(w) : StageVariables(w);
    if (list != 0 && list != 1) return BadCondition(w, BAD_CONDITION_VARIABLE, list, "names no variable list");
    // With no play data the common list is empty, so every index into it fails and is reported.
    if (index < 0 || static_cast<size_t>(index) >= vars.size())
        return BadCondition(w, BAD_CONDITION_VARIABLE, index, "names a variable past its list");
    value = vars[static_cast<size_t>(index)];
    return true;
}

// The system owner and unknown owners have no character; the target is looked up by serial and may
// be absent.
const cChara* OwnerOf(cStageWorld& w, const cChara& self, int owner) {
    if (owner == OWNER_SELF) return &self;
    if (owner == OWNER_TARGET) return w.FindSerial(self.m_nTargetSerial);
    return nullptr;
}

// A numbered status of an owner: its value and the bits it is kept in.
bool ReadOwnerStatus(cStageWorld& w, const cChara& self, int owner, int item, int index, int32_t& value, int& bits) {
    // System statuses are always compared as 32-bit values.
    if (owner == OWNER_SYSTEM) {
        bits = 32;
        return ReadSystemStatus(w, item, value);
    }
    const cChara* c = OwnerOf(w, self, owner);
    if (!c || !IsCharaStatus(item)) return false;
    bits = CharaStatusRange(static_cast<eCharaStatus>(item)).bits;
    return ReadCharaStatus(*c, item, index, value);
}

// The value a status condition compares with (false: the condition fails).
bool SourceValue(cStageWorld& w, const cConditionData& d, const cChara& self, long long& v) {
    // Source 0 is the constant, 1 a value from RandomBetween over the low and high bounds with the
    // world's next random number, 2 an owner's status, 3 a common or stage variable.
    switch (d.m_nSource) {
    case 0: v = d.m_nValue; return true;
    case 1: v = RandomBetween(d.m_nRandomLow, d.m_nRandomHigh, w.m_random.Next()); return true;
    case 2: {
        // Only the hero's sight has a meaning.
        if (d.m_nSourceOwner != OWNER_SYSTEM && d.m_nSourceItem == static_cast<int>(eCharaStatus::Sight)) {
            // A sight source read from a character counts only when that character is the hero;
            // otherwise the condition fails.
            const cChara* c = OwnerOf(w, self, d.m_nSourceOwner);
            if (!c || !c->IsHero()) return false;
        }
        int32_t value = 0;
        int bits = 32;
        if (!ReadOwnerStatus(w, self, d.m_nSourceOwner, d.m_nSourceItem, d.m_nSourceIndex, value, bits)) return false;
        v = value;
        return true;
    }
    case 3: {
        int32_t value = 0;
        if (!ReadVariable(w, d.m_nSourceList, d.m_nSourceIndex, value)) return false;
        v = value;
        return true;
    }
    default: return false;
    }
}

bool StatusCondition(cStageWorld& w, const cConditionData& d, const cChara& self) {
    long long v = 0;
    if (!SourceValue(w, d, self, v)) return false;
    // Subject 1 compares a variable, subject 0 a status; other subjects are false.
    if (d.m_nSubject == 1) {
        int32_t var = 0;
        if (!ReadVariable(w, d.m_nVarList, d.m_nIndex, var)) return false;
        // A percent comparison against a variable has no base, so it compares with 0.
        if (d.m_bPercent) v = 0;
        return CompareValues(var, ClampToRange(v, -999999, 999999), d.m_nCompare, 32);
    }
    if (d.m_nSubject != 0) return false;
    if (d.m_nOwner == OWNER_SYSTEM) {
        int32_t value = 0;
        if (!ReadSystemStatus(w, d.m_nItem, value)) return false;
        // While lives are infinite, no comparison on lives holds.
        if (d.m_nItem == static_cast<int>(eSystemStatus::Lives) && value == INFINITE_LIVES) return false;
        if (d.m_bPercent) v = 0;
        const cStatusRange range = SystemStatusRange(static_cast<eSystemStatus>(d.m_nItem));
        return CompareValues(value, ClampToRange(v, range.min, range.max), d.m_nCompare, range.bits);
    }
    const cChara* c = OwnerOf(w, self, d.m_nOwner);
    int32_t value = 0;
    if (!c || !IsCharaStatus(d.m_nItem) || !ReadCharaStatus(*c, d.m_nItem, d.m_nIndex, value)) return false;
    const eCharaStatus status = static_cast<eCharaStatus>(d.m_nItem);
    cStatusRange range = CharaStatusRange(status);
    // HP and SP are bounded by the character's own maximum, so the clamp follows that maximum.
    if (status == eCharaStatus::HP) range.max = c->m_status.nMaxHP;
    if (status == eCharaStatus::SP) range.max = c->m_status.nMaxSP;
    if (d.m_bPercent) {
        // A share of the maximum for HP and SP; of nothing for the rest.
        const long long base = status == eCharaStatus::HP ? c->m_status.nMaxHP
                               : status == eCharaStatus::SP ? c->m_status.nMaxSP : 0;
        // Rounds half away from zero: 50 percent of max HP 75 gives (3750 + 50) / 100 = 38, and
        // -50 percent gives -38. Other statuses have base 0 and compare with 0.
        const long long product = v * base;
        v = product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
    }
    return CompareValues(value, ClampToRange(v, range.min, range.max), d.m_nCompare, range.bits);
}

// The switch value of "ステータス条件2".
bool SwitchCondition(cStageWorld& w, const cConditionData& d, const cChara& self) {
    long long value = 0;
    if (d.m_nOwner == OWNER_SYSTEM) {
        // Only system items 0 and 1 exist, read from the scroll settings.
        if (d.m_nItem > 1) return false;
        value = w.m_anScrollSet[d.m_nItem];
    } else {
        const cChara* c = OwnerOf(w, self, d.m_nOwner);
        if (!c) return false;
        const cCharaStatus& s = c->m_status;
        switch (d.m_nItem) {
        case 1: value = s.bTransparent; break;
        case 2: value = s.bFixedFacing; break;
        case 3: value = s.nFlyingSetting; break;
        case 4: value = s.nInvincible; break;
        case 5: value = s.nGiant; break;
        case 6: value = s.bSyncScroll; break;
        default: return false;  // "消滅" and unknown items are never true
        }
    }
    // The switch is compared with m_nIndex, which serves as the comparison value here.
    return CompareValues(value, d.m_nIndex, d.m_nCompare, 32);
}

bool StateCondition(cStageWorld& w, const cConditionData& d, const cChara& self) {
    // A state condition only knows comparison 0 (is) and 1 (is not); the system owner has no
    // state.
    if (d.m_nOwner == OWNER_SYSTEM || d.m_nCompare > 1) return false;
    const cChara* c = OwnerOf(w, self, d.m_nOwner);
    if (!c) return false;
    bool t = false;
    switch (d.m_nItem) {
    case 0: t = c->m_status.nFacing == 0; break;
    case 1: t = c->m_status.nFacing == 1; break;
    // A flying character never counts as standing, whatever is under it.
    case 2: t = !c->m_bFlying && StandsOnGround(w, *c); break;
    // The hero's visibility comes from the world rather than its own flag.
    case 3: t = c->IsHero() ? w.HeroOnScreen() : c->m_bOnScreen != 0; break;
    default: return false;
    }
    return d.m_nCompare == 0 ? t : !t;
}

// Whether the hero's box reaches into [low, high] on one axis.
bool Reaches(double heroStart, double heroEnd, double offset, double low, double high) {
    // The hero's box is shrunk by offset at both ends and touching counts: hero 100..132 with
    // offset 4 is tested as 104..128.
    return !(heroEnd - offset < low || high < heroStart + offset);
}

bool DistanceCondition(cStageWorld& w, const cConditionData& d, const cChara& self) {
    const cHero* hero = w.Hero();
    if (!hero || d.m_nCompare > 1) return false;
    // Distance units are 16 pixels.
    const double dist = static_cast<double>(d.m_nValue) * 16.0;
    bool t = false;
    // Mode 6 is a circle between the two centres, edge included: value 2 gives 32 px, and dx 20,
    // dy 24 gives 976 ≤ 1024, so it holds.
    if (d.m_nDistanceMode == 6) {
        const double dx = (self.m_dX + self.m_nWidth / 2.0) - (hero->m_dX + hero->m_nWidth / 2.0);
        const double dy = (self.m_dY + self.m_nHeight / 2.0) - (hero->m_dY + hero->m_nHeight / 2.0);
        t = dx * dx + dy * dy <= dist * dist;
    } else if (d.m_nDistanceMode <= 5) {
        // Modes 0..2 test the horizontal axis and 3..5 the vertical, each as both sides, ahead or
        // behind by mode % 3.
        const bool horizontal = d.m_nDistanceMode <= 2;
        const double m = horizontal ? self.m_dX : self.m_dY;
        const double l = horizontal ? self.m_nWidth : self.m_nHeight;
        const double centre = m + l / 2.0;
        const bool right = self.m_status.nFacing == 1;
        double low = m - dist, high = m + l + dist;
        const int kind = d.m_nDistanceMode % 3;  // 0 both sides, 1 ahead, 2 behind
        if (kind == 1) {
            // Ahead for a character facing right runs from its centre to its far edge plus the
            // distance; any other facing mirrors it. Facing decides this on the vertical axis too.
            low = right ? centre : m - dist;
            high = right ? m + l + dist : centre;
        } else if (kind == 2) {
            low = right ? m - dist : centre;
            high = right ? centre : m + l + dist;
        }
        const double start = horizontal ? hero->m_dX : hero->m_dY;
        const double end = horizontal ? hero->m_dRight : hero->m_dBottom;
        const double offset = horizontal ? hero->m_body.nOffX : hero->m_body.nOffY;
        t = Reaches(start, end, offset, low, high);
    } else {
        return false;
    }
    return d.m_nCompare == 0 ? t : !t;
}

}  // namespace

// Both sides keep only their low bits and are read back as signed, so 200 at 8 bits becomes -56
// and equals -56. Any width other than 8 or 16 is treated as 32.
bool CompareValues(long long a, long long b, int comparison, int bits) {
    auto narrow = [bits](long long v) -> long long {
        if (bits == 8) return static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF));
        if (bits == 16) return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
        return static_cast<int32_t>(static_cast<uint32_t>(v & 0xFFFFFFFFLL));
    };
    a = narrow(a);
    b = narrow(b);
    switch (comparison) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    default: return false;
    }
}

bool EvaluateCondition(cStageWorld& w, const cConditionData& d, const cChara& chara) {
    switch (d.m_nType) {
    case COND_COMMON:
    case COND_STAGE: {
        int32_t value = 0;
        if (!ReadVariable(w, d.m_nType == COND_COMMON ? 0 : 1, d.m_nIndex, value)) return false;
        return CompareValues(value, d.m_nValue, d.m_nCompare, 32);
    }
    case COND_CHARA_VAR: {
        // A character has eight variables, 0 to 7.
        if (d.m_nIndex < 0 || d.m_nIndex >= 8)
            return BadCondition(w, BAD_CONDITION_VARIABLE, d.m_nIndex, "names a character variable past the eighth");
        return CompareValues(chara.m_status.anVar[d.m_nIndex], d.m_nValue, d.m_nCompare, 32);
    }
    case COND_STATUS: return StatusCondition(w, d, chara);
    case COND_SWITCH: return SwitchCondition(w, d, chara);
    case COND_STATE: return StateCondition(w, d, chara);
    case COND_DISTANCE: return DistanceCondition(w, d, chara);
    default: return false;
    }
}

bool EvaluateConditions(cStageWorld& w, const std::vector<cConditionData>& conditions, int combination,
                        const cChara& chara) {
    if (combination == 0) {
        for (const cConditionData& d : conditions)
            if (!EvaluateCondition(w, d, chara)) return false;
        return true;
    }
    if (combination == 1) {
        for (const cConditionData& d : conditions)
            if (EvaluateCondition(w, d, chara)) return true;
        return false;
    }
    return false;
}

bool cStageConditionJudge::Holds(const std::vector<cConditionData>& conditions, int mode, const cChara* subject) {
    // An empty list holds even without a subject; a non-empty list with no subject never holds.
    if (conditions.empty()) return true;
    if (!subject) return false;
    return EvaluateConditions(m_w, conditions, mode, *subject);
}
