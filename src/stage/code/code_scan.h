// The reading rules that the text evaluator and the compiler share: where a
// text ends, how parentheses pair, and how a flat text is cut into words
// with their object prefixes.
#pragma once

#include <string_view>

#include "stage/code/code_words.h"

// Parentheses and function calls nest at most this deep; deeper text is an
// error rather than a stack the program cannot afford.
inline constexpr int MAX_CODE_NESTING = 64;

// Code is a C text: it ends at its first NUL byte.
inline std::string_view CodeTextOf(std::string_view text) {
    const size_t end = text.find('\0');
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// The position of the ")" that closes the "(" at `open`, counting nested
// pairs; npos when the text ends first.
inline size_t FindClosingParen(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (--depth == 0) return i;
        }
    }
    return std::string_view::npos;
}

// Cuts a flat text into words: a space or the end ends a non-empty word. A
// dot ends an object prefix that applies to the next word only; words
// without one belong to "my". A prefix that names no object is dropped,
// unless no word has been finished since the start or since the last object
// prefix: then it is an error.
//   onWord(word, start, object) -> bool: false stops the cutting.
//   onUnknownObject(word, start): the error; the cutting stops.
// True when the whole text was cut.
template <class OnWord, class OnUnknownObject>
bool CutFlatWords(std::string_view text, OnWord&& onWord, OnUnknownObject&& onUnknownObject) {
    eCodeObject pending = eCodeObject::My;
    bool wordSincePrefix = false;
    size_t start = 0;
    auto finishWord = [&](size_t end) {
        const eCodeObject object = pending;
        pending = eCodeObject::My;
        wordSincePrefix = true;
        return onWord(text.substr(start, end - start), start, object);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            if (i > start && !finishWord(i)) return false;
            start = i + 1;
        } else if (text[i] == '.') {
            const std::string_view prefix = text.substr(start, i - start);
            eCodeObject object = eCodeObject::My;
            if (FindCodeObject(prefix, object)) {
                pending = object;
                wordSincePrefix = false;
            } else if (!wordSincePrefix) {
                onUnknownObject(prefix, start);
                return false;
            } else {
                pending = eCodeObject::My;
            }
            start = i + 1;
        }
    }
    if (text.size() > start && !finishWord(text.size())) return false;
    return true;
}
