// Flows from a damaged or careless stage file: kinds without a meaning,
// parameters out of range, flows that start themselves without end and
// operations aimed at nothing all do nothing harmful, each logged once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/log.h"
#include "stage/flow/flow_fixture.h"
#include "support/temp_dir.h"

namespace {

// The report log while the test runs.
class cReportLogCapture {
public:
    cReportLogCapture() : m_path(m_dir / "Report_Game.txt") { ReportLogOpen(m_path); }
    std::string Text() const {
        std::ifstream in(m_path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int Count(const std::string& needle) const {
        const std::string text = Text();
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }

private:
    TempDir m_dir;
    std::string m_path;
};

}  // namespace

TEST(FlowBadInput, AKindWithoutMeaningWaitsItsTimeAndIsLoggedOnce) {
    cReportLogCapture log;
    cFlowWorld fw;
    cCommandData odd = Command(0, {}, 1);
    odd.m_nKind = 200;
    cCommandData oddItem = Command(0, {}, 0);
    oddItem.m_nFamily = 7;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {odd, oddItem, odd, Code("S1 = S1 + 1")}));
    ASSERT_TRUE(fw.Start());
    fw.Frames(14);
    EXPECT_EQ(fw.S(1), 1);  // 6 + 1 + 6 sub-steps of waiting first
    EXPECT_EQ(log.Count("command kind 200 of family 0 has no meaning"), 1);
    EXPECT_EQ(log.Count("family 7 has no meaning"), 1);
}

TEST(FlowBadInput, ParametersOutOfRangeAreLoggedOnceAndDoNoHarm) {
    cReportLogCapture log;
    cFlowWorld fw;
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {Command(CMD_FLOW_OPERATION, {77, -3, 999}),
                                                             Command(CMD_TURN, {12}), Command(CMD_JUMP, {9, -5, 5000, 0, 0})}));
    fw.WalkerRecord().m_vFlows = fw.HeroRecord().m_vFlows;
    ASSERT_TRUE(fw.Start());
    fw.Frames(30);
    EXPECT_EQ(log.Count("parameter operation = 77"), 1);
    EXPECT_EQ(log.Count("parameter flowId = 999"), 1);
    EXPECT_EQ(log.Count("parameter height = 5000"), 1);
    EXPECT_FALSE(fw.W().HeroDead());
}

TEST(FlowBadInput, AStageStartFlowThatStartsItselfStopsAtTheNestingBound) {
    cReportLogCapture log;
    cFlowWorld fw;
    // "開始" on itself at stage start would start it again and again.
    fw.HeroRecord().m_vFlows.push_back(Flow(TRIGGER_STAGE_START, {Code("S1 = S1 + 1", 0, true),
                                                                  Command(CMD_FLOW_OPERATION, {0, 0, 0}, 0, true)}));
    ASSERT_TRUE(fw.Start());
    EXPECT_GT(fw.S(1), 1);
    EXPECT_LE(fw.S(1), 8);
    EXPECT_EQ(log.Count("flows start each other more than"), 1);
    fw.Frames(3);
    EXPECT_EQ(fw.W().m_nFlowDepth, 0);
    EXPECT_EQ(fw.W().m_pScriptChara, nullptr);
}

TEST(FlowBadInput, DeathFlowsThatKillAgainEndAtTheirCharacter) {
    cFlowWorld fw;
    // Its death flow empties its own HP once more; the death happens once.
    fw.WalkerRecord().m_vFlows = {Flow(TRIGGER_DEATH, {Code("my.hp = 0"), Code("S1 = S1 + 1")})};
    ASSERT_TRUE(fw.Start());
    fw.W().KillChara(fw.Walker());
    fw.Frames(2);
    EXPECT_EQ(fw.S(1), 0);  // the death run is one step: its first command only
    EXPECT_EQ(fw.W().m_nFlowDepth, 0);
}
