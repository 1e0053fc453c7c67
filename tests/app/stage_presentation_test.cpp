// What the stage scene draws of the presentation, driven frame by frame
// through the scene manager: every screen and character effect kind runs
// and leaves nothing behind, a waiting message holds the game until the key,
// the HUD's gauge and lives, a picture that is missing, the hero's view, and
// drawing that never changes the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>

#include "app/frame/frame_services.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/stage/stage_scene.h"
#include "core/close_request.h"
#include "core/log.h"
#include "data/database.h"
#include "data/game_folder.h"
#include "data/stage/kind_names.h"
#include "data/stage/stage_data.h"
#include "data/stage_test_support.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "gfx/font.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "host/vk_codes.h"
#include "input/input_system.h"
#include "stage/presentation/hud_model.h"
#include "stage/presentation/message_text.h"
#include "stage/world/stage_world.h"
#include "support/test_runtime.h"
#include "text/sjis_text.h"

namespace {

namespace vk = host::vk;
constexpr int kZ = vk::KeyA + ('Z' - 'A');

// The small stage with the hero alone on a solid floor, no banner, no HUD
// unless asked.
cStageData QuietStage() {
    cStageData s = SmallStage();
    s.m_vCharas.resize(1);
    s.m_vItems.clear();  // placed items turn their two pictures over
    for (cBlockData& b : s.m_vBlocks) b.m_nHitType = 1;
    s.m_bStartBanner2 = 0;
    s.m_bShowHud = 0;
    return s;
}

cCommandData Cmd(int kind, std::vector<int32_t> params, const std::string& utf8 = "") {
    cCommandData c;
    c.m_nKind = static_cast<uint8_t>(kind);
    c.m_vParams = std::move(params);
    c.m_strText = Utf8ToSjis(utf8);
    return c;
}

// A keyboard whose Z key is down on chosen frames of the host's count, so
// that keys reach the wait loop that runs inside one frame of the scene.
class cScheduledKeys final : public cInputDevices {
public:
    std::set<long> zFrames;
    bool IsKeyDown(int vk) const override {
        const host::Host* h = host::TryGet();
        return vk == kZ && h && zFrames.count(h->FrameNumber()) != 0;
    }
    bool ReadJoystick(int, host::JoystickState&) const override { return false; }
};

uint64_t FrameHash() {
    const DDSURFACEDATA* f = DDBackBuffer();
    uint64_t h = 0xcbf29ce484222325ULL;
    for (uint32_t p : f->pixels) {
        h ^= p;
        h *= 0x100000001b3ULL;
    }
    return h;
}

class StagePresentation : public cGameFolderTest {
protected:
    void SetUp() override {
        cGameFolderTest::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::string(QUORVEL_BUILD_DIR) + "/games/demo/bmp", "bmp",
                              std::filesystem::copy_options::recursive, ec);
        host::Options o;
        o.headless = true;
        o.frames = 5000;  // a wait that never ends fails the test instead of hanging it
        host_ = host::CreateHeadlessHost(o);
        host::Install(host_.get());
        runtime.WithInput(keys_).WithScenes(CreateScene);
        ResetCloseRequests();
        runtime->pDatabase = std::make_shared<cDatabase>();
    }
    void TearDown() override {
        runtime->pSceneManager->DestroyAll();
        GfxShutDown(false);
        host::Install(nullptr);
        cGameFolderTest::TearDown();
    }

