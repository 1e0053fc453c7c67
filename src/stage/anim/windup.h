// The wind-up schedule of a flow: for each command with a wind-up animation,
// when (in the flow's elapsed sub-steps) the animation starts so that its
// first flagged frame appears as the command begins. Computed once when a
// flow is built.
#pragma once

#include <vector>

class cDatabase;

// What the schedule needs of one command of a flow.
struct cWindUpCommand {
    int nTime = 0;        // running time in sub-steps
    bool bParallel = false;
    int nWindUp = 0;      // animation number; 0 none
    int nKind = 0;        // command kind (jump and sword keep their first frame)
};

struct cWindUpEntry {
    int nStart = 0;         // the flow's elapsed counter at which it starts
    int nAnime = 0;
    int nSkip = 0;          // frames cut from its start
    int nLead = 0;          // frames before the action frame
    int nCommandFrames = 0; // the command's time in frames (time x 6 per tenth)
    int bStretch = 1;       // lengthen the action frame over the command

    bool operator==(const cWindUpEntry&) const = default;
};

// Frames of animation `anime` before its first flagged frame (the whole
// animation when none is flagged); 0 for a number past the database.
int WindUpLead(const cDatabase& db, int anime);

std::vector<cWindUpEntry> BuildWindUpSchedule(const std::vector<cWindUpCommand>& commands, int substeps,
                                              const cDatabase& db);
