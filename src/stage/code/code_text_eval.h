// Code evaluated on its text: parenthesised parts and function calls are
// evaluated first and their decimal values written into the text in their
// place; what remains is cut into tokens and combined. This is the exact
// reading of code; compiled code (compiled_code.h) must agree with it.
#pragma once

#include <string_view>

#include "stage/code/code_host.h"

// Reduces the parentheses and function calls of `text`, then evaluates the
// flat rest. A "(" that starts a word (nothing but a space before it) is
// evaluated and replaced; "rand(a,b)" starting a word is replaced by a
// random integer between a and b; other "(" stay in the text. Errors set the
// context's flag and give 0.
int EvalText(std::string_view text, cCodeContext& context);

// Cuts `text` into tokens and combines them; the text is not searched for
// parentheses.
int EvalFlat(std::string_view text, cCodeContext& context);
