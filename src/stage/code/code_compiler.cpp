// Compiling code: the text is read once the way EvalText reads it, and what
// EvalText would do is recorded instead of done. Parenthesised parts become
// levels of their own whose values fill slots; the flat rest is cut into
// words once, with a placeholder where each slot's value will stand.
#include "stage/code/compiled_code.h"

#include <algorithm>

#include "stage/code/code_messages.h"
#include "stage/code/code_scan.h"

namespace {

// Stands for a slot in the flat text while it is cut: neither a space nor a
// dot, like the decimal value that will stand there.
constexpr char kSlotPlaceholder = '0';

eTokenKind TokenKindOf(eWordKind kind) {
    switch (kind) {
    case eWordKind::Operator: return eTokenKind::Operator;
    case eWordKind::CommonVariable: return eTokenKind::CommonVariable;
    case eWordKind::StageVariable: return eTokenKind::StageVariable;
    case eWordKind::CharaStatus: return eTokenKind::CharaStatus;
    case eWordKind::SystemStatus: return eTokenKind::SystemStatus;
    case eWordKind::Number: break;
    }
    return eTokenKind::Number;
}

}  // namespace

cCompiledCode::cCompiledCode(std::string_view text) : m_source(CodeTextOf(text)) {
    CompileLevel(ClosingParens(m_source), 0, m_source.size(), 0);
    int tokens = 0;
    for (cLevel& level : m_levels) {
        level.firstToken = tokens;
        tokens += level.entryCount;
    }
    m_tokens.resize(static_cast<size_t>(tokens));
}

int cCompiledCode::AddMessage(std::string message) {
    m_messages.push_back(std::move(message));
    return static_cast<int>(m_messages.size()) - 1;
}

int cCompiledCode::CompileLevel(const std::vector<size_t>& closing, size_t offset, size_t length, int depth) {
    const int index = static_cast<int>(m_levels.size());
    m_levels.emplace_back();
    std::vector<cStep> steps;
    std::vector<cRange> ranges;
    auto storeSteps = [&] {
        m_levels[static_cast<size_t>(index)].firstStep = static_cast<int>(m_steps.size());
        m_levels[static_cast<size_t>(index)].stepCount = static_cast<int>(steps.size());
        m_steps.insert(m_steps.end(), steps.begin(), steps.end());
    };
    auto newSlot = [&] {
        m_slotValues.push_back(0);
        return static_cast<int>(m_slotValues.size()) - 1;
    };
    if (depth > MAX_CODE_NESTING) {
        steps.push_back({eStepKind::Error, 0, 0, 0, AddMessage(NestingMessage())});
        storeSteps();
        return index;
    }
    const std::string_view text = std::string_view(m_source).substr(offset, length);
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
        if (closing[offset + p] == std::string_view::npos) {
            steps.push_back({eStepKind::Error, 0, 0, 0, AddMessage(MissingParenMessage())});
            storeSteps();
            return index;
        }
        const size_t close = closing[offset + p] - offset;
        if (p == start) {
            cStep step{eStepKind::Group, newSlot(), 0, 0, 0};
            step.first = CompileLevel(closing, offset + p + 1, close - p - 1, depth + 1);
            steps.push_back(step);
            ranges.push_back({p, close + 1, step.slot});
        } else if (text.substr(start, p - start) == "rand") {
            // A word that begins with a replaced part is never "rand" here:
            // this reads the part's text, where its value would stand as digits.
            cStep step{eStepKind::Rand, newSlot(), 0, 0, 0};
            CompileArguments(closing, offset + p, depth, step);
            steps.push_back(step);
            ranges.push_back({start, close + 1, step.slot});
        } else {
            ++p;
            continue;
        }
        // The value's digits are passed over; the word goes on after them.
        p = close + 1;
    }
    storeSteps();
    CompileFlat(index, offset, length, ranges);
    return index;
}

