// What code expressions need from the stage. The expression engine knows no
// characters, lists or stores of its own: it reaches every value through this
// interface, and the stage (or a test) implements it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "stage/code/status_table.h"

// A character as the host knows it (the stage passes its character objects).
// The engine only compares handles and hands them back; nullptr is none.
using CodeChara = void*;

class cCodeHost {
public:
    virtual ~cCodeHost() = default;

    // The character that "tg" names for `chara`; nullptr when it has no target.
    virtual CodeChara TargetOf(CodeChara chara) = 0;
    // The hero of player 1 ("pl"); nullptr when there is none.
    virtual CodeChara Hero() = 0;

    // `variableIndex` (0…7) selects the character variable for
    // eCharaStatus::Variable and is 0 otherwise.
    virtual int ReadCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex) = 0;
    // The engine has already clamped `value` into the status's range; the host
    // stores it and keeps whatever it derives from it (friction from stopping).
    virtual void WriteCharaStatus(CodeChara chara, eCharaStatus status, int variableIndex, int value) = 0;

    // Time reads 0 when the stage has no time limit; lives read as kept, that
    // is INFINITE_LIVES when they are infinite (the engine hides that value).
    virtual int ReadSystemStatus(eSystemStatus status) = 0;
    virtual void WriteSystemStatus(eSystemStatus status, int value) = 0;

    // The common variables (256, kept with the play record) and the stage
    // variables (255, zeroed at every stage set-up).
    virtual std::span<int32_t> CommonVariables() = 0;
    virtual std::span<int32_t> StageVariables() = 0;

    // One draw of the stage's random generator (0…32767).
    virtual int DrawRandom() = 0;

    // Follow-ups of assignments.
    // HP of a character other than the running one was set to 0.
    virtual void CharaDied(CodeChara chara) = 0;
    // The hero's sight changed: its view is rebuilt.
    virtual void HeroSightChanged() = 0;
    // An auto-scroll speed changed: the auto-scroll is applied again.
    virtual void AutoScrollChanged() = 0;

    // After code that ran to its end changed the running character's HP or
    // SP: the gauge shows the change (delta = new − old).
    virtual void ShowHPChange(CodeChara chara, int delta) = 0;
    virtual void ShowSPChange(CodeChara chara, int delta) = 0;

    // An error the author must see, as the error box shows it (Shift-JIS).
    virtual void ShowCodeError(std::string_view message) = 0;
};

// One evaluation: the host, the running character ("my") and the code-error
// flag. The flag stops everything that follows in the same evaluation.
struct cCodeContext {
    cCodeContext(cCodeHost& codeHost, CodeChara runningChara) : host(codeHost), running(runningChara) {}

    cCodeHost& host;
    CodeChara running = nullptr;
    bool error = false;
};
