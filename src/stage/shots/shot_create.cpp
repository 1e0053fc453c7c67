/*
 * Builds new shots and sword strokes in the stage's shot list. NewShot takes a slot and fills the
 * fields both kinds share. CreateShot then gives a moving shot its boxes from the stage's shot
 * ranges, plus its per-sub-step velocity, acceleration, lifetime and range counters.
 * CreateSwordStroke instead sizes a stationary stroke from the first frame of its sword type. Both
 * paths end with Append, so a shot enters the lists only once it is fully set up.
 */
#include "stage/shots/shot_create.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/log.h"
#include "data/database.h"
#include "data/stage/ed_shot.h"
#include "data/stage/stage_data.h"
#include "stage/math/stage_math.h"
#include "stage/math/trig.h"
#include "stage/shots/shot.h"
#include "stage/world/stage_world.h"

namespace {

// Shots and strokes are drawn up to this scale; a larger size from the file
// is taken as it.
constexpr int kMaxShotSize = 16;

int ClampedInt(double v) {
    // v == v is false only for NaN, which gives 0; other values are truncated and clamped to
    // 0..INT_MAX, so negatives become 0.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), 0.0, static_cast<double>(INT_MAX)));
}

// A range of w x h centred in a 16 x 16 cell.
void CentreIn16(cCharaBox& b, int w, int h) {
    b.nBaseWidth = std::clamp(w, 1, 1024);
    b.nBaseHeight = std::clamp(h, 1, 1024);
    // Example: a 10 x 6 range gets offsets 3 and 5, so it covers dots 3..12 and 5..10 of the cell.
    b.nBaseOffX = 8 - b.nBaseWidth / 2;
    b.nBaseOffY = 8 - b.nBaseHeight / 2;
}

int ShotGroup(cStageWorld& w, const cChara& user, const cEdShot& e) {
    if (e.m_bUserGroup) return std::clamp(user.m_nGroup, 0, CHARA_GROUPS - 1);
    // Group numbers past the last are folded into the last group, and each offending number is
    // logged once.
    if (e.m_nGroup < CHARA_GROUPS) return e.m_nGroup;
    if (w.m_badInput.First(BAD_SHOT_GROUP, e.m_nGroup))
        ReportLog("a shot of group %d: there are groups 0 to %d; it takes group %d", e.m_nGroup, CHARA_GROUPS - 1,
                  CHARA_GROUPS - 1);
    return CHARA_GROUPS - 1;
}

// The common part of shots and strokes: identity, group and setting.
cShot* NewShot(cStageWorld& w, const cChara& user, const cEdShot& e) {
    cShot* s = w.m_shots.NewSlot();
    if (!s) {
        if (w.m_badInput.First(BAD_SHOT_LIST_FULL, 0))
            ReportLog("the stage holds %zu shots; further shots are not fired", cShotList::kMaxShots);
        return nullptr;
    }
    s->m_set = cShotSetting::From(e);
    // Each new shot or stroke takes the next serial from the world's counter.
    s->m_nSerial = ++w.m_nShotSerial;
    s->m_bComputer = user.m_bComputer;
    s->m_nGroup = ShotGroup(w, user, e);
    s->m_nUserSerial = user.m_nSerial;
    s->m_nFacing = user.m_status.nFacing ? 1 : 0;
    return s;
}

}  // namespace

cShotSetting cShotSetting::From(const cEdShot& e) {
    cShotSetting s;
    s.nGraphic = e.m_nGraphic;
    // Depth is held to 0..7, impact to -20..20 and the item palette to 0, 1 or 2; pierce is set
    // only by an exact 1.
    s.nZ = std::clamp<int>(e.m_nZ, 0, 7);
    s.bInvisible = e.m_bInvisible;
    s.nOrbit = e.m_nOrbit;
    for (int i = 0; i < 3; ++i) s.anOrbitParam[i] = e.m_nOrbitParam[i];
    s.bSync = e.m_bSync;
    s.nSpeed = e.m_nSpeed;
    s.nSpeedStep = e.m_nSpeedStep;
    s.bStayAtRangeEnd = e.m_bStayAtRangeEnd;
    s.nBlockMode = e.m_nBlockMode;
    s.bPierce = e.m_bPierce == 1 ? 1 : 0;
    s.bCancellable = e.m_bCancellable;
    s.nCancelStrength = e.m_nCancelStrength;
    s.nDamage = e.m_nDamage;
    s.nImpact = std::clamp<int>(e.m_nImpact, -20, 20);
    s.nHitEffect = e.m_nHitEffect;
    s.nItemPalette = (e.m_nItemPalette == 1 || e.m_nItemPalette == 2) ? e.m_nItemPalette : 0;
    s.nItemIndex = e.m_nItemIndex;
    return s;
}

