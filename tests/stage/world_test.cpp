// The world as a whole: set-up rules, the shot-check schedule, the state
// hash and file, the replay snapshot, no allocation in a sub-step, and the
// demo's stages running headless the same way twice.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "data/data_file.h"
#include "data/round_trip.h"
#include "data/user/embedded_records.h"
#include "stage/inspect/state_hash.h"
#include "stage/inspect/state_json.h"
#include "stage/flow/flow_fixture.h"
#include "stage/stage_world_builder.h"
#include "stage/world/shot_check_schedule.h"

// Allocations counted while a test asks for it.
namespace {
// Relaxed order is enough: the flags only gate and total the count and order no other memory.
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a zero-byte request asks for one byte. operator new must
    // return a pointer or throw bad_alloc.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer uses it): every allocation
// of this executable then comes from malloc and goes back to free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
// Every delete form frees with free, matching the malloc in both new forms.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// A 60 by 20 map at hit level 19 with a full floor on row 18 and a ledge on row 12 from column 20
// to 30. It holds twenty walkers over columns 5 to 43 and rows 5 to 9, a block character and one
// more walker.
cTestStage Busy() {
    cTestStage t(60, 20, 19);
    t.Hero(2, 17).Row(18, 0, 59).Row(12, 20, 30);
    // The walkers patrol, so that their flows and commands are part of the state.
    cEdMove patrol;
    patrol.m_nSpeed = 10;
    // Set on palette entry 2 before the Chara calls below, since each placement copies its entry.
    t.stage.m_palette.vCharas[2].m_vFlows = {Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_TURN_AT_EDGE, patrol, 1)})};
    for (int i = 0; i < 20; ++i) t.Chara(5 + 2 * i, 5 + (i % 5), 2);
    t.Chara(35, 16, 3);
    t.Chara(35, 14, 2);
    return t;
}

}  // namespace

// Changes the visited member number `target` (one byte, or one step).
struct cNudge {
    // A target of −1 never matches, so a visit only counts members in seen. Any other value
    // changes the member at that index.
    long target = 0, seen = 0;
    // A non-empty byte block counts as one member and is changed by flipping the low bit of its
    // first byte.
    void Bytes(const char*, const void* p, size_t n) {
        if (n && seen++ == target) static_cast<unsigned char*>(const_cast<void*>(p))[0] ^= 1;
    }
    template <class T>
    void Object(const char*, T& o) {
        o.VisitState(*this);
    }
    // A data record counts as one member; the first byte of its first field is flipped.
    void Record(const char*, const cDataRecord& r) {
        if (seen++ != target) return;
        const cFieldLayout& layout = r.Layout(DATA_VERSION);
        if (!layout.fields.empty())
            static_cast<unsigned char*>(const_cast<void*>(r.FieldAddress(layout.fields.front())))[0] ^= 1;
    }
    // Values computed for the hash, not members: nothing to change.
    template <class T>
    void Derived(const char*, const T&) {}
    template <class T>
    void operator()(const char*, const T& v) {
        Nudge(const_cast<T&>(v));
    }
    // Each arithmetic value counts as one member. Arrays and containers count each element in
    // turn, and other types visit their own members, so seen follows VisitState's order.
    template <class T>
    void Nudge(T& v) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // Wraps at the largest value instead of overflowing.
            if (seen++ == target) v = static_cast<T>(static_cast<std::make_unsigned_t<T>>(v) + 1u);
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (seen++ == target) v = static_cast<T>(v + 1);
        } else if constexpr (std::is_array_v<T>) {
            for (auto& e : v) Nudge(e);
        } else if constexpr (requires { v.begin(); v.size(); }) {
            for (auto& e : v) Nudge(e);
        } else {
            v.VisitState(*this);
        }
    }
};

