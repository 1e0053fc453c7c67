// Compiled code against the text evaluator: over texts made at random from
// the pieces code is written with (and miswritten with), both must leave
// exactly the same world, events, messages and values. Then what only the
// compiled form has: it is made once and evaluated many times.
#include <cstdint>
#include <string>
#include <vector>

#include "code_world.h"
#include "text/sjis_text.h"
#include "stage/code/code_messages.h"
#include "stage/code/code_scan.h"
#include "stage/code/random_range.h"
#include "stage/code/run_code.h"

namespace {

// Texts built from words, prefixes, operators, numbers at the ends of the
// range, parentheses (balanced or not), rand calls, and spaces that are
// sometimes missing so that values glue to what follows.
class cTextMaker {
public:
    explicit cTextMaker(uint32_t seed) : m_state(seed) {}

    std::string Expression(int depth) {
        std::string text;
        const int parts = 1 + Next(6);
        for (int i = 0; i < parts; ++i) {
            text += Part(depth);
            static const char* const kSeparators[] = {" ", " ", " ", " ", "", "", ".", "  ", ","};
            text += kSeparators[Next(9)];
        }
        return text;
    }

private:
    int Next(int bound) {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) % static_cast<uint32_t>(bound));
    }

    std::string Part(int depth) {
        static const char* const kAtoms[] = {
            "C0", "C1", "C3", "C299", "S0", "S254", "S255", "my.", "tg.", "pl.", "sys.", "foo.", ".", "v1", "v8",
            "hp", "mhp", "sp", "msp", "sight", "cid", "imp", "stop", "life", "time", "scrlx", "score", "=", "=",
            "+", "-", "*", "/", "%", "0", "1", "2", "-1", "7", "100", "2147483647", "-2147483648", "x", "rand",
            "5=3", "my.v1=3", "HP", "(", ")", "Score",
        };
        const int choice = depth < 4 ? Next(10) : 9;
        if (choice == 0) return "(" + Expression(depth + 1) + ")";
        if (choice == 1) return "rand(" + Expression(depth + 1) + "," + Expression(depth + 1) + ")";
        if (choice == 2) return "rand(" + Expression(depth + 1) + ")";
        return kAtoms[Next(static_cast<int>(std::size(kAtoms)))];
    }

    uint32_t m_state;
};

struct cWorldVariant {
    const char* name;
    void (*prepare)(cCodeWorld&);
    cMemoryChara cCodeWorld::*running;
};

const cWorldVariant kVariants[] = {
    {"with a target", [](cCodeWorld&) {}, &cCodeWorld::self},
    {"without a target", [](cCodeWorld&) {}, &cCodeWorld::loner},
    {"as the hero, lives infinite",
     [](cCodeWorld& w) {
         w.System(eSystemStatus::Lives) = INFINITE_LIVES;
         w.host.randomState = 12345;
     },
     &cCodeWorld::hero},
};

TEST(CodePaths, CompiledCodeAgreesWithTheTextOnMadeUpTexts) {
    cTextMaker maker(2024);
    int disagreements = 0, errors = 0, onText = 0;
    for (int i = 0; i < 4000 && disagreements < 5; ++i) {
        const std::string text = maker.Expression(0);
        onText += cCompiledCode(text).EvaluatesOnText();
        for (const cWorldVariant& variant : kVariants) {
            cCodeWorld textWorld, compiledWorld;
            variant.prepare(textWorld);
            variant.prepare(compiledWorld);
            const cCodeOutcome a = Evaluate(textWorld, text, eCodePath::Text, &(textWorld.*variant.running));
            const cCodeOutcome b =
                Evaluate(compiledWorld, text, eCodePath::Compiled, &(compiledWorld.*variant.running));
            errors += a.error;
            if (!(a == b)) {
                ++disagreements;
                ADD_FAILURE() << "\"" << text << "\" " << variant.name << ": text " << a.value << "/" << a.error
                              << " compiled " << b.value << "/" << b.error;
            }
        }
    }
    // The texts must reach both outcomes, and the compiled form must mostly
    // stand on its own.
    EXPECT_GT(errors, 1000);
    EXPECT_LT(errors, 3 * 4000 - 1000);
    EXPECT_LT(onText, 4000 / 2);
}