cBoxEdges cShot::Edges(const cCharaBox& b) const {
    cBoxEdges e;
    // The right and bottom edges are inclusive, so with offset 0 a 16-wide box starting at dot 3
    // spans dots 3..18.
    e.dLeft = stage_math::TruncToInt(m_dX) + b.nOffX;
    e.dTop = stage_math::TruncToInt(m_dY) + b.nOffY;
    e.dRight = e.dLeft + b.nWidth - 1;
    e.dBottom = e.dTop + b.nHeight - 1;
    return e;
}

bool cShot::HasHit(int32_t serial) const { return std::find(m_vHit.begin(), m_vHit.end(), serial) != m_vHit.end(); }

void cShot::SetSize(int size) {
    // The size is held to 1..16 before the boxes are scaled, so a size of 0 or less draws at 1.
    m_nSize = std::clamp(size, 1, kMaxShotSize);
    m_body.Scale(m_nSize);
    m_hit.Scale(m_nSize);
}

void TurnAcceleration(cShot& s, int substeps) {
    const double speed = stage_math::Sqrt(s.m_dVX * s.m_dVX + s.m_dVY * s.m_dVY);
    // A shot with no acceleration amount or no velocity has no direction to accelerate along, so
    // both components are zeroed.
    if (s.m_dAlpha == 0.0 || speed == 0.0) {
        s.m_dAX = s.m_dAY = 0.0;
        return;
    }
    // The amount is divided by the sub-steps and by 60, then pointed along the current velocity's
    // unit vector.
    const double a = s.m_dAlpha / substeps / 60.0;
    s.m_dAX = s.m_dVX / speed * a;
    s.m_dAY = s.m_dVY / speed * a;
}

