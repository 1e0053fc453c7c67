/*
 * Runs compiled or text code for a character inside a fresh cCodeContext, comparing HP and SP
 * before and after to report gauge changes through the host.
 */
#include "stage/code/run_code.h"

#include <climits>

#include "stage/code/apply_operator.h"
#include "stage/code/code_text_eval.h"
#include "stage/code/compiled_code.h"

namespace {

int Difference(int after, int before) {
    // Taken in 64 bits and clamped into int, so 500 after 800 gives −300 and no difference can
    // overflow.
    return ClampToRange(static_cast<long long>(after) - before, INT_MIN, INT_MAX);
}

template <class Evaluate>
int RunWith(cCodeHost& host, CodeChara chara, Evaluate&& evaluate) {
    cCodeContext context(host, chara);
    // With no character, nothing is read and no gauge is shown.
    const int hp = chara ? host.ReadCharaStatus(chara, eCharaStatus::HP, 0) : 0;
    const int sp = chara ? host.ReadCharaStatus(chara, eCharaStatus::SP, 0) : 0;
    evaluate(context);
    // An error skips the gauges even though changes made before it stay.
    if (context.error) return 0;
    if (chara) {
        const int newHp = host.ReadCharaStatus(chara, eCharaStatus::HP, 0);
        const int newSp = host.ReadCharaStatus(chara, eCharaStatus::SP, 0);
        if (newHp != hp) host.ShowHPChange(chara, Difference(newHp, hp));
        if (newSp != sp) host.ShowSPChange(chara, Difference(newSp, sp));
    }
    return 1;
}

}  // namespace

int RunCode(cCompiledCode& code, cCodeHost& host, CodeChara chara) {
    return RunWith(host, chara, [&](cCodeContext& context) { code.Evaluate(context); });
}

int RunCode(std::string_view text, cCodeHost& host, CodeChara chara) {
    return RunWith(host, chara, [&](cCodeContext& context) { EvalText(text, context); });
}
