// RunCode: 1 when the code ran to its end, 0 when an error stopped it, and
// the running character's gauges show an HP or SP change only after a run
// that ended well. Both forms of RunCode, on the text and compiled.
#include "code_world.h"
#include "stage/code/run_code.h"

namespace {

struct cRunCase {
    const char* text;
    int result;
    std::vector<std::string> gauges;
};

const cRunCase kRunCases[] = {
    {"my.hp = my.hp - 30", 1, {"hp gauge #1 -30"}},
    {"my.sp = 0 my.hp = 200", 1, {"sp gauge #1 -50"}},
    {"my.hp = 10 my.sp = 20", 1, {"hp gauge #1 -90", "sp gauge #1 -30"}},
    {"my.mhp = 40", 1, {"hp gauge #1 -60"}},
    {"tg.hp = 0", 1, {}},
    {"C0 = 1", 1, {}},
    {"", 1, {}},
    {"(my.hp = 10) C0 = 1 / 0", 0, {}},   // the change stays, the gauge does not show it
    {"tg.hp = 10", 1, {}},
};

std::vector<std::string> Gauges(const cMemoryCodeHost& host) {
    std::vector<std::string> gauges;
    for (const std::string& event : host.events) {
        if (event.find("gauge") != std::string::npos) gauges.push_back(event);
    }
    return gauges;
}

TEST(RunCode, RunsToItsEndOrStopsAndShowsTheGauges) {
    for (const cRunCase& c : kRunCases) {
        cCodeWorld onText, compiled;
        cCompiledCode code(c.text);
        EXPECT_EQ(RunCode(c.text, onText.host, &onText.self), c.result) << c.text;
        EXPECT_EQ(RunCode(code, compiled.host, &compiled.self), c.result) << c.text;
        EXPECT_EQ(Gauges(onText.host), c.gauges) << c.text;
        EXPECT_EQ(onText.host.events, compiled.host.events) << c.text;
    }
    cCodeWorld world;
    RunCode("(my.hp = 10) C0 = 1 / 0", world.host, &world.self);
    EXPECT_EQ(world.Status(world.self, eCharaStatus::HP), 10);
}

TEST(RunCode, TheCodeOfTheMissingTargetIsAFailureWithoutAMessage) {
    cCodeWorld world;
    EXPECT_EQ(RunCode("tg.hp = 0", world.host, &world.loner), 0);
    EXPECT_TRUE(world.host.errors.empty());
    EXPECT_TRUE(world.host.events.empty());
}

}  // namespace
