// The box grid of the contact checks must answer exactly what a walk over
// the whole list finds, in list order, whatever the boxes look like: crowds,
// clusters far apart (the cells grow), bodies larger than many cells,
// touching edges, swapped edges, NaN and infinite edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "stage/combat/box_grid.h"
#include "stage/combat/contacts.h"
#include "stage/combat/combat_fixture.h"

namespace {

std::vector<uint32_t> Walk(const std::vector<cBoxEdges>& boxes, const cBoxEdges& q) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (BoxesOverlap(q, boxes[i])) out.push_back(static_cast<uint32_t>(i));
    return out;
}

cBoxEdges Box(double x, double y, double w, double h) { return {x, y, x + w - 1, y + h - 1}; }

struct cGridCase {
    std::string name;
    std::vector<cBoxEdges> boxes;
    std::vector<cBoxEdges> extraQueries;
};

std::vector<cGridCase> GridCases() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> along(0.0, 4000.0), up(0.0, 600.0), size(1.0, 40.0);
    auto crowd = [&](int n, double dx) {
        std::vector<cBoxEdges> v;
        for (int i = 0; i < n; ++i) v.push_back(Box(dx + along(rng), up(rng), size(rng), size(rng)));
        return v;
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<cGridCase> cases;
    cases.push_back({"a crowd", crowd(800, 0.0), {}});
    {
        std::vector<cBoxEdges> v = crowd(300, 0.0), far = crowd(300, 5e6);  // the cells grow to cover both
        v.insert(v.end(), far.begin(), far.end());
        cases.push_back({"two clusters far apart", v, {Box(5e6 + 100, 100, 500, 500)}});
    }
    {
        std::vector<cBoxEdges> v = crowd(200, 0.0);
        v.push_back(Box(-100, -100, 5000, 900));  // a giant over everything
        v.push_back(Box(1000, 0, 3, 20000));
        cases.push_back({"bodies over many cells", v, {}});
    }
    cases.push_back({"touching edges",
                     {Box(0, 0, 32, 32), Box(31, 0, 32, 32), Box(64, 31, 32, 32), Box(63, 63, 1, 1)},
                     {Box(32, 32, 32, 32), Box(95, 0, 1, 1), {31, 31, 31, 31}}});
    cases.push_back({"swapped edges",
                     {{10, 10, 5, 5}, {100, 0, 90, 50}, Box(0, 0, 8, 8)},
                     {{200, 0, 0, 20}, {7, 7, 6, 6}, {95, 40, 92, 30}}});
    cases.push_back({"NaN and infinite edges",
                     {{nan, 0, 10, 10}, {-inf, 0, inf, 5}, Box(50, 50, 10, 10), {0, -inf, 3, inf}, {0, 0, nan, nan}},
                     {Box(52, 52, 1, 1), {nan, nan, nan, nan}, {-inf, -inf, inf, inf}, Box(1e12, 2, 1, 1)}});
    cases.push_back({"one box", {Box(3, 4, 5, 6)}, {Box(7, 9, 1, 1), Box(8, 10, 1, 1)}});
    cases.push_back({"no box", {}, {Box(0, 0, 10, 10)}});
    return cases;
}

}  // namespace

TEST(BoxGrid, AnswersWhatAWalkOverTheListFinds) {
    cBoxGrid grid;
    std::vector<uint32_t> near;
    for (const cGridCase& c : GridCases()) {
        grid.Boxes() = c.boxes;
        grid.Build();
        std::vector<cBoxEdges> queries = c.boxes;
        queries.insert(queries.end(), c.extraQueries.begin(), c.extraQueries.end());
        for (size_t q = 0; q < queries.size(); ++q) {
            grid.Query(queries[q], near);
            const std::vector<uint32_t> expected = Walk(c.boxes, queries[q]);
            ASSERT_EQ(near, expected) << c.name << ", query " << q;
            if (!expected.empty()) {
                EXPECT_TRUE(grid.MayMeet(queries[q])) << c.name << ", query " << q;
            }
        }
    }
}

