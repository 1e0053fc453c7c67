// Making shots and sword strokes: a shot command's series values, a shot
// at a spawn point with its boxes, speed, acceleration, lifetime and range,
// and a sword stroke on its user.
#pragma once

#include <cstdint>

class cStageWorld;
class cChara;
class cShot;
class cEdShot;

// One series of a shot command: the values every shot of its formation shares.
struct cShotSeries {
    int nIndex = 0;          // the series number (the shots' multiplier)
    double dAngle = 0.0;     // degrees added to the formation's angle
    long long nRange = 0;    // half blocks
    long long nLifetime = 0; // tenths of a second
    long long nOffsetX = 0;  // dots added to every spawn point
    long long nOffsetY = 0;
};

// A shot of the command record `e` fired by `user` at (x, y) (top-left of
// its square) with the formation's velocity (vx, vy) in dots per frame.
// Null when the shot list is full.
cShot* CreateShot(cStageWorld& w, const cChara& user, const cEdShot& e, const cShotSeries& s, double x, double y,
                  double vx, double vy);

// The acceleration of a shot along its velocity (none without velocity).
void TurnAcceleration(cShot& s, int substeps);

// A sword stroke of sword type `e.m_nOrbit` on `user`. Null when the type
// names no sword with frames (logged once) or the shot list is full.
cShot* CreateSwordStroke(cStageWorld& w, const cChara& user, const cEdShot& e);
