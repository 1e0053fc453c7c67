// Code compiled once, when a stage is set up, and evaluated many times
// without reading its text again and without allocating. It gives exactly
// what EvalText gives on the same text: values, errors with their messages,
// writes, follow-ups and random draws, in the same order. A text in which a
// replaced value becomes part of an unknown object prefix that is reported
// (a rare and odd form such as "(1).hp": the message quotes the value) is
// evaluated on its text instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stage/code/code_combine.h"

class cCompiledCode {
public:
    cCompiledCode() = default;
    explicit cCompiledCode(std::string_view text);

    // The value of the code, as EvalText gives it; errors set the context's flag.
    int Evaluate(cCodeContext& context);

    const std::string& Text() const { return m_source; }
    bool EvaluatesOnText() const { return m_onText; }

private:
    // What a level does before its flat expression: evaluate a
    // parenthesised part, call rand, or stop with an error found in the text.
    enum class eStepKind : uint8_t { Group, Rand, Error };
    struct cStep {
        eStepKind kind = eStepKind::Error;
        int slot = 0;       // where the value goes
        int first = 0;      // Group: the level; Rand: the first argument in m_arguments
        int count = 0;      // Rand: the number of non-empty arguments
        int message = 0;    // Error: index in m_messages
    };
    // One word of a flat expression, or an error found while cutting it.
    enum class eEntryKind : uint8_t { Word, Slot, GluedSlot, Error };
    struct cEntry {
        eEntryKind kind = eEntryKind::Word;
        eCodeObject object = eCodeObject::My;
        cCodeWord word;
        int slot = 0;             // Slot, GluedSlot: the value standing first in the word
        size_t suffix = 0;        // GluedSlot: the text glued after it (offset and length in m_source)
        size_t suffixLength = 0;
        int message = 0;          // Error: index in m_messages
    };
    // The flat text, for the messages that quote it: a slot's value or a run of the source.
    struct cPiece {
        int slot = -1;
        size_t start = 0;
        size_t length = 0;
    };
    // One text evaluated by itself: the whole code, a parenthesised part or an argument.
    struct cLevel {
        int firstStep = 0, stepCount = 0;
        int firstEntry = 0, entryCount = 0;
        int firstPiece = 0, pieceCount = 0;
        int firstCombine = 0, combineCount = 0;
        int firstToken = 0;       // its tokens' place in m_tokens
    };
    struct cRange {
        size_t begin = 0;         // in the level's text
        size_t end = 0;
        int slot = 0;
    };
    class cLevelText;

    // `closing`: where each "(" of the whole text closes.
    int CompileLevel(const std::vector<size_t>& closing, size_t offset, size_t length, int depth);
    int AddMessage(std::string message);
    void CompileArguments(const std::vector<size_t>& closing, size_t open, int depth, cStep& step);
    void CompileFlat(int level, size_t offset, size_t length, const std::vector<cRange>& ranges);
    int EvaluateLevel(int level, cCodeContext& context);
    int EvaluateStep(const cStep& step, cCodeContext& context);
    bool MakeEntryToken(const cEntry& entry, cCodeContext& context, cCodeToken& token) const;
    std::string FlatText(const cLevel& level) const;

    std::string m_source;
    bool m_onText = false;
    bool m_busy = false;
    std::vector<cLevel> m_levels;
    std::vector<cStep> m_steps;
    std::vector<int> m_arguments;
    std::vector<cEntry> m_entries;
    std::vector<cPiece> m_pieces;
    std::vector<cCombineStep> m_combines;
    std::vector<std::string> m_messages;
    // Evaluation scratch, sized when compiled.
    std::vector<int> m_slotValues;
    std::vector<cCodeToken> m_tokens;
};
