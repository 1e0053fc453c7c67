// What the movement commands share: direction codes resolved against the
// facing, velocities by direction, angle or target point, and ApplyMove,
// the common last step that hands a command's velocity to the character.
#pragma once

#include "stage/commands/command_handler.h"

class cChara;
class cEdMove;

// Absolute directions of the direction codes.
enum eDirection {
    MOVE_NONE = -1,
    MOVE_LEFT = 2,
    MOVE_RIGHT = 3,
    MOVE_UP = 6,
    MOVE_DOWN = 7,
    MOVE_UP_LEFT = 8,
    MOVE_DOWN_LEFT = 9,
    MOVE_UP_RIGHT = 10,
    MOVE_DOWN_RIGHT = 11,
};

// A direction code (0 .. 12) for a character facing `facing` (0 left, 1
// right), with the flow's input direction for code 12; MOVE_NONE for none.
int ResolveDirection(int code, int facing, int inputDir, bool walking);

struct cMoveVelocity {
    double dX = 0.0, dY = 0.0;
    int nFacingRequest = 0;  // 0 none, 1 left, 2 right
};

// Speed `s` along an absolute direction, turned by `angle` degrees when it
// is not 0. A walking character gets no vertical part; a character with
// fixed facing no facing request.
cMoveVelocity VelocityByDirection(int direction, double s, int angle, bool flying, bool fixedFacing);

// The body's centre in world dots.
double CentreX(const cChara& c);
double CentreY(const cChara& c);
// Moves the body so that its centre is at x (and/or y).
void PlaceCentre(cChara& c, double x, double y, bool setX, bool setY);

// The command's velocity for this sub-step: the facing request, then either
// the inertial velocity accelerated or the movement velocity increased,
// then the moving animation.
void ApplyMove(cScriptContext& ctx, const cMoveVelocity& v, bool forceFacing);

// The movement record of the context's command (the handler runs only with one).
const cEdMove& MoveRecord(const cScriptContext& ctx);
const cEdMove& MoveRecord(const cCommandBuild& b);
// The time rule of kinds 2, 3, 5, 6 and 7 (speed from distance and time, or
// time from distance and speed); a time or speed of 0 ends after one step.
void ApplyTimeRule(cCommandBuild& b);