void cCompiledCode::CompileArguments(const std::vector<size_t>& closing, size_t open, int depth, cStep& step) {
    const size_t close = closing[open];
    std::vector<int> arguments;
    int nesting = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i <= close; ++i) {
        const char c = m_source[i];
        if (i == close || (c == ',' && nesting == 0)) {
            if (i > start) arguments.push_back(CompileLevel(closing, start, i - start, depth + 1));
            start = i + 1;
        } else if (c == '(') {
            ++nesting;
        } else if (c == ')') {
            --nesting;
        }
    }
    step.first = static_cast<int>(m_arguments.size());
    step.count = static_cast<int>(arguments.size());
    m_arguments.insert(m_arguments.end(), arguments.begin(), arguments.end());
}

void cCompiledCode::CompileFlat(int level, size_t offset, size_t length, const std::vector<cRange>& ranges) {
    const std::string_view text = std::string_view(m_source).substr(offset, length);
    std::string skeleton;
    std::vector<size_t> slotPositions;   // in the skeleton, one per range
    std::vector<cPiece> pieces;
    size_t position = 0;
    auto literal = [&](size_t end) {
        if (end > position) {
            skeleton.append(text.substr(position, end - position));
            pieces.push_back({-1, offset + position, end - position});
        }
    };
    for (const cRange& range : ranges) {
        literal(range.begin);
        slotPositions.push_back(skeleton.size());
        skeleton += kSlotPlaceholder;
        pieces.push_back({range.slot, 0, 0});
        position = range.end;
    }
    literal(text.size());

    // The range whose placeholder lies in skeleton[from, to), or -1.
    auto rangeIn = [&](size_t from, size_t to) {
        const auto found = std::lower_bound(slotPositions.begin(), slotPositions.end(), from);
        return found != slotPositions.end() && *found < to ? static_cast<int>(found - slotPositions.begin()) : -1;
    };
    std::vector<cEntry> entries;
    CutFlatWords(
        skeleton,
        [&](std::string_view word, size_t start, eCodeObject object) {
            cEntry entry;
            entry.object = object;
            const int range = rangeIn(start, start + word.size());
            if (range < 0) {
                entry.word = ClassifyWord(word);
            } else {
                // A value always starts its word: it replaced text that began
                // after a space. What follows it up to the next space is glued on.
                const cRange& slot = ranges[static_cast<size_t>(range)];
                entry.slot = slot.slot;
                entry.kind = word.size() == 1 ? eEntryKind::Slot : eEntryKind::GluedSlot;
                entry.suffix = offset + slot.end;
                entry.suffixLength = word.size() - 1;
            }
            entries.push_back(entry);
            return true;
        },
        [&](std::string_view prefix, size_t start) {
            // The message quotes the prefix; when a value is part of it the
            // text is read at every evaluation instead.
            if (rangeIn(start, start + prefix.size()) >= 0) m_onText = true;
            cEntry entry;
            entry.kind = eEntryKind::Error;
            entry.message = AddMessage(UnknownObjectMessage(prefix));
            entries.push_back(entry);
        });
    // The order of combination follows from the kinds alone: a value put in
    // place of parentheses is a number, every other word is what it names.
    std::vector<cCombineStep> combines;
    if (entries.empty() || entries.back().kind != eEntryKind::Error) {
        std::vector<cCodeToken> shapes(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].kind != eEntryKind::Word) continue;
            shapes[i].kind = TokenKindOf(entries[i].word.kind);
            shapes[i].op = entries[i].word.op;
        }
        PlanCombination(shapes, combines);
    }
    cLevel& target = m_levels[static_cast<size_t>(level)];
    target.firstEntry = static_cast<int>(m_entries.size());
    target.entryCount = static_cast<int>(entries.size());
    target.firstPiece = static_cast<int>(m_pieces.size());
    target.pieceCount = static_cast<int>(pieces.size());
    target.firstCombine = static_cast<int>(m_combines.size());
    target.combineCount = static_cast<int>(combines.size());
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
    m_combines.insert(m_combines.end(), combines.begin(), combines.end());
    m_pieces.insert(m_pieces.end(), pieces.begin(), pieces.end());
}
