// Characters on block characters: the carry of a rider by its platform at
// the start of its movement, and the jump that leaves a platform.
#pragma once

class cStageWorld;
class cChara;

// A rider takes its platform's movement since the remembered position; the
// platform fires its ridden triggers.
void RideCarry(cStageWorld& w, cChara& c);
// The held-back jump of a hero on a platform starts in the frame's last
// sub-step, at 1.02 times its speed.
void ReleaseHeldJump(cStageWorld& w, cChara& c);