    // Free play of `stage`, run until it plays.
    void Play(const cStageData& stage) {
        cRuntime& rt = *runtime;
        rt.pDatabase->BuildDerivedTables();
        rt.Stages().pristine = stage;
        rt.Stages().RestoreWorking();
        rt.Session().m_nGameMode = 3;
        rt.Session().m_nPlayKind = PLAY_FREE;
        rt.Play().SetStagePath("data\\stg4\\small.stg4_576");
        rt.Play().m_nLivesAtStart = 4;
        Sm().m_nScene = SCENE_STAGE;
        Sm().m_nPrevScene = SCENE_TITLE;
        for (int i = 0; i < 200 && State() != STAGE_PLAY; ++i) Sm().Frame();
        ASSERT_EQ(State(), STAGE_PLAY);
    }
    cSceneManager& Sm() { return runtime->Scenes(); }
    cStageScene* Stage() { return dynamic_cast<cStageScene*>(Sm().Current()); }
    int State() { return Stage() ? Stage()->m_nState : -99; }
    cStageWorld& W() { return Stage()->World(); }
    std::string Log() {
        std::ifstream in(ReportLogPath());
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    cScheduledKeys keys_;
    std::unique_ptr<host::Host> host_;
    cTestRuntime runtime;
};

template <class TRecord>
TRecord Effect(int kind, std::vector<int32_t> params) {
    TRecord r;
    r.m_nKind = kind;
    for (size_t i = 0; i < params.size() && i < 5; ++i) r.m_nParam[i] = params[i];
    return r;
}

}  // namespace

// Each kind runs on the stage at its editor defaults (two tenths long):
// some frame of its run differs from the frame without it, and once it has
// ended the frame is as it was.
TEST_F(StagePresentation, EveryEffectKindRunsAndLeavesNothingBehind) {
    cDatabase& db = *runtime->pDatabase;
    const std::vector<std::vector<int32_t>> screen = {
        {2, 0, 0, 640, 0}, {2, 4, 4}, {2, 4, 4}, {2, 0, 640, 15}, {2, 0, 480, 20}, {2, 0, 640, 4, 8}, {2, 0, 480, 4, 10},
        {2, 1}, {2, 0, 1440}, {2, 640, 0, 8}, {2, 640, 1280}, {2, 1500, 5, 0, 0}, {2, 1, 60}};
    const std::vector<std::vector<int32_t>> chara = {
        {2, 0, 32}, {2, 0, 32, 4}, {2, 0, 32, 4}, {2, 0, 32, 2, 2}, {2, 0, 32, 2, 2}, {2, 2}, {2, 0, 1440},
        {2, 0, 1440}, {2, 0, 256}, {2, 32, 0, 2}, {2, 32, 64}, {2, 100, 5, 0, 0}, {2, 1, 1, 16}, {2, 9999},
        {2, 1, 8}, {2, 1, 4}};
    db.m_ScrEffect.assign(1, cScrEffectData{});
    for (size_t k = 0; k < screen.size(); ++k) db.m_ScrEffect.push_back(Effect<cScrEffectData>(static_cast<int>(k) + 1, screen[k]));
    db.m_CharaEffect.assign(1, cCharaEffectData{});
    for (size_t k = 0; k < chara.size(); ++k) db.m_CharaEffect.push_back(Effect<cCharaEffectData>(static_cast<int>(k) + 1, chara[k]));
    cStageData stage = QuietStage();
    cStageBackData sky;  // a filled layer, so that the blink and the uncovered screen show another colour
    sky.m_bFillColour = 1;
    sky.m_nFillPalNum = 44;
    stage.m_vBacks = {sky};
    Play(stage);
    Sm().Frame();
    const uint64_t plain = FrameHash();
    auto run = [&](bool isScreen, int entry) {
        SCOPED_TRACE((isScreen ? "screen kind " : "character kind ") + std::to_string(entry));
        if (isScreen)
            W().StartScreenEffect(entry, 0, false);
        else
            W().StartCharaEffect(*W().Hero(), entry, 0, false);
        bool seen = false;
        int frames = 0;
        for (; frames < 40; ++frames) {
            const bool active = isScreen ? W().m_screenEffect.Active() : W().Hero()->m_effect.Active();
            if (!active) break;
            Sm().Frame();
            seen = seen || FrameHash() != plain;
        }
        EXPECT_TRUE(seen);
        EXPECT_EQ(frames, 13);  // two tenths: 12 frames, and the one after the last
        Sm().Frame();
        EXPECT_EQ(FrameHash(), plain);
    };
    for (int k = 1; k <= 13; ++k) run(true, k);
    for (int k = 1; k <= 16; ++k) run(false, k);
}

