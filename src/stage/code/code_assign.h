// "=" in code: the value is clamped into the range of the name on the left,
// written, and followed by what the stage must do about the change.
#pragma once

#include "stage/code/code_tokens.h"

// Writes `value` through the assignable token `target` and returns the value
// the name now holds. Variables take any value. Statuses clamp: HP into
// 0…max HP, SP into 0…max SP, max HP and max SP into 1…999999 (a gauge
// divides by them), the rest into their status ranges. Then: HP of another
// character at 0 tells the stage it died; a new max HP or max SP pulls HP or
// SP into 1…the maximum; the hero's sight rebuilds its view; a scroll speed
// applies the auto-scroll again. Infinite lives stay infinite (reading 0).
int AssignToken(const cCodeToken& target, int value, cCodeContext& context);
