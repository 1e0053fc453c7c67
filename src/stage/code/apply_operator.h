// The seven operators of status changes: 0 "＝", 1 "＋", 2 "－", 3 "×",
// 4 "÷", 5 "÷ X の余り", 6 "X ％". The status command, the conditions and
// code share them, and with them the clamping into a status range.
#pragma once

enum class eStatusOperator : int {
    Assign = 0,
    Add,
    Subtract,
    Multiply,
    Divide,      // truncated toward zero; by 0 the value stays
    Remainder,   // takes the sign of the value; by 0 the value stays
    Percent,     // value × operand %, halves away from zero
};

// `target` changed by `value` through `op`, then clamped into min…max. The
// arithmetic is exact (64 bits) before the clamp, so a product or sum that
// leaves the 32-bit range still lands on the right end of the range. An
// operator number outside the seven leaves the value (clamped).
int ApplyOperator(int target, int value, int op, int min, int max);

// round(value × percent × 0.01) with halves away from zero, computed exactly
// in integers (50 % of 3 is 2, of −3 is −2); beyond the 32-bit range it
// stops at the nearest end.
int PercentOf(int value, int percent);

// `value` limited to min…max; a maximum below the minimum counts as the minimum.
int ClampToRange(long long value, int min, int max);