TEST(BoxGrid, BuildsAgainFromNewBoxes) {
    cBoxGrid grid;
    std::vector<uint32_t> near;
    grid.Boxes() = {Box(0, 0, 10, 10), Box(100, 0, 10, 10)};
    grid.Build();
    grid.Boxes() = {Box(500, 500, 10, 10)};
    grid.Build();
    grid.Query(Box(0, 0, 10, 10), near);
    EXPECT_TRUE(near.empty()) << "nothing of the first list stays";
    grid.Query(Box(505, 505, 1, 1), near);
    EXPECT_EQ(near, std::vector<uint32_t>{0});
    EXPECT_FALSE(grid.MayMeet(Box(0, 0, 100, 100)));
}

// Pairs that touch are met group pair by group pair (0-1, 0-2, 1-2), each
// group in list order: the last partner a character records is the last
// toucher in that order.
TEST(Contacts, TouchersAreMetInListOrder) {
    cArena a(1, 15);
    for (int k = 0; k < 3; ++k) a.Walker(2);
    a.Walker(2).m_nGroup = 2;
    ASSERT_TRUE(a.Start());
    a.Frames(1);
    const cStageChara& last = a.Chara(2);
    ASSERT_TRUE(a.Hero().m_triggers.Fired(TRIGGER_CHARA));
    EXPECT_EQ(a.Hero().m_triggers.anPartner[TRIGGER_CHARA], a.Chara(3).m_nSerial)
        << "the hero (group 0) meets group 1 first and group 2 last";
    EXPECT_EQ(a.Chara(3).m_triggers.anPartner[TRIGGER_CHARA], last.m_nSerial)
        << "group 1 against group 2: the last walker of group 1 in the list";
}

// A crowd of hovering characters in five groups over a wide map, some
// stacked on one cell, some side by side: after one frame every character's
// last partner of "キャラに当たった時" is the one a walk over every pair of
// groups i < j, each in list order, names last.
TEST(Contacts, ACrowdMeetsEveryTouchingPairInOrder) {
    cTestStage t(200, 20, 1);
    t.stage.m_bHitOnScreenOnly = 0;
    t.Hero(1, 18).Row(19, 0, 199);
    std::mt19937 rng(3);
    for (int k = 0; k < 400; ++k) {
        const int x = 3 + static_cast<int>(rng() % 190), y = 2 + static_cast<int>(rng() % 14);
        for (int copy = 0; copy <= k % 3; ++copy) {  // some share a cell, some stand one block apart
            cCharaData& c = t.Chara(x + (copy == 2 ? 1 : 0), y);
            c.m_nGroup = static_cast<uint8_t>(1 + rng() % 5);
            c.m_nFlying = 2;
            c.m_nActivityRange = 3;
        }
    }
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    h.Frames(1);
    cStageWorld& w = h.W();

    std::map<int, int> expected;  // serial -> last partner
    for (int i = 0; i < CHARA_GROUPS; ++i)
        for (int j = i + 1; j < CHARA_GROUPS; ++j)
            for (const cChara* a : w.m_avGroups[i])
                for (const cChara* b : w.m_avGroups[j])
                    if (a->Alive() && b->Alive() && BoxesOverlap(a->BodyEdges(), b->BodyEdges())) {
                        expected[a->m_nSerial] = b->m_nSerial;
                        expected[b->m_nSerial] = a->m_nSerial;
                    }
    ASSERT_GT(expected.size(), 100u) << "the crowd touches";
    int checked = 0;
    for (int g = 0; g < CHARA_GROUPS; ++g) {
        for (const cChara* c : w.m_avGroups[g]) {
            const auto it = expected.find(c->m_nSerial);
            EXPECT_EQ(c->m_triggers.Fired(TRIGGER_CHARA), it != expected.end()) << "serial " << c->m_nSerial;
            if (it != expected.end()) {
                EXPECT_EQ(c->m_triggers.anPartner[TRIGGER_CHARA], it->second) << "serial " << c->m_nSerial;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, static_cast<int>(expected.size()));
}
