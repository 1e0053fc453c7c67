// The six formations that place the shots of one series (and summoned
// objects): "直進A" a line across the flight, "直進B" a column on the user's
// feet, "拡散" a fan, "落雷" lines entering from the screen's edge through
// the target, "爆発" a ring from the user's centre, "包囲" a ring around
// the target flying inwards.
#pragma once

class cStageWorld;
class cChara;

enum eFormation {
    FORMATION_LINE_A = 0,
    FORMATION_LINE_B = 1,
    FORMATION_FAN = 2,
    FORMATION_THUNDER = 3,
    FORMATION_BURST = 4,
    FORMATION_RING = 5,
};

// What one run of a formation needs.
struct cFormation {
    const cChara* pUser = nullptr;
    const cChara* pTarget = nullptr;  // the user's target (null: none)
    int nKind = FORMATION_LINE_A;
    int nCount = 1;                   // N
    int anParam[3] = {};              // p1, p2, p3
    int nDirection = 2;               // the absolute direction code (2, 3, 6, 7, 8 .. 11)
    bool bAim = false;                // the base angle aims at the target
    bool bTurnWithAngle = false;
    double dAngle = 0.0;              // the series angle, spread included (degrees)
    double dSpeed = 0.0;              // dots per frame
    int nWidth = 16, nHeight = 16;    // the object's square
    double dOffsetX = 0.0, dOffsetY = 0.0;  // added to every spawn point
    bool bSync = false;               // the shot moves with the auto-scroll (aiming reads it)
    bool bThunderNoGap = false;       // "落雷" lines without their gaps
};

// Receives each object a formation places: its top-left and its velocity
// in dots per frame. False stops the formation (nothing more can be placed).
class cFormationSink {
public:
    virtual ~cFormationSink() = default;
    virtual bool Emit(double x, double y, double vx, double vy) = 0;
};

// Places the formation's objects. A count of 0 or below places nothing;
// "落雷" and "包囲" place nothing without a target.
void RunFormation(const cStageWorld& w, const cFormation& f, cFormationSink& sink);

// The base angle (degrees) of an absolute direction code.
int DirectionAngle(int direction);
