// The hero against the screen's edges while an axis scrolls by itself or
// the hero flies: pushed back inside, with the contact flag of that side.
#pragma once

class cStageWorld;
class cHero;

void ScreenEdgeX(cStageWorld& w, cHero& h);
// 2 when a walking hero is pushed out at the bottom.
int ScreenEdgeY(cStageWorld& w, cHero& h);