cShot* CreateShot(cStageWorld& w, const cChara& user, const cEdShot& e, const cShotSeries& series, double x,
                  double y, double vx, double vy) {
    cShot* p = NewShot(w, user, e);
    if (!p) return nullptr;
    cShot& s = *p;
    const int n = w.m_physics.nSubsteps;
    s.m_nMultiplier = series.nIndex;
    const bool heroShot = user.m_bComputer == 0;
    const int32_t* range = w.m_ctx.pWorking ? w.m_ctx.pWorking->m_nShotRange : nullptr;
    // The stage's range table holds the hit width and height at 2..3 (hero) or 6..7 (computer),
    // and the body's at 4..5 or 8..9; without a table, both boxes are 16 x 16.
    CentreIn16(s.m_body, range ? range[heroShot ? 4 : 8] : 16, range ? range[heroShot ? 5 : 9] : 16);
    CentreIn16(s.m_hit, range ? range[heroShot ? 2 : 6] : 16, range ? range[heroShot ? 3 : 7] : 16);
    s.SetSize(e.m_nSize);
    // This runs after SetSize, so the drawn square, 16 dots per scale unit, uses the clamped size.
    s.m_nWidth = s.m_nHeight = 16 * s.m_nSize;
    s.m_dX = x;
    s.m_dY = y;
    // Velocities arrive per frame and are kept per sub-step; a non-finite component becomes 0.
    s.m_dVX = std::isfinite(vx) ? vx / n : 0.0;
    s.m_dVY = std::isfinite(vy) ? vy / n : 0.0;
    if (s.m_dVX != 0.0) s.m_nFacing = s.m_dVX > 0.0 ? 1 : 0;

    if (e.m_bAccelerate) {
        // The acceleration grows by the step once per series index; the sum is formed in 64 bits
        // so that a large step times the index cannot overflow int.
        s.m_dAlpha = static_cast<double>(e.m_nAccel + static_cast<long long>(e.m_nAccelStep) * series.nIndex) * 0.1 / n;
        TurnAcceleration(s, n);
    }
    if (e.m_bLifetime) {
        s.m_bLifetime = 1;
        // Example: a lifetime of 5 with 2 sub-steps gives 5 * 2 * 6 = 60 sub-steps.
        s.m_nLifetime = ClampedInt(static_cast<double>(series.nLifetime) * n * 6);
    }
    if (e.m_bRange) {
        s.m_bRange = 1;
        const double body = s.m_body.nWidth;
        // The range counts half blocks of 16 dots, less the body width; for example, range 10 with
        // a 16-dot body leaves 160 - 16 = 144 dots.
        const double distance = std::max(0.0, static_cast<double>(series.nRange) * 16.0 - body);
        // g is the distance covered per sub-step, so 144 dots at 3 dots per sub-step give a
        // counter of 48.
        const double g = stage_math::Sqrt(vx * vx + vy * vy) / n;
        int counter = n;
        if (distance > 0.0 && g > 0.0)
            counter = ClampedInt(distance / g);
        else if (body < g * n)
            counter = ClampedInt(body / g);
        // When the range would end within one frame, the velocity is rescaled to distance / n per
        // sub-step, split by each axis's share of |vx| + |vy|. The counter is then set to one full
        // frame, and the acceleration is re-pointed along the new velocity.
        if (counter < n) {
            // The range is covered within one frame.
            const double sum = std::fabs(s.m_dVX) + std::fabs(s.m_dVY);
            const double step = distance / n;
            s.m_dVX = sum > 0.0 ? step * s.m_dVX / sum : 0.0;
            s.m_dVY = sum > 0.0 ? step * s.m_dVY / sum : 0.0;
            counter = n;
            TurnAcceleration(s, n);
        }
        s.m_nRange = counter;
    }
    // Only the two target-steering orbits keep the user's target.
    if (s.m_set.nOrbit == ORBIT_AIM_TARGET || s.m_set.nOrbit == ORBIT_HOME_TARGET) s.m_nTargetSerial = user.m_nTargetSerial;
    w.m_shots.Append(s);
    return &s;
}

cShot* CreateSwordStroke(cStageWorld& w, const cChara& user, const cEdShot& e) {
    const cDatabase* db = w.m_ctx.pDatabase;
    const int type = e.m_nOrbit;
    // The stroke's sword type is taken from the orbit number; with no database, a type past the
    // list, or a type with no frames, no stroke is made.
    if (!db || type >= db->SwordTypeCount() || db->m_SwordType[static_cast<size_t>(type)].m_Frames.empty()) {
        if (w.m_badInput.First(BAD_SWORD_TYPE, type))
            ReportLog("sword type %d is not in the sword database or has no frames; no stroke is made", type);
        return nullptr;
    }
    cShot* p = NewShot(w, user, e);
    if (!p) return nullptr;
    cShot& s = *p;
    // Strokes have no velocity; StepStroke places them on their user at every sub-step.
    s.m_bMoving = 0;
    s.m_nSwordType = type;
    const cSwordFrameData& f = db->m_SwordType[static_cast<size_t>(type)].m_Frames.front();
    s.m_body.nBaseWidth = s.m_hit.nBaseWidth = std::clamp(f.m_nWidth, 1, 1024);
    s.m_body.nBaseHeight = s.m_hit.nBaseHeight = std::clamp(f.m_nHeight, 1, 1024);
    s.SetSize(e.m_nSize);
    // The drawn size follows the scaled body, unlike a shot's fixed square of 16 per scale unit.
    s.m_nWidth = s.m_body.nWidth;
    s.m_nHeight = s.m_body.nHeight;
    s.m_dX = user.m_dX;
    s.m_dY = user.m_dY;
    w.m_shots.Append(s);
    return &s;
}
