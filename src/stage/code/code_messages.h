// The error texts of code expressions, in Shift-JIS as the error box shows
// them. Names and expression texts come from the stage file and are inserted
// as they are.
#pragma once

#include <string>
#include <string_view>

// "\")\"が見つかりません！"
std::string MissingParenMessage();
// "関数 %s の引数が不正です！"
std::string FunctionArgumentsMessage(std::string_view function);
// "オブジェクト \"%s.\" が認識できません！"
std::string UnknownObjectMessage(std::string_view word);
// "オブジェクトの設定エラー!"
std::string ObjectSettingMessage();
// "0除算が行われました！(%s)" with the expression being evaluated.
std::string DivisionByZeroMessage(std::string_view expression);
// "演算子 \"%s\" の使い方が不正です！(%s)": an operator without a value on
// one side, or "=" whose left side cannot be assigned.
std::string OperatorMessage(std::string_view op, std::string_view expression);
// "括弧の入れ子が深すぎます！"
std::string NestingMessage();
// The index-error text of the program, "err V[%d] ( %d , %d )" (index,
// count, element size).
std::string VariableIndexMessage(long long index, long long count);