// The reading of parentheses word for word: the value replaces the text of
// the pair in place and the scan starts again where the word began. The
// evaluator reads in one pass instead; this tells whether that is the same.
int LiteralEvalText(std::string text, cCodeContext& context, int depth) {
    if (depth > MAX_CODE_NESTING) {
        ReportCodeError(context, NestingMessage());
        return 0;
    }
    auto findClosing = [&](size_t open) {
        int nesting = 0;
        for (size_t i = open; i < text.size(); ++i) {
            if (text[i] == '(') ++nesting;
            if (text[i] == ')' && --nesting == 0) return i;
        }
        return std::string::npos;
    };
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
        const size_t close = findClosing(p);
        if (close == std::string::npos) {
            ReportCodeError(context, MissingParenMessage());
            return 0;
        }
        int value = 0;
        if (p == start) {
            value = LiteralEvalText(text.substr(p + 1, close - p - 1), context, depth + 1);
            if (context.error) return 0;
        } else if (text.substr(start, p - start) == "rand") {
            std::vector<int> arguments;
            int nesting = 0;
            size_t from = p + 1;
            for (size_t i = p + 1; i <= close; ++i) {
                if (i == close || (text[i] == ',' && nesting == 0)) {
                    if (i > from) {
                        arguments.push_back(LiteralEvalText(text.substr(from, i - from), context, depth + 1));
                        if (context.error) return 0;
                    }
                    from = i + 1;
                } else if (text[i] == '(') {
                    ++nesting;
                } else if (text[i] == ')') {
                    --nesting;
                }
            }
            if (arguments.size() != 2) {
                ReportCodeError(context, FunctionArgumentsMessage("rand"));
                return 0;
            }
            value = RandomBetween(arguments[0], arguments[1], context.host.DrawRandom());
        } else {
            ++p;
            continue;
        }
        text.replace(start, close - start + 1, std::to_string(value));
        p = start;
    }
    return EvalFlat(text, context);
}

TEST(CodePaths, TheTextEvaluatorReadsAsIfItRewroteTheTextInPlace) {
    cTextMaker maker(77);
    int disagreements = 0;
    for (int i = 0; i < 3000 && disagreements < 5; ++i) {
        const std::string text = maker.Expression(0);
        cCodeWorld oneWorld, literalWorld;
        const cCodeOutcome onePass = Evaluate(oneWorld, text, eCodePath::Text);
        cCodeContext context(literalWorld.host, &literalWorld.self);
        const int value = LiteralEvalText(text, context, 0);
        if (value != onePass.value || context.error != onePass.error ||
            literalWorld.host.events != oneWorld.host.events || literalWorld.host.common != oneWorld.host.common) {
            ++disagreements;
            ADD_FAILURE() << "\"" << text << "\": one pass " << onePass.value << ", in place " << value;
        }
    }
}

TEST(CodePaths, OnlyAValueInsideAnUnknownPrefixSendsCodeBackToItsText) {
    for (const char* text : {"C10 = ( tg.hp * 100 ) / tg.mhp", "my.v1 = my.v1 + rand(1,6)", "C0 = (1)2",
                             "C0 = (1 + 2)*3", "C0 = 3 + (1).v1", "f( (5))", "C0 = (5"}) {
        EXPECT_FALSE(cCompiledCode(text).EvaluatesOnText()) << text;
    }
    for (const char* text : {"(1).v1", "(0 - 12)x.v1", "C0 = 1 my. (3).hp"}) {
        EXPECT_TRUE(cCompiledCode(text).EvaluatesOnText()) << text;
    }
}

TEST(CompiledCode, EvaluatesAgainWithTheValuesOfTheMoment) {
    cCodeWorld world;
    cCompiledCode code("my.v1 = my.v1 + 1");
    for (int i = 0; i < 1000; ++i) {
        cCodeContext context(world.host, &world.self);
        code.Evaluate(context);
    }
    EXPECT_EQ(world.self.variables[0], 1005);

    // An error quotes the text with this evaluation's values, and does not
    // follow the code into the next evaluation.
    cCompiledCode divide("C0 = 5 / (C2 - 2)");
    cCodeContext failing(world.host, &world.self);
    EXPECT_EQ(divide.Evaluate(failing), 0);
    EXPECT_TRUE(failing.error);
    ASSERT_EQ(world.host.errors.size(), 1u);
    EXPECT_EQ(world.host.errors[0], Utf8ToSjis("0除算が行われました！(C0 = 5 / 0)"));
    world.host.common[2] = 7;
    cCodeContext passing(world.host, &world.self);
    EXPECT_EQ(divide.Evaluate(passing), 1);
    EXPECT_FALSE(passing.error);
}

// A host whose follow-up runs the code that caused it once more.
class cReenteringHost : public cMemoryCodeHost {
public:
    cCompiledCode* code = nullptr;
    CodeChara chara = nullptr;
    int nested = 0;

    void AutoScrollChanged() override {
        if (nested++ > 0) return;
        RunCode(*code, *this, chara);
    }
};

TEST(CompiledCode, CanBeRunAgainFromAFollowUpOfItsOwn) {
    cReenteringHost host;
    cMemoryChara self;
    cCompiledCode code("C0 = C0 + 1 scrlx = (C0)");
    host.code = &code;
    host.chara = &self;
    EXPECT_EQ(RunCode(code, host, &self), 1);
    EXPECT_EQ(host.common[0], 2);
    EXPECT_EQ(host.system[static_cast<int>(eSystemStatus::ScrollX)], 1);
}

}  // namespace
