/*
 * Does the integer arithmetic of the status operators. Every operand is widened to 64 bits before
 * it is combined, so no step can overflow, and only the final value is narrowed by ClampToRange.
 * ApplyOperator and PercentOf share HundredthRounded for percentages.
 */
#include "stage/code/apply_operator.h"

#include <climits>

namespace {

// round(product × 0.01), halves away from zero. |product| is at most 2^62.
long long HundredthRounded(long long product) {
    // Adding 50 before a division that truncates toward zero rounds halves outward. For example,
    // 150 gives 200/100 = 2, 149 gives 199/100 = 1, and −150 gives −(200/100) = −2.
    return product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
}

}  // namespace

int ClampToRange(long long value, int min, int max) {
    // An inverted range collapses onto its minimum. With min 5 and max 3, every value returns 5.
    if (max < min) max = min;
    if (value < min) return min;
    if (value > max) return max;
    return static_cast<int>(value);
}

int PercentOf(int value, int percent) {
    return ClampToRange(HundredthRounded(static_cast<long long>(value) * percent), INT_MIN, INT_MAX);
}

int ApplyOperator(int target, int value, int op, int min, int max) {
    const long long t = target, v = value;
    long long result = t;
    switch (static_cast<eStatusOperator>(op)) {
    case eStatusOperator::Assign: result = v; break;
    case eStatusOperator::Add: result = t + v; break;
    case eStatusOperator::Subtract: result = t - v; break;
    // Both factors come from int, so the product fits in 64 bits. The same holds for INT_MIN / −1
    // under Divide: the clamp handles it, not a wrap.
    case eStatusOperator::Multiply: result = t * v; break;
    case eStatusOperator::Divide: result = v == 0 ? t : t / v; break;
    case eStatusOperator::Remainder: result = v == 0 ? t : t % v; break;
    case eStatusOperator::Percent: result = HundredthRounded(t * v); break;
    }
    return ClampToRange(result, min, max);
}
