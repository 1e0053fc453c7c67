#include <gtest/gtest.h>

#include "app/frame/game_audio.h"
#include "audio/bgm_player.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/requests.h"
#include "support/test_runtime.h"

namespace {

// Players that only say what was asked of them. Files whose names contain
// "bad" fail to open.
struct CallLog {
    std::vector<std::string> calls;
    bool oggBroken = false;  // every Ogg file fails to open
    std::string Joined() const {
        std::string s;
        for (const auto& c : calls) s += c + ";";
        return s;
    }
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

class FakeOgg final : public cOggMusic {
public:
    explicit FakeOgg(CallLog* log) : log_(log) {}
    bool Open(const std::string& name) override {
        log_->calls.push_back("ogg open " + name);
        return !log_->oggBroken && name.find("bad") == std::string::npos && name.find(".wav") == std::string::npos;
    }
    void Play() override { log_->calls.push_back("ogg play"); }
    void Stop() override { log_->calls.push_back("ogg stop"); }
    void Release() override { log_->calls.push_back("ogg release"); }
    void SetLoop(int32_t count) override { log_->calls.push_back("ogg loop " + std::to_string(count)); }

private:
    CallLog* log_;
};

class FakeMidi final : public cMidiMusic {
public:
    explicit FakeMidi(CallLog* log) : log_(log) {}
    bool Open(const std::string& name) override {
        log_->calls.push_back("midi open " + name);
        return name.find("bad") == std::string::npos;
    }
    void Play(bool loop) override { log_->calls.push_back(std::string("midi play ") + (loop ? "loop" : "once")); }
    void Stop() override { log_->calls.push_back("midi stop"); }
    void Pause() override { log_->calls.push_back("midi pause"); }
    void SetLoop(bool) override {}
    void Release() override { log_->calls.push_back("midi release"); }

private:
    CallLog* log_;
};

class BgmPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        bgm_.SetOggFactory([this] { return std::make_unique<FakeOgg>(&log_); });
        bgm_.SetMidiFactory([this](sound::Mixer*) { return std::make_unique<FakeMidi>(&log_); });
        cMusicCatalog c;
        c.BgmFiles = {"", "bgm\\title.ogg", "bgm\\map.mid", "bgm\\bad_challenge.ogg", "bgm\\options.wav",
                      "bgm\\stage.ogg", "bgm\\stage2.mid"};
        c.MenuMusic = {1, 2, 3, 4};
        c.MenuLoop = {1, 1, 0, 1};
        c.IsMapMenuMove = [this] { return mapMenuMove_; };
        bgm_.SetCatalog(c);
        ResetCloseRequests();
    }
    void TearDown() override { ResetCloseRequests(); }

    CallLog log_;
    bool mapMenuMove_ = false;
    cBgmPlayer bgm_{nullptr};
};

TEST_F(BgmPlayer, SetTrackRules) {
    ASSERT_EQ(bgm_.Init(1, 5), 1);
    struct Case {
        const char* name;
        int result;
        int kind;
        const char* ogg;
        const char* midi;
    } cases[] = {
        {"bgm\\a.ogg", 1, 1, "bgm\\a.ogg", ""},      {"bgm\\a.OGG", 1, 1, "bgm\\a.OGG", ""},
        {"bgm\\a.mid", 1, 2, "", "bgm\\a.mid"},      {"bgm\\a.MID", 1, 2, "", "bgm\\a.mid"},
        {"bgm\\a.wav", 1, 0, "bgm\\a.wav", "bgm\\a.wav"}, {"bgm\\a.Ogg", 1, 0, "bgm\\a.Ogg", "bgm\\a.Ogg"},
        {"bgm\\a", 0, 0, "", ""},                    {"", 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty slot: a kind only writes its own name.
        bgm_.SetTrack(3, "none");
        EXPECT_EQ(bgm_.SetTrack(3, c.name), c.result);
        cBgmTrack t = bgm_.Track(3);
        EXPECT_EQ(t.nKind, c.kind);
        EXPECT_EQ(t.strOgg, c.ogg);
        EXPECT_EQ(t.strMidi, c.midi);
    }
    // Slot 0 starts with the title names, tried Ogg first.
    cBgmTrack title = bgm_.Track(0);
    EXPECT_EQ(title.strOgg, "bgm\\Title.ogg");
    EXPECT_EQ(title.strMidi, "bgm\\Title.mid");
    EXPECT_EQ(title.nKind, 0);
}

TEST_F(BgmPlayer, AutomaticKindTriesOggThenMidi) {
    bgm_.Init(1, 5);
    ASSERT_EQ(bgm_.Play(0, 0, 1, 1), 1);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_OGG);
    EXPECT_TRUE(log_.Has("ogg open bgm\\Title.ogg"));
    EXPECT_TRUE(log_.Has("ogg loop 2147483647"));
    EXPECT_FALSE(log_.Has("midi open bgm\\Title.mid"));

    // The title's Ogg file fails: its MIDI file plays, and the Ogg channel is stopped.
    log_.oggBroken = true;
    log_.calls.clear();
    ASSERT_EQ(bgm_.Play(0, 0, 0, 1), 1);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_MIDI);
    EXPECT_EQ(log_.Joined(), "ogg stop;ogg release;ogg open bgm\\Title.ogg;midi open bgm\\Title.mid;midi play once;");
    log_.oggBroken = false;

    // Neither way: a kind-0 name whose extension is no MIDI one.
    bgm_.SetTrack(2, "bgm\\bad.xyz");
    log_.calls.clear();
    EXPECT_EQ(bgm_.Play(0, 2, 0, 1), 0);
    // The MIDI player of the title went, as every MIDI play deletes the old players.
    EXPECT_EQ(log_.Joined(), "ogg release;ogg open bgm\\bad.xyz;midi pause;midi release;");
    EXPECT_EQ(bgm_.CurrentSlot(), -1);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_NONE);

    // MIDI only.
    bgm_.SetTrack(1, "bgm\\song.mid");
    log_.calls.clear();
    EXPECT_EQ(bgm_.Play(0, 1, 1, 1), 1);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_MIDI);
    EXPECT_EQ(log_.Joined(), "midi open bgm\\song.mid;midi play loop;");
}

