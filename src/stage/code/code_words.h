// The words of code expressions: object prefixes, operators, variables,
// status names and numbers. A word is what the tokenizer cut out between
// spaces; what it names is decided here, the value is read later.
#pragma once

#include <cstdint>
#include <string_view>

#include "stage/code/status_table.h"

// "my" the running character, "tg" its target, "pl" the hero, "sys" the system.
enum class eCodeObject : uint8_t { My, Target, Hero, System };

// Levels: 0 "*" "/" "%", 1 "+" "-", 2 "=". Lower levels bind first.
enum class eCodeOperator : uint8_t { Multiply, Divide, Remainder, Add, Subtract, Assign };

int OperatorLevel(eCodeOperator op);
std::string_view OperatorName(eCodeOperator op);

enum class eWordKind : uint8_t { Operator, CommonVariable, StageVariable, CharaStatus, SystemStatus, Number };

struct cCodeWord {
    eWordKind kind = eWordKind::Number;
    eCodeOperator op = eCodeOperator::Add;
    // Number: its value; variables: the index written after "C" or "S" (not
    // yet checked against the list).
    int number = 0;
    eCharaStatus chara = eCharaStatus::Variable;
    int variableIndex = 0;   // "v1"…"v8" give 0…7
    eSystemStatus system = eSystemStatus::Time;
};

// Tried in this order: an operator; "C…" or "S…" a variable; a character
// status name; a system status name; anything else a number (a word without
// leading digits is 0). Names are case-sensitive.
cCodeWord ClassifyWord(std::string_view word);

// True when `word` is one of the four object names.
bool FindCodeObject(std::string_view word, eCodeObject& object);

// The decimal value at the start of `head` followed by `tail`, read as one
// text: leading white space, an optional sign, digits; beyond the 32-bit
// range it stops at the nearest end; no digits give 0.
int ParseLeadingInt(std::string_view head, std::string_view tail = {});
