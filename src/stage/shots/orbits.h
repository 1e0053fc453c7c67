// One step of a shot's orbit (once per sub-step, before it accelerates and moves).
#pragma once

class cStageWorld;
class cShot;

void StepOrbit(cStageWorld& w, cShot& s);
