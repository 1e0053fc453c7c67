// A character's body against the block grid: sampling a side of the body,
// the horizontal and vertical passes that stop, land and bump the
// character (or report a lethal contact), and the re-checks after the
// block-character pass.
#pragma once

class cStageWorld;
class cChara;

enum eBodySide { SIDE_LEFT, SIDE_RIGHT, SIDE_TOP, SIDE_BOTTOM };

struct cSideHit {
    int nValue = 0;   // 0 none, 1 solid, 2 lethal
    int nCell = -1;   // grid index of the deciding sample (-1 outside)
};

// The strongest sample of a side (ties: nearest the middle on the top and
// bottom edges, the first on the left and right ones).
cSideHit SampleSide(const cStageWorld& w, const cChara& c, eBodySide side);
// The hero's own sampling of the cell under its feet.
cSideHit SampleUnderFoot(const cStageWorld& w, const cChara& c);

// Each returns 0, or 2 for a contact that kills.
int BlockPassX(cStageWorld& w, cChara& c);
int BlockPassY(cStageWorld& w, cChara& c);
int RecheckX(cStageWorld& w, cChara& c);
int RecheckY(cStageWorld& w, cChara& c);
// Whether the character stands on something: it rides a block character,
// landed in this sub-step, or a block lies right under its feet.
bool StandsOnGround(const cStageWorld& w, const cChara& c);
// Whether the body overlaps a block that stops it (block characters'
// pushes back off from such blocks).
bool BodyInSolidBlock(const cStageWorld& w, const cChara& c);
