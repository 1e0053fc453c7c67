// Evaluating compiled code: the levels run as EvalText would run their
// texts, the slots standing for the values it would write into the text.
#include "stage/code/compiled_code.h"

#include <charconv>
#include <span>

#include "stage/code/code_combine.h"
#include "stage/code/code_messages.h"
#include "stage/code/code_text_eval.h"
#include "stage/code/random_range.h"

// The flat text of a level as EvalText would hold it, values in place.
class cCompiledCode::cLevelText : public cExpressionText {
public:
    // Holds references only. It is built as a temporary for one RunCombination call, during which
    // the code and its level both outlive it.
    cLevelText(const cCompiledCode& code, const cLevel& level) : m_code(code), m_level(level) {}
    // Assembles the text anew on each call from the current slot values, so it quotes the values
    // of the evaluation in progress.
    std::string Text() const override { return m_code.FlatText(m_level); }

private:
    const cCompiledCode& m_code;
    const cLevel& m_level;
};

namespace {

// Sixteen bytes cover the longest int, "-2147483648" at 11 characters. to_chars writes no
// terminator, so the view ends at result.ptr.
std::string_view Decimal(int value, char (&buffer)[16]) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

}  // namespace

int cCompiledCode::Evaluate(cCodeContext& context) {
    // A host follow-up that runs the same code again gets the text reading,
    // which needs no scratch.
    if (m_onText || m_busy || m_levels.empty()) return EvalText(m_source, context);
    // m_slotValues and m_tokens are shared scratch. A call that re-enters while this is set would
    // overwrite them, so such a call takes the text path above.
    m_busy = true;
    const int value = EvaluateLevel(0, context);
    m_busy = false;
    return value;
}

int cCompiledCode::EvaluateStep(const cStep& step, cCodeContext& context) {
    switch (step.kind) {
    case eStepKind::Group: return EvaluateLevel(step.first, context);
    case eStepKind::Rand: {
        int bounds[2] = {0, 0};
        for (int i = 0; i < step.count; ++i) {
            // Every argument is evaluated in order before the count is checked, so draws, writes
            // and errors inside the arguments happen before the argument-count message.
            const int value = EvaluateLevel(m_arguments[static_cast<size_t>(step.first + i)], context);
            if (context.error) return 0;
            // Values past the second are still evaluated for their effects but are then discarded.
            if (i < 2) bounds[i] = value;
        }
        if (step.count != 2) {
            ReportCodeError(context, FunctionArgumentsMessage("rand"));
            return 0;
        }
        return RandomBetween(bounds[0], bounds[1], context.host.DrawRandom());
    }
    // An error found while compiling is reported only when evaluation reaches this step, so
    // earlier steps have already run their effects, just as they would on the text.
    case eStepKind::Error: ReportCodeError(context, m_messages[static_cast<size_t>(step.message)]); return 0;
    }
    return 0;
}

int cCompiledCode::EvaluateLevel(int index, cCodeContext& context) {
    const cLevel& level = m_levels[static_cast<size_t>(index)];
    for (int i = 0; i < level.stepCount; ++i) {
        const cStep& step = m_steps[static_cast<size_t>(level.firstStep + i)];
        const int value = EvaluateStep(step, context);
        // The first error stops the level, so later steps run no effects and write no slots.
        if (context.error) return 0;
        // Each slot is filled before the entries below read it through Slot and GluedSlot.
        m_slotValues[static_cast<size_t>(step.slot)] = value;
    }
    const std::span<cCodeToken> tokens(m_tokens.data() + level.firstToken, static_cast<size_t>(level.entryCount));
    for (int i = 0; i < level.entryCount; ++i) {
        // A failing entry has already set the error flag, either in MakeWordToken or
        // MakeNumberToken or through ReportCodeError.
        if (!MakeEntryToken(m_entries[static_cast<size_t>(level.firstEntry + i)], context, tokens[static_cast<size_t>(i)])) {
            return 0;
        }
    }
    const std::span<const cCombineStep> combines(m_combines.data() + level.firstCombine,
                                                 static_cast<size_t>(level.combineCount));
    return RunCombination(tokens, combines, context, cLevelText(*this, level));
}

bool cCompiledCode::MakeEntryToken(const cEntry& entry, cCodeContext& context, cCodeToken& token) const {
    switch (entry.kind) {
    case eEntryKind::Word: return MakeWordToken(entry.word, entry.object, context, token);
    case eEntryKind::Slot:
        // The slot's value resolves its object as any word would, so an unresolvable object still
        // stops evaluation.
        return MakeNumberToken(m_slotValues[static_cast<size_t>(entry.slot)], entry.object, context, token);
    case eEntryKind::GluedSlot: {
        char buffer[16];
        // The value and the text glued after it are parsed as one word, as the rewritten text
        // would read them. For example, "(12)3" gives a slot of 12 plus the suffix "3", which
        // parses to 123.
        const std::string_view value = Decimal(m_slotValues[static_cast<size_t>(entry.slot)], buffer);
        const std::string_view suffix = std::string_view(m_source).substr(entry.suffix, entry.suffixLength);
        return MakeNumberToken(ParseLeadingInt(value, suffix), entry.object, context, token);
    }
    case eEntryKind::Error: ReportCodeError(context, m_messages[static_cast<size_t>(entry.message)]); return false;
    }
    return false;
}

std::string cCompiledCode::FlatText(const cLevel& level) const {
    std::string text;
    for (int i = 0; i < level.pieceCount; ++i) {
        const cPiece& piece = m_pieces[static_cast<size_t>(level.firstPiece + i)];
        // A piece with slot -1 is a run of the source, and any slot of 0 or more stands for that
        // slot's decimal value.
        if (piece.slot >= 0) {
            char buffer[16];
            text += Decimal(m_slotValues[static_cast<size_t>(piece.slot)], buffer);
        } else {
            text += std::string_view(m_source).substr(piece.start, piece.length);
        }
    }
    return text;
}