// A message that waits for the key holds the game in the wait loop: the
// grace keeps a press in its first frames out, a later press ends it, and
// the flow goes on in the next frame.
TEST_F(StagePresentation, AWaitingMessageHoldsTheGameUntilTheKey) {
    cStageData stage = QuietStage();
    cFlowData f;
    f.m_nTrigger = TRIGGER_ALWAYS;
    f.m_vCommands = {Cmd(CMD_MESSAGE, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1}, "こんにちは"),
                     Cmd(CMD_CODE, {}, "S1 = 1")};
    stage.m_vCharas[0].m_vFlows = {f};
    Play(stage);
    const long base = host_->FrameNumber();
    keys_.zFrames = {base + 4, base + 20};
    cStageWorld& w = W();
    for (int i = 0; i < 10 && w.m_vStageVars[1] == 0; ++i) Sm().Frame();
    EXPECT_EQ(w.m_vStageVars[1], 1);
    EXPECT_TRUE(w.m_present.vDisplay.empty());
    const long waited = host_->FrameNumber() - base;
    EXPECT_GE(waited, 20);  // the press within the grace did not end it
    EXPECT_LT(waited, 30);
}

// A conversation: the second message opens held (no grace) right after the
// press that closed the first. That press, still held, must not close the
// second one too; a new press does.
TEST_F(StagePresentation, ThePressThatEndsAMessageDoesNotAlsoEndTheNext) {
    cStageData stage = QuietStage();
    cFlowData f;
    f.m_nTrigger = TRIGGER_ALWAYS;
    const std::vector<int32_t> waitForKey = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1};
    f.m_vCommands = {Cmd(CMD_MESSAGE, waitForKey, "ひとつめ"), Cmd(CMD_MESSAGE, waitForKey, "ふたつめ"),
                     Cmd(CMD_CODE, {}, "S1 = 1")};
    stage.m_vCharas[0].m_vFlows = {f};
    Play(stage);
    const long base = host_->FrameNumber();
    for (long i = 15; i < 25; ++i) keys_.zFrames.insert(base + i);  // held for ten frames
    keys_.zFrames.insert(base + 40);
    cStageWorld& w = W();
    for (int i = 0; i < 10 && w.m_vStageVars[1] == 0; ++i) Sm().Frame();
    EXPECT_EQ(w.m_vStageVars[1], 1);
    EXPECT_GE(host_->FrameNumber() - base, 40) << "the held press closed the second message too";
}

