// The tokens of a flat expression (one without parentheses) and how they are
// made from words: each token holds the value read when it was made and, for
// names that can be assigned, where that value lives.
#pragma once

#include <string>
#include <string_view>

#include "stage/code/code_host.h"
#include "stage/code/code_words.h"

enum class eTokenKind : uint8_t { Operator, Number, CommonVariable, StageVariable, CharaStatus, SystemStatus };

struct cCodeToken {
    eTokenKind kind = eTokenKind::Number;
    eCodeOperator op = eCodeOperator::Add;
    int value = 0;                // read when the token was made
    int index = 0;                // variable index, or the character-variable index
    eCharaStatus chara = eCharaStatus::Variable;
    eSystemStatus system = eSystemStatus::Time;
    CodeChara owner = nullptr;    // the character whose status this is
};

// Sets the code-error flag and shows `message` in the error box.
void ReportCodeError(cCodeContext& context, std::string_view message);

// The token of a classified word that stood after `object`. Operators take
// no object. Every other word first resolves its object: "tg" without a
// target (or "pl" without a hero) stops the evaluation without a message.
// Then its value is read: a variable index outside its list and a character
// status of "sys" are errors. False after an error (the flag is set).
bool MakeWordToken(const cCodeWord& word, eCodeObject object, cCodeContext& context, cCodeToken& token);

// The token of a number (a value put in place of parentheses), which
// resolves its object like any other word.
bool MakeNumberToken(int value, eCodeObject object, cCodeContext& context, cCodeToken& token);