TEST_F(BgmPlayer, WaveNamesFailBothWays) {
    bgm_.Init(1, 5);
    bgm_.SetTrack(4, "bgm\\song.wav");
    EXPECT_EQ(bgm_.Play(0, 4, 1, 1), 0);
    // Tried as Ogg under the same name, then refused as MIDI by its extension.
    EXPECT_TRUE(log_.Has("ogg open bgm\\song.wav"));
    EXPECT_FALSE(log_.Has("midi open bgm\\song.wav"));
    EXPECT_EQ(bgm_.CurrentSlot(), -1);
}

TEST_F(BgmPlayer, NoRestartWithoutForce) {
    bgm_.Init(1, 5);
    bgm_.Play(0, 0, 1, 1);
    log_.calls.clear();
    EXPECT_EQ(bgm_.Play(0, 0, 1, 0), 1);
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(bgm_.Play(0, 0, 1, 1), 1);
    EXPECT_TRUE(log_.Has("ogg open bgm\\Title.ogg"));
}

TEST_F(BgmPlayer, TheFiveMusicOperations) {
    bgm_.Init(1, 5);
    // 0: title, looping as the system data says.
    EXPECT_EQ(bgm_.MusicRequest(0, 0), 1);
    EXPECT_EQ(log_.Joined(), "ogg release;ogg open bgm\\title.ogg;ogg loop 2147483647;ogg play;");
    // 1: the world map (a MIDI file), with a restart.
    log_.calls.clear();
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 1);
    EXPECT_TRUE(log_.Has("midi play loop"));
    EXPECT_TRUE(log_.Has("ogg stop"));
    // Into the world-map menu and back: the music runs on untouched.
    mapMenuMove_ = true;
    log_.calls.clear();
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 1);
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 1);
    EXPECT_TRUE(log_.calls.empty()) << log_.Joined();
    // Coming back from a stage restarts it.
    mapMenuMove_ = false;
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 1);
    EXPECT_TRUE(log_.Has("midi open bgm\\map.mid"));
    // 2: the challenge music fails to open: silence, no slot playing.
    EXPECT_EQ(bgm_.MusicRequest(2, 0), 0);
    EXPECT_EQ(bgm_.CurrentSlot(), -1);
    // 3: options.
    log_.calls.clear();
    EXPECT_EQ(bgm_.MusicRequest(3, 0), 0);  // a ".wav" entry plays neither way
    // 4: stage music with the stage's loop flag, then 0 stops everything.
    bgm_.SetStageLoop(false);
    log_.calls.clear();
    EXPECT_EQ(bgm_.MusicRequest(4, 5), 1);
    EXPECT_TRUE(log_.Has("ogg loop 0"));
    EXPECT_EQ(bgm_.StageMusic(), 5);
    bgm_.SetStageLoop(true);
    EXPECT_EQ(bgm_.MusicRequest(4, 6), 1);
    EXPECT_TRUE(log_.Has("midi play loop"));
    log_.calls.clear();
    EXPECT_EQ(bgm_.MusicRequest(4, 0), 1);
    EXPECT_EQ(bgm_.StageMusic(), 0);
    EXPECT_TRUE(log_.Has("midi stop"));
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(BgmPlayer, WithoutASceneHintTwoMapRequestsInARowCountAsAMenuMove) {
    cMusicCatalog c;
    c.BgmFiles = {"", "bgm\\map.ogg"};
    c.MenuMusic = {1, 1, 1, 1};
    c.MenuLoop = {1, 1, 1, 1};
    bgm_.SetCatalog(c);
    bgm_.Init(1, 5);
    bgm_.MusicRequest(1, 0);
    log_.calls.clear();
    bgm_.MusicRequest(1, 0);
    EXPECT_TRUE(log_.calls.empty());
    bgm_.MusicRequest(0, 0);
    log_.calls.clear();
    bgm_.MusicRequest(1, 0);
    EXPECT_TRUE(log_.Has("ogg open bgm\\map.ogg"));
}

