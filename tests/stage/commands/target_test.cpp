// "ターゲットの設定": the hero, itself, the nearest or the first candidate of
// a group or of all groups, with the candidates' filters and the screen.
#include <gtest/gtest.h>

#include "stage/flow/flow_fixture.h"

namespace {

// A world with three walkers of group 1 at columns 10, 14 and 26 (the last
// one off the screen), the first with character ID 5; a flyer of group 2 at
// column 5 runs the command.
struct cTargetWorld {
    cTestStage t{60, 15, 1};
    std::unique_ptr<cWorldHarness> h;

    explicit cTargetWorld(const std::vector<int32_t>& params) {
        t.Hero(2, 13).Row(14, 0, 59);
        t.Chara(10, 13).m_nCharaId = 5;
        t.Chara(14, 13);
        t.Chara(26, 13);
        cCharaData& seeker = t.Chara(5, 13);
        seeker.m_nGroup = 2;
        cCommandData c = Command(CMD_SET_TARGET);
        c.m_vParams = params;
        seeker.m_vFlows.push_back(Flow(TRIGGER_ALWAYS, {c}));
        h = std::make_unique<cWorldHarness>(t.stage);
        EXPECT_TRUE(h->Start());
        h->Frames(1);  // the first sub-step knows who is active and on the screen
    }
    // The column of the seeker's target (-1 none; the hero's column for the hero).
    int TargetColumn() {
        const cChara* c = h->W().FindSerial(h->W().m_charas[3].m_nTargetSerial);
        return c ? c->m_nCol0 - 10 : -1;
    }
};

}  // namespace

TEST(SetTarget, ModesGroupsAndFilters) {
    struct Case {
        const char* what;
        std::vector<int32_t> params;
        int column;
    } cases[] = {
        {"the hero", {0}, 2},
        {"itself", {1}, 5},
        {"the nearest of group 1", {2, 1}, 10},
        {"the nearest of group 1 with ID 0", {2, 1, 0, 0, 0, 0, 0, 0, 1, 0}, 14},
        {"the nearest of every group: itself", {2, 0, 1}, 5},
        {"the nearest of every group but itself: the hero", {2, 0, 1, 0, 1}, 2},
        {"the nearest of every group but itself", {2, 2, 0, 0, 1}, -1},
        {"the first of group 1", {3, 1}, 10},
        {"the first with ID 5", {3, 1, 1, 0, 0, 0, 0, 0, 1, 5}, 10},
        {"nobody has ID 9", {3, 1, 1, 0, 0, 0, 0, 0, 1, 9}, -1},
        {"a group with no one", {2, 6}, -1},
        {"a group past the lists", {2, 40}, -1},
    };
    for (const Case& c : cases) {
        cTargetWorld tw(c.params);
        EXPECT_EQ(tw.TargetColumn(), c.column) << c.what;
    }
}

TEST(SetTarget, TheScreenComesFirstOrAlone) {
    // Only the walker off the screen is left once the two near ones have ID 5.
    for (int range : {0, 1, 2}) {
        cTargetWorld tw({2, 1, 0, range, 0, 0, 0, 0, 1, 0});
        cStageWorld& w = tw.h->W();
        w.m_charas[1].m_status.nCharaId = 5;
        tw.h->Frames(1);
        EXPECT_EQ(tw.TargetColumn(), range == 2 ? -1 : 26) << range;
    }
}
