#include "stage/code/code_text_eval.h"

#include <string>
#include <vector>

#include "stage/code/code_combine.h"
#include "stage/code/code_messages.h"
#include "stage/code/code_scan.h"
#include "stage/code/random_range.h"

namespace {

class cPlainText : public cExpressionText {
public:
    explicit cPlainText(std::string_view text) : m_text(text) {}
    std::string Text() const override { return std::string(m_text); }

private:
    std::string_view m_text;
};

int EvalTextAt(std::string text, cCodeContext& context, int depth);

// The arguments of the function whose "(" is at `open`, each non-empty one
// evaluated in turn. False after an error.
bool EvalArguments(const std::string& text, size_t open, std::string_view function, cCodeContext& context,
                   int depth, int& count, int (&values)[2]) {
    count = 0;
    int nesting = 0;
    size_t start = open + 1;
    for (size_t i = open + 1;; ++i) {
        if (i >= text.size()) {
            ReportCodeError(context, FunctionParenMessage(function));
            return false;
        }
        const char c = text[i];
        const bool last = c == ')' && nesting == 0;
        if (last || (c == ',' && nesting == 0)) {
            if (i > start) {
                const int value = EvalTextAt(text.substr(start, i - start), context, depth + 1);
                if (context.error) return false;
                if (count < 2) values[count] = value;
                ++count;
            }
            if (last) return true;
            start = i + 1;
        } else if (c == '(') {
            ++nesting;
        } else if (c == ')') {
            --nesting;
        }
    }
}

int EvalTextAt(std::string text, cCodeContext& context, int depth) {
    if (depth > MAX_CODE_NESTING) {
        ReportCodeError(context, NestingMessage());
        return 0;
    }
    size_t start = 0;
    for (size_t p = 0; p < text.size();) {
        if (text[p] == ' ') {
            start = ++p;
            continue;
        }
        if (text[p] != '(') {
            ++p;
            continue;
        }
        const size_t close = FindClosingParen(text, p);
        if (close == std::string::npos) {
            ReportCodeError(context, MissingParenMessage());
            return 0;
        }
        int value = 0;
        if (p == start) {
            value = EvalTextAt(text.substr(p + 1, close - p - 1), context, depth + 1);
            if (context.error) return 0;
        } else if (std::string_view(text).substr(start, p - start) == "rand") {
            int count = 0, bounds[2] = {0, 0};
            if (!EvalArguments(text, p, "rand", context, depth, count, bounds)) return 0;
            if (count != 2) {
                ReportCodeError(context, FunctionArgumentsMessage("rand"));
                return 0;
            }
            value = RandomBetween(bounds[0], bounds[1], context.host.DrawRandom());
        } else {
            ++p;  // not a function: the parenthesis stays in the text
            continue;
        }
        text.replace(start, close - start + 1, std::to_string(value));
        p = start;
    }
    return EvalFlat(text, context);
}

}  // namespace

int EvalText(std::string_view text, cCodeContext& context) {
    return EvalTextAt(std::string(CodeTextOf(text)), context, 0);
}

int EvalFlat(std::string_view text, cCodeContext& context) {
    text = CodeTextOf(text);
    std::vector<cCodeToken> tokens;
    const bool cut = CutFlatWords(
        text,
        [&](std::string_view word, size_t, eCodeObject object) {
            cCodeToken token;
            if (!MakeWordToken(ClassifyWord(word), object, context, token)) return false;
            tokens.push_back(token);
            return true;
        },
        [&](std::string_view word, size_t) { ReportCodeError(context, UnknownObjectMessage(word)); });
    if (!cut) return 0;
    return CombineTokens(tokens, context, cPlainText(text));
}