TEST_F(BgmPlayer, AMusicNumberOutsideTheDatabaseTakesTheIndexConvention) {
    bgm_.Init(1, 5);
    bgm_.MusicRequest(4, 42);
    EXPECT_EQ(CloseRequestCount(), 1);
    EXPECT_EQ(bgm_.StageMusic(), 42);
}

TEST_F(BgmPlayer, MusicOffRefusesQuietly) {
    // Never started (music switched off at start), and released later.
    EXPECT_EQ(bgm_.MusicRequest(0, 0), 0);
    EXPECT_EQ(bgm_.MusicRequest(4, 99), 0);  // not even a bad number is looked at
    EXPECT_EQ(bgm_.Play(0, 3, 1, 1), 1);     // uninitialised Play does nothing and succeeds
    EXPECT_EQ(bgm_.SetTrack(3, "bgm\\x.ogg"), 0);
    bgm_.Init(1, 5);
    bgm_.MusicRequest(0, 0);
    bgm_.Release();
    EXPECT_FALSE(bgm_.IsInitialised());
    log_.calls.clear();
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 0);
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(BgmPlayer, AFailedOggStartKeepsMidiPlaying) {
    std::vector<std::string> boxes;
    SetMessageBoxHandler([&](const std::string& text, const std::string&, eBoxKind) {
        boxes.push_back(text);
        return true;
    });
    bgm_.SetOggFactory([] { return nullptr; });
    EXPECT_EQ(bgm_.Init(1, 5), 0);
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "oggの初期化に失敗！");
    EXPECT_TRUE(bgm_.IsInitialised());
    // The world map's MIDI music still plays; an Ogg track just stays silent.
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 1);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_MIDI);
    EXPECT_EQ(bgm_.MusicRequest(0, 0), 0);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_NONE);
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(BgmPlayer, WithoutAMidiPlayerMidiRequestsFailQuietly) {
    bgm_.SetMidiFactory(nullptr);
    bgm_.Init(1, 5);
    EXPECT_EQ(bgm_.MusicRequest(1, 0), 0);
    EXPECT_EQ(bgm_.ChannelState(0), cBgmPlayer::CH_NONE);
    EXPECT_EQ(CloseRequestCount(), 0);
}

TEST_F(BgmPlayer, StopAndTheClosePathsOggStop) {
    bgm_.Init(1, 5);
    bgm_.MusicRequest(0, 0);
    log_.calls.clear();
    bgm_.StopOgg();
    EXPECT_EQ(log_.Joined(), "ogg stop;");
    bgm_.MusicRequest(1, 0);
    log_.calls.clear();
    bgm_.Stop();
    EXPECT_TRUE(log_.Has("midi stop"));
    // Deleting players on the next MIDI play pauses and releases the old one.
    bgm_.MusicRequest(4, 6);
    EXPECT_TRUE(log_.Has("midi pause"));
    EXPECT_TRUE(log_.Has("midi release"));
}

TEST_F(BgmPlayer, MusicRequestsDirectAndThroughTheMainThread) {
    cTestRuntime rt;
    auto bgm = std::make_shared<cBgmPlayer>(nullptr);
    bgm->SetOggFactory([this] { return std::make_unique<FakeOgg>(&log_); });
    cMusicCatalog c;
    c.BgmFiles = {"", "bgm\\title.ogg", "bgm\\map.ogg"};
    c.MenuMusic = {1, 2, 1, 1};
    c.MenuLoop = {1, 1, 1, 1};
    bgm->SetCatalog(c);
    bgm->Init(1, 5);
    rt->pBgm = bgm;
    SetRequestServerThread();
    InstallSoundRequestHandlers(*rt);
    EXPECT_EQ(RequestMusic(*rt, 0, 0), 1);
    EXPECT_TRUE(log_.Has("ogg open bgm\\title.ogg"));
    EXPECT_EQ(SendRequest(UM_MUSIC, 1, 0), 1);
    EXPECT_TRUE(log_.Has("ogg open bgm\\map.ogg"));
    SetRequestHandler(UM_SOUND, nullptr);
    SetRequestHandler(UM_MUSIC, nullptr);
}

}  // namespace
