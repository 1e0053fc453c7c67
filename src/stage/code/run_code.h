// "コードの実行": running a character's code.
#pragma once

#include <string_view>

#include "stage/code/code_host.h"

class cCompiledCode;

// Runs `code` for `chara` (the running character, "my"): 1 when it ran to
// its end, 0 when an error stopped it (assignments made before the error
// stay). When it ran to its end and changed the character's HP or SP, the
// gauge shows the change.
int RunCode(cCompiledCode& code, cCodeHost& host, CodeChara chara);

// The same for a text that is read as it runs (EvalText).
int RunCode(std::string_view text, cCodeHost& host, CodeChara chara);
