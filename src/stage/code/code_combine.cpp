#include "stage/code/code_combine.h"

#include <cstdint>

#include "stage/code/code_assign.h"
#include "stage/code/code_messages.h"

namespace {

// Two's-complement wrap of an exact result into 32 bits.
int Wrap32(long long value) { return static_cast<int32_t>(value); }

bool Operate(const cCodeToken& left, eCodeOperator op, const cCodeToken& right, cCodeContext& context,
             const cExpressionText& text, int& result) {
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
        if (left.kind == eTokenKind::Number || left.kind == eTokenKind::Operator) {
            ReportCodeError(context, OperatorMessage(OperatorName(op), text.Text()));
            return false;
        }
        result = AssignToken(left, right.value, context);
        return !context.error;
    }
    return false;
}

}  // namespace

int CombineTokens(std::span<cCodeToken> tokens, cCodeContext& context, const cExpressionText& text) {
    const int count = static_cast<int>(tokens.size());
    if (count == 0) return 0;
    for (int i = 0; i < count; ++i) {
        tokens[i].prev = i - 1;
        tokens[i].next = i + 1 < count ? i + 1 : -1;
    }
    const int lastTokenValue = tokens[count - 1].value;
    bool combined = false;
    int result = 0;
    for (int level = 0; level <= 2; ++level) {
        // Nothing of this level is left before a combined number, so the
        // search goes on from there instead of from the first token.
        for (int i = 0; i != -1;) {
            const cCodeToken& op = tokens[i];
            if (op.kind != eTokenKind::Operator || OperatorLevel(op.op) != level) {
                i = op.next;
                continue;
            }
            const int l = op.prev, r = op.next;
            if (l < 0 || r < 0 || tokens[l].kind == eTokenKind::Operator || tokens[r].kind == eTokenKind::Operator) {
                ReportCodeError(context, OperatorMessage(OperatorName(op.op), text.Text()));
                return 0;
            }
            int value = 0;
            if (!Operate(tokens[l], op.op, tokens[r], context, text, value)) return 0;
            cCodeToken& left = tokens[l];
            const int after = tokens[r].next;
            left.kind = eTokenKind::Number;
            left.value = value;
            left.next = after;
            if (after >= 0) tokens[after].prev = l;
            result = value;
            combined = true;
            i = after;
        }
    }
    return combined ? result : lastTokenValue;
}
