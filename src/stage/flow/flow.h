// A character's flows as they run: cFlow, one running instance of a flow
// definition, and cCommand, one of its commands with its running time, the
// values its kind computed when the flow was built, and the work state it
// keeps while it runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/stage/command_schema.h"
#include "stage/anim/windup.h"
#include "stage/code/compiled_code.h"

class cFlowData;
class cCommandData;
struct cCommandHandler;

// Values of a movement kind computed once when the flow is built.
struct cMoveBuild {
    int32_t nAngle = 0;          // kinds 2 and 5: degrees, 0 <= angle < 360
    int32_t nPointX = 0;         // kinds 2, 5, 6: target or offset point (dots)
    int32_t nPointY = 0;
    double dRadius = 0.0;        // kind 4: R = hbl x 16 x SUBSTEPS
    double dStartAngle = 0.0;    // kind 4: A0 and A1, degrees x SUBSTEPS
    double dEndAngle = 0.0;
    int32_t nTurnSense = 0;      // kind 4: after the mirrors
    int32_t nDelay = 0;          // kind 6: homing delay in sub-steps

    template <class V>
    void VisitState(V& v) {
        v("angle", nAngle); v("pointX", nPointX); v("pointY", nPointY); v("radius", dRadius);
        v("startAngle", dStartAngle); v("endAngle", dEndAngle); v("turnSense", nTurnSense); v("delay", nDelay);
    }
};

// The recorded aim points of a homing command: a small ring, since every
// multiple of the delay takes one point out as it puts one in.
struct cAimQueue {
    static constexpr int kCapacity = 4;
    double adX[kCapacity] = {};
    double adY[kCapacity] = {};
    int32_t nFirst = 0;
    int32_t nCount = 0;

    void Push(double x, double y);
    bool Pop(double& x, double& y);
    template <class V>
    void VisitState(V& v) {
        v("x", adX); v("y", adY); v("first", nFirst); v("count", nCount);
    }
};

// What a command keeps while it runs; zeroed every time it starts.
struct cCommandWork {
    int32_t bStarted = 0;        // the first execution has happened
    double dVX = 0.0, dVY = 0.0; // the velocity a movement command adds
    int32_t nFacingRequest = 0;  // 0 none, 1 left, 2 right
    int32_t nLastFacing = 0;
    int32_t nCounter = 0;
    double dAngleX = 0.0, dAngleY = 0.0;  // circle accumulators
    double dAimX = 0.0, dAimY = 0.0;      // homing: the aim point in use
    int32_t bStill = 0;          // no velocity: nothing more happens
    int32_t bJumped = 0;         // the jump of this command has started
    int32_t bKeyHeld = 0;        // a key-controlled jump still rises at full speed
    int32_t nRideX = 0;          // platform position seen by the last step (turn at edge)
    cAimQueue aims;

    template <class V>
    void VisitState(V& v) {
        v("started", bStarted); v("vx", dVX); v("vy", dVY); v("facingRequest", nFacingRequest);
        v("lastFacing", nLastFacing); v("counter", nCounter); v("angleX", dAngleX); v("angleY", dAngleY);
        v("aimX", dAimX); v("aimY", dAimY); v("still", bStill); v("jumped", bJumped); v("keyHeld", bKeyHeld);
        v("rideX", nRideX); v.Object("aims", aims);
    }
};

class cCommand {
public:
    const cCommandData* m_pData = nullptr;  // in the character's flow definitions
    const cCommandHandler* m_pHandler = nullptr;
    int32_t m_nKind = -1;        // the flow kind it runs (-1: none)
    int32_t m_bDone = 0;         // finished in the current run of the flow
    int32_t m_nTime = 0;         // sub-steps; a command of time t is executed t times
    int32_t m_nRemaining = 0;    // sub-steps left; 0: not started
    int32_t m_bFirst = 0;        // the next execution is the first of this run
    double m_dSpeed = 0.0;       // dots (kind 4: degrees) per sub-step
    double m_dSpeed2 = 0.0;      // inertia limit
    int32_t m_nTurnSense = 0;
    int32_t m_bWaitOnly = 0;     // a movement kind without its movement record: only its time
    // The parameters, padded with zeros to the most any kind has.
    std::array<int32_t, MAX_COMMAND_PARAMS> m_anParams{};
    cMoveBuild m_build;
    cCommandWork m_work;
    // "コードの実行": the program, compiled once when the flow is built (a
    // copied character shares it: code is evaluated by one caller at a time).
    std::shared_ptr<cCompiledCode> m_pCode;

    // One execution: the kind's handler, then one sub-step less. True when
    // the command has finished.
    bool IsParallel() const;
    bool IsHeldMessage() const;  // a "メッセージ" whose finish holds the next message

    template <class V>
    void VisitState(V& v) {
        v("kind", m_nKind); v("done", m_bDone); v("time", m_nTime); v("remaining", m_nRemaining);
        v("first", m_bFirst); v("speed", m_dSpeed); v("speed2", m_dSpeed2); v("turnSense", m_nTurnSense);
        v("waitOnly", m_bWaitOnly); v("params", m_anParams); v.Object("build", m_build); v.Object("work", m_work);
    }
};

class cFlow {
public:
    int32_t m_nIndex = 0;        // position in the character's flow list
    int32_t m_nSerial = 0;       // unique within the character; keys its wind-up animations
    const cFlowData* m_pDef = nullptr;
    std::vector<cCommand> m_vCommands;
    std::vector<cWindUpEntry> m_vWindUps;
    int32_t m_nGroup = 0;        // 0 none, else 1 .. FLOW_GROUPS - 1 (trigger 0 only)
    int32_t m_bKeyWasTrue = 0;   // edge detection of the key conditions
    int32_t m_bLatched = 0;      // the conditions were once true
    int32_t m_bRunning = 0;
    int32_t m_bPaused = 0;
    int32_t m_bStoppedForever = 0;
    int32_t m_bDeleteRequest = 0;
    int32_t m_nCurrent = 0;      // the first command not yet reached in sequence
    int32_t m_nElapsed = 0;      // sub-steps run without finishing (drives the wind-ups)
    int32_t m_nInputDir = 0;     // the player's direction state (0..9) when it started
    int32_t m_bFiredThisFrame = 0;
    int32_t m_bStartedThisFrame = 0;
    int32_t m_bMessageHeld = 0;
    int32_t m_bAbortStep = 0;
    int32_t m_bErrorShown = 0;   // a code error of this run was shown in a box
    uint32_t m_nRuns = 0;        // counts its starts (a command can restart its own flow)

    int Trigger() const;
    int Id() const;

    template <class V>
    void VisitState(V& v) {
        v("index", m_nIndex); v("serial", m_nSerial); v("commands", m_vCommands); v("group", m_nGroup);
        v("keyWasTrue", m_bKeyWasTrue); v("latched", m_bLatched); v("running", m_bRunning);
        v("paused", m_bPaused); v("stoppedForever", m_bStoppedForever); v("deleteRequest", m_bDeleteRequest);
        v("current", m_nCurrent); v("elapsed", m_nElapsed); v("inputDir", m_nInputDir);
        v("firedThisFrame", m_bFiredThisFrame); v("startedThisFrame", m_bStartedThisFrame);
        v("messageHeld", m_bMessageHeld); v("abortStep", m_bAbortStep); v("errorShown", m_bErrorShown);
        v("runs", m_nRuns);
    }
};
