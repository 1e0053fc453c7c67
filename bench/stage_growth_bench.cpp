// How the cost of a play frame grows with the stage: generated stages with
// 100, 1 000 and 10 000 characters at hit-judgement levels 10 (ten
// sub-steps) and 19 (nine sub-steps), simulation only (StageFrame, nothing
// drawn). The map grows with the characters so that the crowd keeps its
// density: rooms 40 blocks wide, walled off from each other, one room for
// every 320 characters.
//
// Groups: in even rooms groups 1 and 2 walk among each other (they meet),
// in odd rooms groups 3 and 4 do; the walls keep the two pairs apart, so
// groups 1 and 3, 1 and 4, 2 and 3, 2 and 4 never meet. Group 5 flies in a
// band above the rooms and meets nobody. One walker in ten fires a pair of
// shots every two seconds that hurt the other group of its room; every
// room has a moving platform (a block character). Hits are judged
// everywhere, not only on the screen. HP is high enough that nobody dies,
// so the crowd stays the same size while it is measured.
//
// Counters: charas (live characters), shots (in the air, per frame),
// per_chara (the frame's time divided by the live characters). The time per
// character should stay flat from 100 to 10 000 characters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "data/database.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/ed_shot.h"
#include "data/stage/kind_names.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "data/user/play_data.h"
#include "stage/world/stage_world.h"
#include "bench_stage_world.h"

namespace {

constexpr int kRoomBlocks = 40;
constexpr int kCharasPerRoom = 320;
constexpr int kHeight = 40;
constexpr int kFloorRow = kHeight - 1;

enum ePaletteEntry { HERO = 1, WALKER, SHOOTER, FLYER, PLATFORM, PALETTE_ENTRIES };

// Two shots that fly for a second and a half, stop at blocks and hurt.
cCommandData Pair() {
    cCommandData c = TimedCommand(CMD_SHOT, 0);
    cEdShot e;
    e.m_nCount = 2;
    e.m_nFormation = 4;
    e.m_nAngleStep = 90;
    e.m_nSpeed = 30;
    e.m_nDamage = 1;
    e.m_bLifetime = 1;
    e.m_nLifetime = 15;
    c.m_oShot = e;
    return c;
}

cCharaData Palette(int graphic) {
    cCharaData c;
    c.m_nGraphic = static_cast<int16_t>(graphic);
    c.m_nActivityRange = 3;  // active wherever it is
    c.m_nStop = 0;
    c.m_nMaxHP = 999999;
    return c;
}

cStageData GrowthStage(int charas, int hitLevel) {
    const int rooms = std::max(1, (charas + kCharasPerRoom - 1) / kCharasPerRoom);
    const int width = rooms * kRoomBlocks;
    cStageData s = BenchStage(width, kHeight, hitLevel, PALETTE_ENTRIES);
    s.m_bHitOnScreenOnly = 0;
    s.m_nCharaInvincible = 0;
    for (cStageSubData& rule : s.m_sub)
        for (int32_t& side : rule.m_bSide) side = 0;
    const cCharaData& hero = s.m_palette.vCharas[HERO];
    cCharaData& walker = s.m_palette.vCharas[WALKER] = Palette(16);
    walker.m_nPower = 1;
    cCharaData& shooter = s.m_palette.vCharas[SHOOTER] = walker;
    cFlowData fire;
    fire.m_vCommands = {Pair(), TimedCommand(CMD_WAIT, 20)};
    shooter.m_vFlows = {fire};
    cCharaData& flyer = s.m_palette.vCharas[FLYER] = Palette(17);
    flyer.m_nFlying = 2;
    flyer.m_nGroup = 5;
    cCharaData& platform = s.m_palette.vCharas[PLATFORM] = Palette(18);
    platform.m_bBlockChara = 1;
    platform.m_nFlying = 2;

    for (int x = 0; x < width; ++x) {
        const int inRoom = x % kRoomBlocks;
        PlaceBlock(s, x, kFloorRow);
        if (inRoom == 0)
            for (int y = 14; y < kFloorRow; ++y) PlaceBlock(s, x, y);  // the wall between two rooms
        if (inRoom >= 5 && inRoom < 12) PlaceBlock(s, x, 30);   // a ledge
        if (inRoom >= 22 && inRoom < 34) PlaceBlock(s, x, 24);  // a higher ledge
    }
    cCharaData h = hero;
    h.m_nX = 2;
    h.m_nY = kFloorRow - 1;
    s.m_vCharas.push_back(h);

    // Per room: one platform, flyers (a fifth), shooters (a tenth of the
    // walkers) and walkers of the room's two groups, alternating.
    int placed = 0;
    for (int room = 0; room < rooms && placed < charas; ++room) {
        const int x0 = room * kRoomBlocks;
        const uint8_t groupA = room % 2 == 0 ? 1 : 3;
        cCharaData p = platform;
        p.m_nX = static_cast<uint16_t>(x0 + 14);
        p.m_nY = 33;
        s.m_vCharas.push_back(p);
        ++placed;
        for (int k = 0; k + 1 < kCharasPerRoom && placed < charas; ++k, ++placed) {
            cCharaData c;
            if (k % 5 == 4) {
                c = flyer;
                c.m_nY = static_cast<uint16_t>(2 + k % 9);
            } else {
                c = k % 10 == 3 ? shooter : walker;
                c.m_nGroup = static_cast<uint8_t>(groupA + k % 2);
                c.m_nY = static_cast<uint16_t>(16 + (k * 7) % 22);
            }
            c.m_nX = static_cast<uint16_t>(x0 + 1 + (k * 13) % (kRoomBlocks - 2));
            c.m_nFacing = static_cast<uint8_t>(k % 2);
            s.m_vCharas.push_back(c);
        }
    }
    s.RecomputeDerived();
    return s;
}

struct cGrowthWorld : cBenchStageWorld {
    long frame = 0;

    cGrowthWorld(int charas, int hitLevel) : cBenchStageWorld(GrowthStage(charas, hitLevel)) {}
    void Frame() {
        // What the flows would do: walkers walk and turn every second at
        // three speeds, flyers drift, platforms go the other way.
        if (frame % 60 == 0) {
            const double dir = (frame / 60) % 2 == 0 ? 1.0 : -1.0;
            world->m_charas.ForEachLive([&](cStageChara& c) {
                const double speed = c.m_bBlockChara ? -0.05 : (c.m_bFlying ? 0.2 : 0.1);
                c.m_dAX = speed * dir * ((c.m_nSerial % 3) + 1) / 3.0;
            });
        }
        world->StageFrame(cStageInput{});
        world->Requests().Clear();
        ++frame;
    }
};

void BM_StageGrowth(benchmark::State& state) {
    const int charas = static_cast<int>(state.range(0));
    cGrowthWorld s(charas, static_cast<int>(state.range(1)));
    for (int i = 0; i < 120; ++i) s.Frame();  // the crowd settles, the shots reach their steady number
    double live = 0.0, shots = 0.0;
    for (auto _ : state) {
        s.Frame();
        live += static_cast<double>(s.world->m_charas.Size());
        shots += static_cast<double>(s.world->m_shots.Size());
    }
    const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["charas"] = live / frames;
    state.counters["shots"] = shots / frames;
    state.counters["substeps"] = s.world->Physics().nSubsteps;
    // Seconds of frame time per live character (shown as us).
    state.counters["per_chara"] = benchmark::Counter(live, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageGrowth)
    ->ArgNames({"charas", "level"})
    ->ArgsProduct({{100, 1000, 10000}, {10, 19}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