// The top bar: HP 10 of 100 fills 5 dots of the gauge from the low row, and
// infinite lives show "∞".
TEST_F(StagePresentation, TheGaugeFillAndInfiniteLives) {
    cStageData stage = QuietStage();
    stage.m_bShowHud = 1;
    stage.m_vCharas[0].m_nMaxHP = 100;
    runtime->System().m_Hud.resize(5);
    for (cHudItemData& item : runtime->System().m_Hud) {
        item.m_bShow = 1;
        item.m_bIcon = 1;
        item.m_bShowNumber = 0;
    }
    Play(stage);
    W().Hero()->m_status.nHP = 10;
    runtime->Play().m_nLives = UNLIMITED_LIVES;
    Sm().Frame();
    const cHudBar bar = LayoutHudBar(runtime->System().m_Hud);
    const int gaugeX = bar.vItems.at(HUD_HP).nX + 16;
    DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY);
    ASSERT_TRUE(accessory);
    cGraphics& g = *GfxReady();
    DDSURFACEDATA* frame = DDBackBuffer();
    int fill = 0, frameOnly = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < kHudGaugeWidth; ++x) {
            const uint32_t shown = frame->Row(kHudBarY + y)[gaugeX + x];
            const uint32_t low = accessory->Row(160 + y)[x];
            const uint32_t empty = accessory->Row(128 + y)[x];
            if (x < 5 && !g.IsTransparent(low)) fill += (shown | 0xFF000000u) == (low | 0xFF000000u) ? 1 : -1000;
            if (x >= 5 && !g.IsTransparent(empty)) frameOnly += (shown | 0xFF000000u) == (empty | 0xFF000000u) ? 1 : -1000;
        }
    EXPECT_GT(fill, 0);
    EXPECT_GT(frameOnly, 0);

    // The lives: the icon, then "∞" in the bar's font.
    const int livesX = bar.vItems.at(HUD_LIVES).nX + 16;
    DDSURFACEDATA expected;
    ASSERT_TRUE(DDCreateSurface(&expected, 640, 20, false, 1));
    DDBlt(&expected, 0, 0, 640, 20, SystemSurface(SS_STATUS_WINDOW), 0, 0, 0);
    AppFont(1)->DrawText(&expected, livesX, kHudBarY, Utf8ToSjis("∞").c_str());
    int same = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) same += frame->Row(kHudBarY + y)[livesX + x] == expected.Row(kHudBarY + y)[livesX + x];
    EXPECT_EQ(same, 256);
    DDReleaseSurface(&expected);
}

// The window the model measures for a message is the one the message font
// draws, broken texts included; a text wider than the screen gets the
// screen's width and is drawn as far as it goes.
TEST_F(StagePresentation, TheModelMeasuresMessagesAsTheFontDoes) {
    cStageData stage = QuietStage();
    const std::vector<std::string> texts = {
        Utf8ToSjis("abc"), Utf8ToSjis("長老モス「おお、レン！」\nよく来た"), "a\n\nbc",
        Utf8ToSjis("イ") + "#C5 ",
        "ab\x83",          // a first byte at the very end
        "\x83#C5_",         // a first byte before "#", a reference without its width
        "\x83\x7F\x83",     // a first byte whose second byte is no second byte
    };
    cFlowData f;
    f.m_nTrigger = TRIGGER_STAGE_START;
    for (const std::string& t : texts) {
        cCommandData c = Cmd(CMD_MESSAGE, {0, 0, 0, 0, 0, 0, 1, 0, 0, 1});
        c.m_strText = t;
        c.m_bParallel = 1;
        f.m_vCommands.push_back(c);
    }
    cCommandData wide = Cmd(CMD_MESSAGE, {0, 0, 0, 0, 0, 0, 1});
    wide.m_strText = std::string(300, 'x') + "\n" + std::string(40, '\n');
    wide.m_bParallel = 1;
    f.m_vCommands.push_back(wide);
    stage.m_vCharas[0].m_vFlows = {f};
    Play(stage);
    Sm().Frame();
    cFont* font = AppFont(1);
    ASSERT_TRUE(font);
    const std::vector<cDisplayItem>& shown = W().m_present.vDisplay;
    ASSERT_EQ(shown.size(), texts.size() + 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        const FONTSIZE s = font->Measure(shown[i].strText.c_str());
        EXPECT_EQ(MessageWindowSize(shown[i].strText), (cWindowSize{s.cx + 2, s.cy + 2})) << i;
    }
    EXPECT_EQ(shown.back().nWidth, 640);
    EXPECT_EQ(shown.back().nHeight, 480);
    EXPECT_EQ(State(), STAGE_PLAY);
}

