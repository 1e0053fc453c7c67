// Conditions: tests of variables, status values, switches, facing and
// distance that decide whether a flow starts and whether a block, a
// character or an item of the stage appears.
#pragma once

#include <vector>

#include "data/stage/condition_data.h"
#include "stage/map/condition_judge.h"

class cStageWorld;
class cChara;

// Combination 0: every condition holds (an empty list holds); 1: at least
// one holds (an empty list does not); any other value: false. Evaluated in
// list order up to the first deciding result, for the character `chara`.
bool EvaluateConditions(cStageWorld& w, const std::vector<cConditionData>& conditions, int combination,
                        const cChara& chara);
bool EvaluateCondition(cStageWorld& w, const cConditionData& condition, const cChara& chara);
// a against b by comparison 0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <, both taken as
// signed values of `bits` (8, 16 or 32) bits; an unknown comparison is false.
bool CompareValues(long long a, long long b, int comparison, int bits);

// The stage's judge of appearance conditions: evaluated for the hero.
class cStageConditionJudge : public cConditionJudge {
public:
    explicit cStageConditionJudge(cStageWorld& w) : m_w(w) {}
    bool Holds(const std::vector<cConditionData>& conditions, int mode, const cChara* subject) override;

private:
    cStageWorld& m_w;
};
