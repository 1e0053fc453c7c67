// The reading rules that the text evaluator and the compiler share: where a
// text ends, how parentheses pair, and how a flat text is cut into words
// with their object prefixes.
#pragma once

#include <string_view>
#include <vector>

#include "stage/code/code_words.h"

// Parentheses and function calls nest at most this deep; deeper text is an
// error rather than a stack the program cannot afford.
inline constexpr int MAX_CODE_NESTING = 64;

// Code is a C text: it ends at its first NUL byte.
inline std::string_view CodeTextOf(std::string_view text) {
    const size_t end = text.find('\0');
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// For every "(" of `text`, the position of the ")" that closes it, counting
// nested pairs; npos when the text ends first (and at every other position).
// Made in one pass, so that no text costs more than its length to read.
inline std::vector<size_t> ClosingParens(std::string_view text) {
    std::vector<size_t> closing(text.size(), std::string_view::npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            closing[open.back()] = i;
            open.pop_back();
        }
    }
    return closing;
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
