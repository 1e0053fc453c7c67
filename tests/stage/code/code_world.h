// A small world for code tests: three characters (the running one, its
// target, the hero) and a fourth without a target, variables and system
// statuses with known values, and the two ways of evaluating code: on its
// text and compiled. Every test that evaluates runs both and requires them
// to agree on everything the host saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "stage/code/code_text_eval.h"
#include "stage/code/compiled_code.h"
#include "stage/code/memory_code_host.h"

struct cCodeWorld {
    cMemoryCodeHost host;
    cMemoryChara self, target, hero, loner;

    cCodeWorld() {
        int id = 1;
        for (cMemoryChara* chara : {&self, &target, &hero, &loner}) {
            chara->id = id++;
            chara->statuses[static_cast<int>(eCharaStatus::MaxHP)] = 100;
            chara->statuses[static_cast<int>(eCharaStatus::HP)] = 100;
            chara->statuses[static_cast<int>(eCharaStatus::MaxSP)] = 50;
            chara->statuses[static_cast<int>(eCharaStatus::SP)] = 50;
        }
        self.variables[0] = 5;
        target.statuses[static_cast<int>(eCharaStatus::HP)] = 40;
        target.statuses[static_cast<int>(eCharaStatus::MaxHP)] = 80;
        hero.statuses[static_cast<int>(eCharaStatus::HP)] = 30;
        hero.statuses[static_cast<int>(eCharaStatus::MaxHP)] = 60;
        hero.statuses[static_cast<int>(eCharaStatus::Sight)] = 10;
        self.target = &target;
        host.hero = &hero;
        host.common[0] = 7;
        host.common[1] = 1;
        host.common[2] = 2;
        host.common[3] = -3;
        host.stage[0] = 10;
        host.system[static_cast<int>(eSystemStatus::Time)] = 100;
        host.system[static_cast<int>(eSystemStatus::Score)] = 500;
        host.system[static_cast<int>(eSystemStatus::Lives)] = 3;
    }

    int& Status(cMemoryChara& chara, eCharaStatus status) { return chara.statuses[static_cast<int>(status)]; }
    int& System(eSystemStatus status) { return host.system[static_cast<int>(status)]; }
};

enum class eCodePath { Text, Compiled };

// What one evaluation did: its value and flag, and everything it left.
struct cCodeOutcome {
    int value = 0;
    bool error = false;
    std::vector<std::string> events;   // writes, follow-ups, draws, messages
    std::vector<int32_t> common, stage;
    std::vector<int> state;            // every character's statuses and variables, the system statuses

    bool operator==(const cCodeOutcome&) const = default;
};

inline cCodeOutcome Evaluate(cCodeWorld& world, std::string_view text, eCodePath path,
                             cMemoryChara* running = nullptr) {
    cCodeContext context(world.host, running ? running : &world.self);
    cCodeOutcome outcome;
    if (path == eCodePath::Text) {
        outcome.value = EvalText(text, context);
    } else {
        cCompiledCode code(text);
        outcome.value = code.Evaluate(context);
    }
    outcome.error = context.error;
    outcome.events = world.host.events;
    outcome.common = world.host.common;
    outcome.stage = world.host.stage;
    for (const cMemoryChara* chara : {&world.self, &world.target, &world.hero, &world.loner}) {
        outcome.state.insert(outcome.state.end(), std::begin(chara->statuses), std::end(chara->statuses));
        outcome.state.insert(outcome.state.end(), std::begin(chara->variables), std::end(chara->variables));
    }
    outcome.state.insert(outcome.state.end(), std::begin(world.host.system), std::end(world.host.system));
    return outcome;
}

// Evaluates `text` in two fresh copies of the world prepared by `prepare`,
// once on the text and once compiled; the two must agree. Returns the
// outcome and leaves `world` as the text evaluation left it.
template <class Prepare>
cCodeOutcome EvaluateBoth(cCodeWorld& world, std::string_view text, Prepare&& prepare,
                          cMemoryChara cCodeWorld::*running = &cCodeWorld::self) {
    cCodeWorld compiledWorld;
    prepare(world);
    prepare(compiledWorld);
    const cCodeOutcome onText = Evaluate(world, text, eCodePath::Text, &(world.*running));
    const cCodeOutcome compiled = Evaluate(compiledWorld, text, eCodePath::Compiled, &(compiledWorld.*running));
    EXPECT_EQ(onText, compiled) << "text and compiled code disagree on: " << text;
    return onText;
}

inline cCodeOutcome EvaluateBoth(cCodeWorld& world, std::string_view text) {
    return EvaluateBoth(world, text, [](cCodeWorld&) {});
}

// The value a read-only expression gives afterwards (a check, not a subject).
inline int ReadBack(cCodeWorld& world, std::string_view text) {
    cCodeContext context(world.host, &world.self);
    return EvalText(text, context);
}