// A picture whose bitmap is missing is not shown and says so once.
TEST_F(StagePresentation, AMissingPictureIsLeftOutWithOneLine) {
    ASSERT_TRUE(ReportLogOpen((std::filesystem::current_path() / "Report_Game.txt").string()));
    cDatabase& db = *runtime->pDatabase;
    db.m_Picture.resize(3);
    db.m_Picture[1].m_strFile = "bmp\\picture\\Wren.bmp";
    db.m_Picture[2].m_strFile = "bmp\\picture\\Missing.bmp";
    cStageData stage = QuietStage();
    cFlowData f;
    f.m_nTrigger = TRIGGER_ALWAYS;
    f.m_vCommands = {Cmd(CMD_PICTURE, {2, 0, 0, 0, 0, 0, 1, 100, 1}), Cmd(CMD_PICTURE, {1, 0, 0, 0, 0, 0, 1, 100, 1})};
    stage.m_vCharas[0].m_vFlows = {f};
    Play(stage);
    for (int i = 0; i < 6; ++i) Sm().Frame();
    EXPECT_EQ(Count(Log(), "bmp\\picture\\Missing.bmp 読み込み失敗！"), 1u) << Log();
    for (const cPictureItem& p : W().m_present.vPictures) EXPECT_EQ(p.nPicture, 1);
    EXPECT_FALSE(W().m_present.vPictures.empty());
    EXPECT_EQ(State(), STAGE_PLAY);
}

// The hero's view darkens all but a disc around the hero.
TEST_F(StagePresentation, TheHerosViewDarkensAllButTheHole) {
    cStageData stage = QuietStage();
    cStageBackData sky;
    sky.m_bFillColour = 1;
    sky.m_nFillPalNum = 44;
    stage.m_vBacks = {sky};
    stage.m_vCharas[0].m_nViewShape = 1;
    stage.m_vCharas[0].m_nSight = 3;
    Play(stage);
    Sm().Frame();
    const cHero& h = *W().Hero();
    const int cx = static_cast<int>(h.CellX() - W().m_axis[AXIS_X].m_dPosition) + 16;
    const int cy = static_cast<int>(h.CellY() - W().m_axis[AXIS_Y].m_dPosition) + 16;
    cGraphics& g = *GfxReady();
    const uint32_t dark = g.PalPixel(16) | 0xFF000000u, light = g.PalPixel(44) | 0xFF000000u;
    DDSURFACEDATA* frame = DDBackBuffer();
    auto at = [&](int x, int y) { return frame->Row(y)[x] | 0xFF000000u; };
    EXPECT_EQ(at(cx + 40, cy - 20), light);   // inside the disc of 48 dots
    EXPECT_EQ(at(cx + 60, cy), dark);         // outside it
    EXPECT_EQ(at(600, 40), dark);
}

// Drawing reads the presentation and changes nothing: frames drawn in
// every flag combination with messages opening, pictures, a tint, gauges,
// the hero's view and the HUD leave the whole-state hash as it was.
TEST_F(StagePresentation, DrawingThePresentationNeverChangesTheModel) {
    cDatabase& db = *runtime->pDatabase;
    db.m_Picture.resize(2);
    db.m_Picture[1].m_strFile = "bmp\\picture\\Wren.bmp";
    cStageData stage = QuietStage();
    stage.m_bShowHud = 1;
    stage.m_bTimeLimit = 1;
    stage.m_vCharas[0].m_nViewShape = 2;
    stage.m_vCharas[0].m_nSight = 5;
    stage.m_nHeroBoxMode[0] = 2;
    cFlowData f;
    f.m_nTrigger = TRIGGER_STAGE_START;
    f.m_vCommands = {Cmd(CMD_MESSAGE, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1}, "やあ"),
                     Cmd(CMD_PICTURE, {1, 2, 0, 0, 0, 0, 0, 50, 2, 50, 0, 1})};
    for (cCommandData& c : f.m_vCommands) c.m_bParallel = 1;
    stage.m_vCharas[0].m_vFlows = {f};
    Play(stage);
    cStageWorld& w = W();
    cTintRecord red;
    red.nRed = 255;
    red.nAmount = 60;
    red.nTime = 10;
    w.m_present.tint.Record(red, w.m_ctx.tintRules);
    ShowGauge(w.Hero()->m_hpGauge, 5, 10, -3);
    Sm().Frame();
    ASSERT_FALSE(w.m_present.vDisplay.empty());
    ASSERT_FALSE(w.m_present.vPictures.empty());
    const uint64_t before = w.StateHash();
    for (int mask = 0; mask < 16; ++mask) {
        cDrawStageFlags flags;
        flags.bFull = mask & 1;
        flags.bFrozen = mask & 2;
        flags.bPlayTiming = mask & 4;
        flags.bBottomLine = mask & 8;
        Stage()->DrawStage(flags);
    }
    EXPECT_EQ(w.StateHash(), before);
}

