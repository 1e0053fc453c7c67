// The life of shots in a sub-step: each shot's displacement (auto-scroll,
// orbit, acceleration), its lifetime and range, its movement, the
// off-screen removal and the block test; sword strokes follow their users
// instead. Finished shots are removed.
#include <algorithm>
#include <cmath>

#include "data/database.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "stage/chara/removal_rule.h"
#include "stage/shots/orbits.h"
#include "stage/shots/shot.h"
#include "stage/shots/shot_aim.h"
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

// The displacement a shot starts its sub-step with: the screen's when it
// moves with the auto-scroll.
void StartDisplacement(const cStageWorld& w, cShot& s) {
    const bool scrollFlight = w.m_ctx.pSystemData && w.m_ctx.pSystemData->m_bScrollFlight;
    const bool sync = s.m_set.bSync && !scrollFlight;
    s.m_dMoveX = sync ? ScrollDriftX(w) : 0.0;
    s.m_dMoveY = (sync && s.m_bFlying) ? ScrollDriftY(w) : 0.0;
}

// The flight of a moving shot; true when it ends.
bool StepFlight(cStageWorld& w, cShot& s) {
    const cPhysics& p = w.m_physics;
    StartDisplacement(w, s);
    StepOrbit(w, s);
    if (s.m_dAlpha != 0.0) {
        s.m_dVX += s.m_dAX;
        if (s.m_bFlying)
            s.m_dVY += s.m_dAY;
        else
            s.m_dMoveY += s.m_dAY;
    }
    s.m_dMoveX += s.m_dVX;
    if (s.m_bFlying) {
        s.m_dMoveY += s.m_dVY;
    } else {
        // A dropped shot falls like a walking character.
        s.m_dVY = std::min(s.m_dVY + p.dGravityStep, p.dSpeedCap);
        s.m_dMoveY += s.m_dVY;
    }
    if (s.m_bLifetime) {
        if (s.m_nLifetime <= 0) return true;
        --s.m_nLifetime;
    }
    if (s.m_dMoveX != 0.0) s.m_nFacing = s.m_dMoveX > 0.0 ? 1 : 0;
    if (s.m_bRange) {
        if (s.m_nRange > 0) {
            --s.m_nRange;
        } else {
            if (!s.m_set.bStayAtRangeEnd) return true;
            s.m_dVX = s.m_dVY = 0.0;
            s.m_dAX = s.m_dAY = s.m_dAlpha = 0.0;
            s.m_set.nOrbit = ORBIT_STRAIGHT;
            StartDisplacement(w, s);
        }
    }
    s.m_dY += s.m_dMoveY;
    s.m_dX += std::clamp(s.m_dMoveX, -p.dSpeedCap, p.dSpeedCap);
    if (!std::isfinite(s.m_dX) || !std::isfinite(s.m_dY)) return true;
    return false;
}

