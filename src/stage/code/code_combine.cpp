/*
 * Evaluates flat lists of tokens. PlanCombination reads only the token kinds. It threads the
 * tokens into a linked list and splices each combined pair out, recording the steps.
 * RunCombination then replays those steps on the values, storing each result in the left token.
 * Operate performs one step: arithmetic wrapped to 32 bits, an error on division by zero, and
 * assignment through AssignToken.
 */
#include "stage/code/code_combine.h"

#include <cstdint>

#include "stage/code/code_assign.h"
#include "stage/code/code_messages.h"

namespace {

// Two's-complement wrap of an exact result into 32 bits.
int Wrap32(long long value) { return static_cast<int32_t>(value); }

bool Operate(cCodeToken& left, eCodeOperator op, const cCodeToken& right, cCodeContext& context,
             const cExpressionText& text, int& result) {
    // Results are exact in 64 bits and then wrapped, so 2147483647 + 1 gives −2147483648.
    const long long a = left.value, b = right.value;
    switch (op) {
    case eCodeOperator::Multiply: result = Wrap32(a * b); return true;
    case eCodeOperator::Add: result = Wrap32(a + b); return true;
    case eCodeOperator::Subtract: result = Wrap32(a - b); return true;
    case eCodeOperator::Divide:
    case eCodeOperator::Remainder:
        if (b == 0) {
            ReportCodeError(context, DivisionByZeroMessage(text.Text()));
            return false;
        }
        // −2147483648 / −1 wraps back to −2147483648; its remainder is 0.
        result = Wrap32(op == eCodeOperator::Divide ? a / b : a % b);
        return true;
    case eCodeOperator::Assign:
        result = AssignToken(left, right.value, context);
        // AssignToken's error flag, such as one set by a bad variable index, fails the step.
        return !context.error;
    }
    return false;
}

}  // namespace

void PlanCombination(std::span<const cCodeToken> tokens, std::vector<cCombineStep>& plan) {
    const int count = static_cast<int>(tokens.size());
    // Per token while planning: its neighbours and whether it is an operator
    // or a value that can be assigned to (a combined result cannot).
    struct cPlace {
        int prev = -1;
        int next = -1;
        bool isOperator = false;
        bool assignable = false;
    };
    std::vector<cPlace> places(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const cCodeToken& token = tokens[static_cast<size_t>(i)];
        // The places form a doubly linked list with −1 at both ends. Numbers cannot be assigned
        // to; every other kind of value can.
        places[static_cast<size_t>(i)] = {i - 1, i + 1 < count ? i + 1 : -1, token.kind == eTokenKind::Operator,
                                          token.kind != eTokenKind::Operator && token.kind != eTokenKind::Number};
    }
    auto place = [&](int i) -> cPlace& { return places[static_cast<size_t>(i)]; };
    for (int level = 0; level <= 2; ++level) {
        // Nothing of this level is left before a combined number, so the
        // search goes on from there instead of from the first token.
        for (int i = count > 0 ? 0 : -1; i != -1;) {
            const cCodeToken& token = tokens[static_cast<size_t>(i)];
            if (!place(i).isOperator || OperatorLevel(token.op) != level) {
                i = place(i).next;
                continue;
            }
            cCombineStep step{token.op, place(i).prev, place(i).next, false};
            // For example, in "a + * b" the "*" at level 0 finds the operator "+" on its left, so
            // it is misused.
            step.misused = step.left < 0 || step.right < 0 || place(step.left).isOperator ||
                           place(step.right).isOperator ||
                           (token.op == eCodeOperator::Assign && !place(step.left).assignable);
            plan.push_back(step);
            // Planning stops at the first misuse. RunCombination reports it only when it gets
            // there, after running the earlier steps.
            if (step.misused) return;
            cPlace& left = place(step.left);
            // The left token absorbs the operator and the right token. For example, in "a = b =
            // 3", a = b is planned first; the second "=" then finds a combined, unassignable
            // result on its left and is misused.
            left.assignable = false;
            left.next = place(step.right).next;
            if (left.next >= 0) place(left.next).prev = step.left;
            // With "1 + 2 * 3" (indices 0–4), the plan is (*, 2, 4) and then (+, 0, 2), and the
            // result ends up in token 0.
            i = left.next;
        }
    }
}

int RunCombination(std::span<cCodeToken> tokens, std::span<const cCombineStep> plan, cCodeContext& context,
                   const cExpressionText& text) {
    // Without operators, the last value wins: "5" gives 5, "1 2" gives 2, and an empty list gives
    // 0.
    if (plan.empty()) return tokens.empty() ? 0 : tokens.back().value;
    int result = 0;
    for (const cCombineStep& step : plan) {
        if (step.misused) {
            ReportCodeError(context, OperatorMessage(OperatorName(step.op), text.Text()));
            return 0;
        }
        cCodeToken& left = tokens[static_cast<size_t>(step.left)];
        if (!Operate(left, step.op, tokens[static_cast<size_t>(step.right)], context, text, result)) return 0;
        // The left token becomes a number holding the result, so later steps that use it read the
        // combined value.
        left.kind = eTokenKind::Number;
        left.value = result;
    }
    return result;
}

int CombineTokens(std::span<cCodeToken> tokens, cCodeContext& context, const cExpressionText& text) {
    std::vector<cCombineStep> plan;
    PlanCombination(tokens, plan);
    return RunCombination(tokens, plan, context, text);
}