// The tint is laid over the whole finished frame: at its full amount it
// paints the colour, then a fade-out gives the frame back.
TEST_F(StagePresentation, TheTintCoversTheFinishedFrame) {
    cStageData stage = QuietStage();
    stage.m_bShowHud = 1;
    Play(stage);
    Sm().Frame();
    const uint64_t plain = FrameHash();
    cStageWorld& w = W();
    ASSERT_EQ(w.m_ctx.tintRules, eTintRules::Blend);
    cTintRecord red;
    red.nRed = 255;
    red.nAmount = 100;
    w.m_present.tint.Record(red, w.m_ctx.tintRules);
    Sm().Frame();
    DDSURFACEDATA* frame = DDBackBuffer();
    size_t painted = 0;
    for (uint32_t p : frame->pixels) painted += (p & 0xFFFFFFu) == 0xFF0000u ? 1 : 0;
    EXPECT_EQ(painted, frame->pixels.size());
    red.nMode = 1;
    w.m_present.tint.Record(red, w.m_ctx.tintRules);
    for (int i = 0; i < 3; ++i) Sm().Frame();
    EXPECT_FALSE(w.m_present.tint.m_bActive);
    EXPECT_EQ(FrameHash(), plain);
}

// Over the hero: its HP gauge (the empty bar and the level from the bar rows
// of the system picture) and its boxes in the colours of their groups.
TEST_F(StagePresentation, GaugesAndBoxesOverTheHero) {
    cStageData stage = QuietStage();
    stage.m_nHeroBoxMode[HERO_BOX_BODY] = 1;
    stage.m_nHeroBoxColour[HERO_BOX_BODY] = 2;
    Play(stage);
    cStageWorld& w = W();
    cHero& h = *w.Hero();
    ShowGauge(h.m_hpGauge, 20, 100, 0);  // a level of 10 dots
    Sm().Frame();
    const int cellX = static_cast<int>(h.CellX() - w.m_axis[AXIS_X].m_dPosition);
    const int cellY = static_cast<int>(h.CellY() - w.m_axis[AXIS_Y].m_dPosition);
    DDSURFACEDATA* frame = DDBackBuffer();
    DDSURFACEDATA* accessory = SystemSurface(SS_ACCESSORY);
    ASSERT_TRUE(accessory && accessory->nHeight > 208);
    const int left = cellX + 16 - 25, top = cellY - 3;
    auto same = [](uint32_t a, uint32_t b) { return (a | 0xFF000000u) == (b | 0xFF000000u); };
    EXPECT_TRUE(same(frame->Row(top)[left + 5], accessory->Row(212)[5]));    // a low level (16 dots or less)
    EXPECT_TRUE(same(frame->Row(top)[left + 30], accessory->Row(208)[30]));  // the empty bar beyond it
    // The body box, filled in the first entry of colour group 2 (the counter
    // stepped once per played frame so far).
    const int entry = HeroBoxEntry(2, w.m_present.hud.nBoxCounter, false);
    const uint32_t box = GfxReady()->PalPixel(static_cast<unsigned>(entry));
    EXPECT_TRUE(same(frame->Row(cellY + h.m_nBodyOffY + 2)[cellX + h.m_nBodyOffX + 2], box));
}
