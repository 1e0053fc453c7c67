// Where the stage asks whether a list of conditions holds (appearance
// conditions of characters and items, conditions of blocks). The conditions
// layer provides the real judge; until it is plugged in, the stage's own
// judge answers "holds" for every list.
#pragma once

#include <vector>

class cConditionData;
class cChara;

class cConditionJudge {
public:
    virtual ~cConditionJudge() = default;
    // True when `conditions` hold in `mode` (0 all, 1 at least one),
    // evaluated against `subject` (the hero for blocks and appearances).
    virtual bool Holds(const std::vector<cConditionData>& conditions, int mode, const cChara* subject) = 0;
};

// Every list holds (an empty list always holds whatever the judge).
class cConditionsAlwaysHold : public cConditionJudge {
public:
    bool Holds(const std::vector<cConditionData>&, int, const cChara*) override { return true; }
};
