// The contacts of a sub-step: characters of different groups touching each
// other, shots cancelling shots, and shots hitting characters in the
// sub-steps the shot-check schedule marks.
#pragma once

#include <cstddef>
#include <vector>

#include "stage/anim/effects.h"
#include "stage/combat/box_grid.h"

class cStageWorld;
class cChara;
class cShot;

// Work lists the contact checks reuse from sub-step to sub-step, so that the
// checks allocate nothing once they have grown (never part of the state).
struct cContactScratch {
    struct cEntry {
        cBoxEdges box;
        cChara* pChara = nullptr;
    };
    std::vector<cChara*> avGroups[8];      // the group lists as the check began
    std::vector<cEntry> avShotBoxes[8];    // characters by group with their shot boxes
    int anCancellable[8] = {};             // cancellable shots per shot group
    // Grids over the body boxes of avGroups, over avShotBoxes and over the
    // shot groups' boxes, so that groups far apart cost nothing and a
    // character is tested only against the others near it.
    cBoxGrid aBodyGrids[8];
    bool abBodyGridReady[8] = {};
    cBoxGrid aShotBoxGrids[8];
    cBoxGrid aShotGrids[8];
    bool abShotGridReady[8] = {};
    std::vector<uint32_t> vNear;           // the answer of the last grid query

    // Room for `charas` characters in every group.
    void Reserve(size_t charas) {
        for (auto& g : avGroups) g.reserve(charas);
        for (auto& g : avShotBoxes) g.reserve(charas);
    }
};

// CheckContacts (world/later_work.h) runs character against character, shot
// against shot, then shot against character (when the schedule marks this
// sub-step): OUTCOME_CLEAR when a death or an item cleared the stage,
// OUTCOME_HERO_DEAD when the hero died (processed here) or an item left it
// without HP. Its parts:
int CharaContacts(cStageWorld& w);
void ShotCancelling(cStageWorld& w);
int ShotContacts(cStageWorld& w);