// Each schedule has one mark per sub-step, and the first is always marked. In these cases levels 0
// and 5 mark every sub-step and level 1 only the first. Level 2 marks the first and third of five,
// and level 3 every third of nine.
TEST(StageWorld, ShotCheckScheduleSpreadsTheTests) {
    struct Case {
        int level, substeps;
        std::vector<int> marks;
    } cases[] = {
        {0, 3, {1, 1, 1}},       {2, 5, {1, 0, 1, 0, 0}}, {1, 5, {1, 0, 0, 0, 0}},
        {3, 9, {1, 0, 0, 1, 0, 0, 1, 0, 0}}, {5, 2, {1, 1}}, {4, 1, {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildShotCheckSchedule(c.level, c.substeps), c.marks) << c.level << "/" << c.substeps;
}

// A stage with only a walker fails Start and sets m_strSetUpError. A frame rate of 0 is stored
// back as 60 in the working copy and sent out as a frame-rate request. Hit level 0 gives a single
// sub-step.
TEST(StageWorld, SetUpRefusesAStageWithoutAHeroAndClampsBadSettings) {
    cTestStage none(20, 15, 10);
    none.Chara(3, 3);
    cWorldHarness a(none.stage);
    EXPECT_FALSE(a.Start());
    EXPECT_EQ(a.W().m_strSetUpError, "主人公が配置されていないのでプレイできません！");

    cTestStage bad(20, 15, 0);
    bad.Hero(2, 13);
    bad.stage.m_nFrameRate = 0;
    cWorldHarness b(bad.stage);
    ASSERT_TRUE(b.Start());
    EXPECT_EQ(b.W().Physics().nSubsteps, 1);
    EXPECT_EQ(b.working.m_nFrameRate, 60);
    bool rate = false;
    for (const cStageRequest& r : b.W().Requests().List()) rate |= r.nKind == REQUEST_FRAME_RATE && r.nA == 60;
    EXPECT_TRUE(rate);
}

// A limit of 2 counts down once every 60 frames: 1 left after 60 frames, and 0 after 120, when the
// hero dies.
TEST(StageWorld, TimeLimitCountsDownAndKillsTheHeroAtZero) {
    cTestStage t(20, 15, 10);
    t.Hero(2, 13).Row(14, 0, 19);
    t.stage.m_bTimeLimit = 1;
    t.stage.m_nTimeLimit = 2;
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    h.Frames(60);
    EXPECT_EQ(h.W().m_nTimeLeft, 1);
    EXPECT_FALSE(h.W().HeroDead());
    h.Frames(60);
    EXPECT_EQ(h.W().m_nTimeLeft, 0);
    EXPECT_TRUE(h.W().HeroDead());
    EXPECT_EQ(h.W().m_nPlayFrames, 120);
    EXPECT_EQ(h.W().m_nClearTime, 200);
}

// The snapshot's values replace those of the harness's own NewGame(3). Its NewGame(7) yields 6
// lives here, and the start score and lives are taken from it too.
TEST(StageWorld, ReplayPlaybackKeepsTheSnapshotItLoaded) {
    cTestStage t(20, 15, 10);
    t.Hero(2, 13).Row(14, 0, 19);
    cWorldHarness h(t.stage);
    cPlayData snapshot;
    snapshot.NewGame(7, false);
    snapshot.m_nTotalScore = 4321;
    snapshot.SetVariable(5, 99);
    cSetStageOptions o;
    o.pReplaySnapshot = &snapshot;
    ASSERT_TRUE(h.Start(o));
    EXPECT_EQ(h.play.m_nLives, 6);
    EXPECT_EQ(h.play.m_nTotalScore, 4321);
    EXPECT_EQ(h.play.Variable(5), 99);
    EXPECT_EQ(h.play.m_nStartTotalScore, 4321);
    EXPECT_EQ(h.play.m_nStartLives, 6);
}

// Two worlds from separate Busy() copies with the same default seed must hash alike after 30
// frames.
TEST(StageWorld, TwoWorldsBuiltAlikeHashAlikeAndEveryVisitedMemberCounts) {
    cWorldHarness a(Busy().stage), b(Busy().stage);
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    a.Frames(30);
    b.Frames(30);
    ASSERT_EQ(a.W().StateHash(), b.W().StateHash());

    // Changing any one visited member changes the hash.

    cNudge count;
    // Counting pass only: afterwards seen holds the number of members that can be changed.
    count.target = -1;
    a.W().VisitState(count);
    const long members = count.seen;
    ASSERT_GT(members, 1000);
    const uint64_t base = a.W().StateHash();
    long unchanged = 0;
    // A spread of members (every seventh) that reaches each kind of object.
    for (long k = 0; k < members; k += 7) {
        // Each change gets a fresh world run to the same frame, so its hash differs from base only
        // by the one changed member. This builds and runs about members / 7 worlds.
        cWorldHarness c(Busy().stage);
        ASSERT_TRUE(c.Start());
        c.Frames(30);
        cNudge nudge;
        nudge.target = k;
        c.W().VisitState(nudge);
        if (c.W().StateHash() == base) ++unchanged;
    }
    EXPECT_EQ(unchanged, 0);
}

TEST(StageWorld, NoAllocationInsideTheSubsteps) {
    cWorldHarness h(Busy().stage);
    ASSERT_TRUE(h.Start());
    h.Frames(5);  // lists reach their working size
    // Counting starts only after the warm-up and stops before the checks, so gtest's own
    // allocations are not counted.
    g_allocations = 0;
    g_countAllocations = true;
    for (int i = 0; i < 120; ++i) {
        h.W().StageFrame(cStageInput{static_cast<uint16_t>(i % 3), 0});
        // Requests are cleared every frame, so a growing request list is not counted against the
        // sub-steps.
        h.W().Requests().Clear();
    }
    g_countAllocations = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

TEST(StageWorld, NoAllocationWhileFlowsRun) {
    cTestStage t = Busy();
    // Walkers patrol, hop now and then and count in code while the hero is near;
    // the hero walks and jumps by its keys.
    cConditionData near;
    near.m_nType = 7;
    near.m_nValue = 20;
    near.m_nDistanceMode = 6;
    cFlowData count = Flow(TRIGGER_ALWAYS, {Code("my.v1 = my.v1 + rand(1, 3)", 1), Code("S3 = S3 + my.v1 % 7")});
    count.m_vConditions.push_back(near);
    cEdMove patrol;
    patrol.m_nSpeed = 12;
    cFlowData hop = Flow(TRIGGER_ALWAYS, {Command(CMD_WAIT, {}, 7), Command(CMD_JUMP, {0, 0, 2, 0, 0}, 0, true),
                                          MoveCommand(CMD_MOVE_TURN_AT_EDGE, patrol, 5)});
    // Only placements with m_bComputer set get the hop, count and turn flows. The first placement
    // gets the walk and jump flows below.
    for (cCharaData& c : t.stage.m_vCharas)
        if (c.m_bComputer) c.m_vFlows = {hop, count, Flow(TRIGGER_BLOCK_DOWN, {Command(CMD_TURN, {1})})};
    cEdMove right;
    right.m_nDirection = 3;
    right.m_nSpeed = 25;
    cFlowData walk = Flow(TRIGGER_ALWAYS, {MoveCommand(CMD_MOVE_LINE, right)});
    walk.m_vKeyConds.push_back(Keys({KEY_RIGHT}));
    walk.m_nKeyLevelMode = 1;
    cFlowData jump = Flow(TRIGGER_ALWAYS, {Command(CMD_JUMP, {1, 0, 4, 0, 0})});
    jump.m_vKeyConds.push_back(Keys({KEY_BUTTON1}));
    t.stage.m_vCharas.front().m_vFlows = {walk, jump};
    cWorldHarness h(t.stage);
    ASSERT_TRUE(h.Start());
    h.Frames(5);
    g_allocations = 0;
    g_countAllocations = true;
    for (int i = 0; i < 240; ++i) {
        // The second input field alternates between 0 and 1 every 20 frames.
        h.W().StageFrame(cStageInput{2, static_cast<uint16_t>((i / 20) % 2)});
        h.W().Requests().Clear();
    }
    g_countAllocations = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GT(h.W().m_vStageVars[3], 0);  // the counting flows ran
}

TEST(StageWorld, StateFileHoldsTheStageAndEveryCharacter) {
    cWorldHarness h(Busy().stage);
    ASSERT_TRUE(h.Start());
    h.Frames(3);
    const std::string json = "{" + StageStateJsonMembers(h.W()) + "}";
    // Busy's hit level of 19 gives 9 sub-steps. The seed is the harness default, and play_frames
    // matches the three frames run.
    for (const char* key : {"\"substeps\":9", "\"time_left\":999", "\"play_frames\":3", "\"score\":0", "\"lives\":2",
                            "\"end_request\":0", "\"seed\":12345", "\"vars\":[0,", "\"hero\":{\"serial\":1,\"kind\":\"hero\"",
                            "\"charas\":[{\"serial\":2", "\"kind\":\"block character\"", "\"contacts\":\"", "\"anime\":{", "\"flows\":[{\"index\":0,\"id\":0,\"trigger\":0"})
        EXPECT_NE(json.find(key), std::string::npos) << key << "\n" << json.substr(0, 400);
    // A plain brace count: a balance of 0 means no object was left open. It does not skip braces
    // inside strings.
    int open = 0;
    for (char c : json) open += c == '{' ? 1 : c == '}' ? -1 : 0;
    EXPECT_EQ(open, 0);
}

// The status travels through a play record written to bytes and read back. Power, a negative
// impact and the giant value must all come back unchanged.
TEST(StageWorld, TheHerosStatusReadsBackFromASavedPlayRecord) {
    cWorldHarness h(Busy().stage);
    ASSERT_TRUE(h.Start());
    h.Frames(10);
    cCharaData status = h.Hero().m_record;
    h.Hero().m_status.Set(STATUS_POWER, 123);
    h.Hero().m_status.Set(STATUS_IMPACT, -7);
    h.Hero().m_status.nGiant = 3;
    h.Hero().m_status.ToRecord(status);
    cPlayData play;
    play.NewGame(3, false);
    cCarryData& entry = play.CarryEntry(0);
    ASSERT_NE(entry.m_Status.As<cCharaData>(), nullptr);
    *entry.m_Status.As<cCharaData>() = status;
    cRecordFile<cPlayData> out;
    out.record = play;
    const std::vector<uint8_t> bytes = ContentBytes(out);
    cRecordFile<cPlayData> in;
    std::string error;
    ASSERT_TRUE(LoadContentBytes(bytes, in, true, &error)) << error;
    const cCharaData* back = in.record.m_vecCarry.at(0).m_Status.As<cCharaData>();
    ASSERT_NE(back, nullptr);
    cCharaStatus restored;
    restored.FromRecord(*back);
    // Compared against the hero's live status. The loop below leaves out STATUS_VAR1 to
    // STATUS_VAR8.
    cCharaStatus expected = h.Hero().m_status;
    expected.nHP = restored.nHP;  // HP and SP travel in the entry's own fields
    expected.nSP = restored.nSP;
    for (int s = 0; s < STATUS_COUNT; ++s)
        if (s < STATUS_VAR1 || s > STATUS_VAR8) EXPECT_EQ(restored.Get(s), expected.Get(s)) << s;
    EXPECT_EQ(restored.nGiant, 3);
}

// Each stage is loaded fresh twice and run 600 frames with no input. Equal hashes show that the
// two runs ended in the same state.
TEST(StageWorld, EveryDemoStagePlaysSixHundredFramesTheSameWayTwice) {
    // The stage tests depend on the demo game's build target.
    const std::vector<std::string> files = DemoStageFiles();
    ASSERT_FALSE(files.empty()) << "the demo game is not built";
    for (const std::string& file : files) {
        // Names the stage in any failure below. The ASSERTs still stop the whole test at the first
        // stage that fails to load or start.
        SCOPED_TRACE(file);
        uint64_t hashes[2] = {};
        for (int run = 0; run < 2; ++run) {
            std::unique_ptr<cWorldHarness> h;
            std::string error;
            ASSERT_TRUE(LoadDemoHarness(file, h, &error)) << error;
            ASSERT_TRUE(h->Start()) << h->W().m_strSetUpError;
            for (int f = 0; f < 600; ++f) {
                h->W().StageFrame({});
                h->W().Requests().Clear();
            }
            hashes[run] = h->W().StateHash();
            EXPECT_EQ(h->W().m_nPlayFrames, 600);
        }
        EXPECT_EQ(hashes[0], hashes[1]);
    }
}
