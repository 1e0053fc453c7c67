// Where the map asks whether a list of conditions holds (conditions of
// blocks); the stage's conditions (conditions/conditions.h) answer.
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