// A sword stroke follows its user through the frames of its sword type;
// true when it ends (its last frame is over, or its user is gone).
bool StepStroke(cStageWorld& w, cShot& s) {
    const cChara* user = w.FindSerial(s.m_nUserSerial);
    if (!user || !user->Alive() || !w.m_ctx.pDatabase) return true;
    const cDatabase& db = *w.m_ctx.pDatabase;
    if (s.m_nSwordType < 0 || s.m_nSwordType >= db.SwordTypeCount()) return true;
    const std::vector<cSwordFrameData>& frames = db.m_SwordType[static_cast<size_t>(s.m_nSwordType)].m_Frames;
    if (s.m_nFrame >= static_cast<int>(frames.size())) return true;
    const long long ticks = static_cast<long long>(std::max(0, frames[static_cast<size_t>(s.m_nFrame)].m_nTime)) * 6 *
                                w.m_physics.nSubsteps + 1;
    if (s.m_nFrameTick >= ticks) {
        ++s.m_nFrame;
        s.m_nFrameTick = 0;
        if (s.m_nFrame >= static_cast<int>(frames.size())) return true;
    }
    const cSwordFrameData& f = frames[static_cast<size_t>(s.m_nFrame)];
    if (s.m_nFrameTick == 0) {
        s.m_body.nBaseWidth = s.m_hit.nBaseWidth = std::clamp(f.m_nWidth, 1, 1024);
        s.m_body.nBaseHeight = s.m_hit.nBaseHeight = std::clamp(f.m_nHeight, 1, 1024);
        s.SetSize(s.m_nSize);
        s.m_nWidth = s.m_body.nWidth;
        s.m_nHeight = s.m_body.nHeight;
    }
    ++s.m_nFrameTick;

    int facing = user->m_status.nFacing ? 1 : 0;
    if (f.m_nAnchor == 1) facing = 1 - facing;  // behind: the front of the other side
    s.m_nFacing = facing;
    const double width = s.m_nWidth, height = s.m_nHeight;
    const double centreX = user->m_dX + user->m_nWidth / 2.0;
    const double centreY = user->m_dY + user->m_nHeight / 2.0;
    double x = 0.0, y = 0.0;
    switch (f.m_nAnchor) {
        case 2:
            x = centreX - width / 2;
            y = user->m_dY - height;
            break;
        case 3:
            x = centreX - width / 2;
            y = user->m_dBottom + 1;
            break;
        default:
            x = facing == 1 ? user->m_dRight + 1 : user->m_dX - width;
            y = centreY - height / 2;
            break;
    }
    const double dx = static_cast<double>(s.m_nSize) * f.m_nX;
    const double dy = static_cast<double>(s.m_nSize) * f.m_nY;
    if (facing == 1) {
        x += f.m_nMirrorX ? -dx : dx;
        y += f.m_nMirrorY ? -dy : dy;
    } else {
        x += dx;
        y += dy;
    }
    s.m_dX = x;
    s.m_dY = y;
    return false;
}

// Whether the shot's body touches a block that stops it.
bool TouchesBlock(const cStageWorld& w, const cShot& s) {
    if (s.m_set.nBlockMode == 1) return false;
    const cBoxEdges b = s.BodyEdges();
    const int left = static_cast<int>(b.dLeft), top = static_cast<int>(b.dTop);
    const int right = static_cast<int>(b.dRight), bottom = static_cast<int>(b.dBottom);
    auto hits = [&](int x, int y) { return w.m_grid.HitFor(x >> 5, y >> 5, s.m_nGroup) != 0; };
    if (s.m_body.nWidth <= 32 && s.m_body.nHeight <= 32)
        return hits(left, top) || hits(right, top) || hits(left, bottom) || hits(right, bottom);
    // A large body: samples every 32 dots, the last on the far edge.
    for (int y = top;; y = std::min(y + 32, bottom)) {
        for (int x = left;; x = std::min(x + 32, right)) {
            if (hits(x, y)) return true;
            if (x == right) break;
        }
        if (y == bottom) break;
    }
    return false;
}

bool OffScreenRemoved(const cStageWorld& w, const cShot& s) {
    if (!s.m_bMoving || s.m_bOnScreen || !w.m_ctx.pWorking) return false;
    const cStageSubData& rule = w.m_ctx.pWorking->m_sub[s.m_bComputer ? REMOVE_SHOTS : REMOVE_HERO_SHOTS];
    return PastRemovalRule(rule, s.m_dX, s.m_dX + s.m_nWidth - 1, s.m_dY, s.m_dY + s.m_nHeight - 1, w.m_axis[AXIS_X],
                           w.m_axis[AXIS_Y]);
}

}  // namespace

void StepShots(cStageWorld& w) {
    w.m_shots.ForEachLive([&](cShot& s) {
        if (s.m_nAge < INT32_MAX) ++s.m_nAge;
        const bool ended = s.m_bMoving ? StepFlight(w, s) : StepStroke(w, s);
        if (ended || (w.m_nSubStep == 1 && OffScreenRemoved(w, s)) || TouchesBlock(w, s)) w.m_shots.Remove(s);
    });
}
