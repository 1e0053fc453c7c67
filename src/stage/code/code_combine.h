// Evaluation of a flat expression's tokens: operators combine with their
// neighbours level by level ("*" "/" "%", then "+" "-", then "="), each level
// from the left, and every combination leaves one number in their place.
#pragma once

#include <span>
#include <string>

#include "stage/code/code_tokens.h"

// The flat text the tokens came from, for the messages that quote it; it is
// only built when one is shown.
class cExpressionText {
public:
    virtual ~cExpressionText() = default;
    virtual std::string Text() const = 0;
};

// The result of the last combination, or the value of the last token when
// there is no operator (0 for no token). After an error the flag is set and
// the result is 0; assignments made before it stay.
int CombineTokens(std::span<cCodeToken> tokens, cCodeContext& context, const cExpressionText& text);
