// Evaluation of a flat expression's tokens: operators combine with their
// neighbours level by level ("*" "/" "%", then "+" "-", then "="), each level
// from the left, and every combination leaves one number in their place.
// Which tokens combine depends only on where the operators stand, so the
// order is planned apart from the values: compiled code plans once.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "stage/code/code_tokens.h"

// The flat text the tokens came from, for the messages that quote it; it is
// only built when one is shown.
class cExpressionText {
public:
    virtual ~cExpressionText() = default;
    virtual std::string Text() const = 0;
};

// One combination: the operator between tokens `left` and `right`, whose
// result takes the left token's place.
struct cCombineStep {
    eCodeOperator op = eCodeOperator::Add;
    int left = -1;
    int right = -1;
    // The operator lacks a value on one side (none there, or another
    // operator), or it is "=" with a number on its left: the combination
    // stops here with an error.
    bool misused = false;
};

// Appends to `plan` the combinations of `tokens` in their order. Only the
// kinds and operators of the tokens are read.
void PlanCombination(std::span<const cCodeToken> tokens, std::vector<cCombineStep>& plan);

// Carries out `plan` on the tokens (which it changes). Returns the result of
// the last combination, or the value of the last token when there is none (0
// for no token). After an error the flag is set and the result is 0;
// assignments made before it stay.
int RunCombination(std::span<cCodeToken> tokens, std::span<const cCombineStep> plan, cCodeContext& context,
                   const cExpressionText& text);

// Plans and carries out at once.
int CombineTokens(std::span<cCodeToken> tokens, cCodeContext& context, const cExpressionText& text);
