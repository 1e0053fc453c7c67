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

// The whole code and where each of its "(" closes. Every part evaluated by
// itself (inside a pair, or an argument) is a stretch of this text.
struct cSource {
    std::string_view text;
    std::vector<size_t> closing;
};

int EvalPart(const cSource& source, size_t begin, size_t end, cCodeContext& context, int depth);

// The arguments of the function whose "(" is at `open`, each non-empty one
// evaluated in turn. False after an error.
bool EvalArguments(const cSource& source, size_t open, cCodeContext& context, int depth, int& count,
                   int (&values)[2]) {
    const size_t close = source.closing[open];
    count = 0;
    int nesting = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i <= close; ++i) {
        const char c = source.text[i];
        if (i == close || (c == ',' && nesting == 0)) {
            if (i > start) {
                const int value = EvalPart(source, start, i, context, depth + 1);
                if (context.error) return false;
                if (count < 2) values[count] = value;
                ++count;
            }
            start = i + 1;
        } else if (c == '(') {
            ++nesting;
        } else if (c == ')') {
            --nesting;
        }
    }
    return true;
}

// Reads source.text[begin, end) from the left. A "(" that starts a word is
// evaluated and its decimal value written into the text in place of the
// whole pair, and so is "rand(…)" that starts a word; the reading goes on
// after it (the value's digits hold nothing more to evaluate). Any other "("
// stays. The rewritten text is then evaluated flat.
int EvalPart(const cSource& source, size_t begin, size_t end, cCodeContext& context, int depth) {
    if (depth > MAX_CODE_NESTING) {
        ReportCodeError(context, NestingMessage());
        return 0;
    }
    std::string rewritten;    // the text up to the reading position, as it stands now
    size_t wordStart = 0;     // in `rewritten`
    for (size_t p = begin; p < end; ++p) {
        const char c = source.text[p];
        if (c == ' ') {
            rewritten += c;
            wordStart = rewritten.size();
            continue;
        }
        if (c != '(') {
            rewritten += c;
            continue;
        }
        const size_t close = source.closing[p];
        if (close == std::string_view::npos) {
            ReportCodeError(context, MissingParenMessage());
            return 0;
        }
        int value = 0;
        if (rewritten.size() == wordStart) {
            value = EvalPart(source, p + 1, close, context, depth + 1);
            if (context.error) return 0;
        } else if (std::string_view(rewritten).substr(wordStart) == "rand") {
            int count = 0, bounds[2] = {0, 0};
            if (!EvalArguments(source, p, context, depth, count, bounds)) return 0;
            if (count != 2) {
                ReportCodeError(context, FunctionArgumentsMessage("rand"));
                return 0;
            }
            value = RandomBetween(bounds[0], bounds[1], context.host.DrawRandom());
            rewritten.resize(wordStart);
        } else {
            rewritten += c;   // not a function: the parenthesis stays in the text
            continue;
        }
        rewritten += std::to_string(value);
        p = close;
    }
    return EvalFlat(rewritten, context);
}

}  // namespace

int EvalText(std::string_view text, cCodeContext& context) {
    cSource source{CodeTextOf(text), {}};
    source.closing = ClosingParens(source.text);
    return EvalPart(source, 0, source.text.size(), context, 0);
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
