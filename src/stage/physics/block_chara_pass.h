// Other characters against block characters: landing on and riding them,
// bumping into them from below, being pushed by them, and being crushed.
#pragma once

class cStageWorld;
class cChara;

// 2 when the character is crushed (or touched in die-on-blocks mode).
int BlockCharaPass(cStageWorld& w, cChara& c);
