// The graphics family: a character's graphic, its animations, the running
// effects of the stage and the character's effect.
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/log.h"
#include "data/database.h"
#include "stage/commands/command_families.h"
#include "stage/presentation/placement.h"
#include "stage/world/stage_world.h"

namespace {

// Keeps drawn sizes and waits in a sane range whatever the file says.
constexpr int32_t kMaxEffectSide = 1 << 14;
// Caps the frame count handed to RunWait, so that the narrowing to int stays in range however long
// the effect's frame times add up to.
constexpr long long kMaxWaitFrames = 1 << 24;
// Key for m_badInput.First. The log line is written only when First returns true for this key and
// the position value.
enum { BAD_EFFECT_POSITION = 1101 };

// Clamps instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
int16_t ToInt16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

}  // namespace

// The sheet is clamped to 0..255 and the number and column to the int16 range. The same three
// values go to the live graphic and to the record copy, which is the hero's m_record or a stage
// character's m_data, chosen by IsHero.
void ChangeGraphic(cScriptContext& ctx, const cGraphicArgs& a) {
    cChara& c = ctx.chara;
    cGraphicRef& g = c.m_status.graphic;
    g.nSheet = static_cast<uint8_t>(std::clamp(a.nSheet, 0, 255));
    g.nNumber = ToInt16(a.nNumber);
    g.nColumn = ToInt16(a.nColumn);
    // The record copy the character keeps (carried values read it) follows.
    cCharaData& record = c.IsHero() ? static_cast<cHero&>(c).m_record : static_cast<cStageChara&>(c).m_data;
    record.m_nGraphicSheet = g.nSheet;
    record.m_nGraphic = g.nNumber;
    record.m_nGraphicColumn = g.nColumn;
}

void ChangeAnimeSet(cScriptContext& ctx, const cAnimeSetArgs& a) { ctx.world.SetAnimeSet(ctx.chara, a.nSet, false); }

void PlayAnime(cScriptContext& ctx, const cAnimeArgs& a) {
    cStageWorld& w = ctx.world;
    // Negative numbers and numbers past the schedule table are logged and skipped, so PlayPlain
    // only ever gets a valid index.
    if (a.nAnime < 0 || a.nAnime >= static_cast<int>(w.m_animeTable.vSchedules.size())) {
        if (w.m_badInput.First(BAD_ANIME, a.nAnime))
            ReportLog("animation %d is past the %zu animations of the database; it is not played", a.nAnime,
                      w.m_animeTable.vSchedules.size());
        return;
    }
    // The running flow's serial goes with the animation; it is the same serial the flow operations
    // pass to RemoveFlow and PauseFlow. Without a flow it is 0.
    ctx.chara.m_anime.PlayPlain(&w.m_animeTable, a.nAnime, ctx.flow ? ctx.flow->m_nSerial : 0);
}

void RunEffect(cScriptContext& ctx, const cEffectArgs& a) {
    cStageWorld& w = ctx.world;
    if (w.Services().Closing()) return;
    // Effect 0 is not an effect number: it clears every running effect.
    if (a.nEffect == 0) {
        w.m_vEffects.clear();
        return;
    }
    const cDatabase* db = w.m_ctx.pDatabase;
    // The accepted numbers are 1 .. EffectCount() - 1, so record 0 is never read. A missing
    // database rejects every number.
    if (!db || a.nEffect < 1 || a.nEffect >= db->EffectCount()) {
        if (w.m_badInput.First(BAD_EFFECT, a.nEffect))
            ReportLog("effect %d is past the %d effects of the database; it is not shown", a.nEffect,
                      db ? db->EffectCount() : 0);
        return;
    }
    const cEffectData& record = db->m_Effect[static_cast<size_t>(a.nEffect)];
    auto side = [&](int cell) {
        // nSize is a percentage of the record's cell: nSize 150 with a cell of 40 gives 60.
        // Negative results clamp to 0, and very large ones to kMaxEffectSide.
        const double v = std::round(static_cast<double>(a.nSize) * cell / 100.0);
        return static_cast<int32_t>(std::clamp(v, 0.0, static_cast<double>(kMaxEffectSide)));
    };
    cRunningEffect e;
    e.nEffect = a.nEffect;
    e.nWidth = side(record.m_nWidth);
    e.nHeight = side(record.m_nHeight);
    // Only sides that actually changed count as scaled, so nSize 100 never sets bScaled.
    e.bScaled = e.nWidth != record.m_nWidth || e.nHeight != record.m_nHeight;
    cWorldPoint at;
    // The placement uses the scaled size, so a larger effect is positioned by its drawn size.
    if (!PlaceInStage(w, &ctx.chara, a.nPosition, a.nBlockX, a.nBlockY, a.nDotX, a.nDotY, e.nWidth, e.nHeight, at)) {
        if (w.m_badInput.First(BAD_EFFECT_POSITION, a.nPosition))
            ReportLog("effect position %d has no meaning; the effect is not shown", a.nPosition);
        return;
    }
    e.dX = at.dX;
    e.dY = at.dY;
    e.bWait = a.bWait != 0;
    e.player.SetTable(&w.m_effectTable, TABLE_EFFECT);
    e.player.Start(a.nEffect, true);
    w.m_vEffects.push_back(e);
    if (!e.bWait) return;
    // The game waits for the whole effect.
    long long frames = 0;
    // Frame times are in tenths of a second, at 6 frames per tenth: times 3 and 5 give 48 frames.
    // Negative times count as 0.
    for (const cEffectFrameData& f : record.m_Frames) frames += std::max(0, f.m_nTime) * 6LL;
    w.Services().RunWait(WAIT_EFFECT, false, static_cast<int>(std::min(frames, kMaxWaitFrames)), false);
}

void RunCharaEffect(cScriptContext& ctx, const cCharaEffectArgs& a) {
    ctx.world.StartCharaEffect(ctx.chara, a.nEffect, a.nRunMode, a.bRepeat != 0);
}
