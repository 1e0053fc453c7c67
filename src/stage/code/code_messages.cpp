/*
 * Builds the error-box texts by joining fixed Shift-JIS pieces around names and expression texts
 * from the stage file, which go in byte for byte with no escaping or checking. Joined does the
 * joining for every message that takes an argument, and the index-error text is formatted with
 * snprintf instead.
 */
#include "stage/code/code_messages.h"

#include <cstdio>

namespace {

// Literals are Shift-JIS bytes; a split ("\x83" "F") keeps a letter out of
// the escape before it.
constexpr const char* kMissingParen =
    "\")\"\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81I";  // ")"が見つかりません！
constexpr const char* kFunction = "\x8A\xD6\x90\x94 ";                                 // 関数_
constexpr const char* kFunctionArguments =
    " \x82\xCC\x88\xF8\x90\x94\x82\xAA\x95s\x90\xB3\x82\xC5\x82\xB7\x81I";  // _の引数が不正です！
constexpr const char* kObjectOpen = "\x83I\x83u\x83W\x83" "F\x83N\x83g \"";  // オブジェクト_"
constexpr const char* kObjectUnknown =
    ".\" \x82\xAA\x94" "F\x8E\xAF\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x81I";  // ." が認識できません！
constexpr const char* kObjectSetting =
    "\x83I\x83u\x83W\x83" "F\x83N\x83g\x82\xCC\x90\xDD\x92\xE8\x83G\x83\x89\x81[!";  // オブジェクトの設定エラー!
constexpr const char* kDivisionByZero =
    "0\x8F\x9C\x8EZ\x82\xAA\x8Ds\x82\xED\x82\xEA\x82\xDC\x82\xB5\x82\xBD\x81I(";  // 0除算が行われました！(
constexpr const char* kOperatorOpen = "\x89\x89\x8EZ\x8Eq \"";                 // 演算子_"
constexpr const char* kOperatorMisused =
    "\" \x82\xCC\x8Eg\x82\xA2\x95\xFB\x82\xAA\x95s\x90\xB3\x82\xC5\x82\xB7\x81I(";  // " の使い方が不正です！(
constexpr const char* kNesting =
    "\x8A\x87\x8C\xCA\x82\xCC\x93\xFC\x82\xEA\x8Eq\x82\xAA\x90[\x82\xB7\x82\xAC\x82\xDC\x82\xB7\x81I";  // 括弧の入れ子が深すぎます！

// Appends the parts in order with no separator, so any spacing lives in the literals: kFunction
// ends with a space and kFunctionArguments begins with one, which sets the function name off on
// both sides.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace

std::string MissingParenMessage() { return kMissingParen; }

std::string FunctionArgumentsMessage(std::string_view function) {
    return Joined({kFunction, function, kFunctionArguments});
}

std::string UnknownObjectMessage(std::string_view word) { return Joined({kObjectOpen, word, kObjectUnknown}); }

std::string ObjectSettingMessage() { return kObjectSetting; }

std::string DivisionByZeroMessage(std::string_view expression) {
    // The literal ends with an opening parenthesis, so the expression text comes out enclosed by
    // this closing one.
    return Joined({kDivisionByZero, expression, ")"});
}

// The operator is quoted between the two literals, and the expression follows in parentheses, the
// same way as in the division message.
std::string OperatorMessage(std::string_view op, std::string_view expression) {
    return Joined({kOperatorOpen, op, kOperatorMisused, expression, ")"});
}

std::string NestingMessage() { return kNesting; }

std::string VariableIndexMessage(long long index, long long count) {
    char text[96];
    // Ninety-six bytes hold the fixed text plus two 64-bit numbers of at most 20 characters each,
    // so snprintf never truncates. The third number is always 4, the byte size of an int32_t
    // element.
    std::snprintf(text, sizeof text, "err V[%lld] ( %lld , %d )", index, count, 4);
    return text;
}
