// The demo's first stage played by keys, headless: the hero walks right
// through its flows and jumps onto the floating ledge, and the stage's
// state file shows it standing there.
#include <gtest/gtest.h>

#include <string>

#include "stage/inspect/state_json.h"
#include "stage/stage_world_builder.h"

namespace {

constexpr uint16_t kRight = 2;
constexpr uint16_t kJump = 1;  // button 1 ("Z")

// A number that follows `key` in the state file, within the hero's object.
double HeroNumber(const std::string& json, const std::string& key) {
    const size_t hero = json.find("\"hero\":{");
    const size_t at = json.find("\"" + key + "\":", hero);
    if (hero == std::string::npos || at == std::string::npos) return -1e9;
    return std::stod(json.substr(at + key.size() + 3));
}

}  // namespace

TEST(DemoPlay, TheHeroWalksRightAndJumpsOntoTheLedge) {
    std::unique_ptr<cWorldHarness> h;
    std::string error;
    ASSERT_TRUE(LoadDemoHarness("meadow.stg4_576", h, &error)) << error;
    ASSERT_TRUE(h->Start()) << h->W().m_strSetUpError;
    cStageWorld& w = h->W();
    const double startX = w.Hero()->m_dX;
    // The floating ledge: map columns 17 to 19, its top on map row 9.
    const double ledgeLeft = (17 + 10) * 32.0, ledgeTop = (9 + 10) * 32.0;
    // Walk right until the ledge is just ahead.
    int frames = 0;
    while (w.Hero()->m_dRight < ledgeLeft - 40 && frames < 600) {
        w.StageFrame(cStageInput{kRight, 0});
        w.Requests().Clear();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the hero did not walk";
    EXPECT_GT(w.Hero()->m_dX, startX + 300);
    // Jump with the key held, still going right, then let go of right above the ledge.
    for (int f = 0; f < 90; ++f) {
        const bool overLedge = w.Hero()->m_dX > ledgeLeft + 8;
        w.StageFrame(cStageInput{static_cast<uint16_t>(overLedge ? 0 : kRight), f < 30 ? kJump : uint16_t{0}});
        w.Requests().Clear();
    }
    const std::string json = "{" + StageStateJsonMembers(w) + "}";
    const double x = HeroNumber(json, "x"), y = HeroNumber(json, "y"), hgt = HeroNumber(json, "h");
    EXPECT_NEAR(y + hgt, ledgeTop, 1.5) << json.substr(0, 600);
    EXPECT_GE(x, ledgeLeft - 12);
    EXPECT_LE(x, ledgeLeft + 3 * 32);
    EXPECT_FALSE(w.HeroDead());
}
