// The shot family: "ショット" fires its series of formations, "ソード" makes
// a sword stroke, and the three summons put blocks, characters or items at
// the places a formation gives. A shot or summon command fires at its first
// execution and then once every tenth of a second while it runs.
#include <algorithm>
#include <cstdlib>

#include "core/log.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/ed_shot.h"
#include "data/stage/stage_data.h"
#include "data/system_data.h"
#include "stage/commands/command_families.h"
#include "stage/commands/movement_common.h"
#include "stage/items/stage_item.h"
#include "stage/shots/formations.h"
#include "stage/shots/shot_create.h"
#include "stage/world/stage_world.h"

namespace {

// These are the values of the record's group mode for a summoned character. Own keeps the palette
// record's group. User copies the firer's group. Given uses the record's group number, capped at
// CHARA_GROUPS − 1.
enum eSummonGroup { SUMMON_OWN_GROUP = 0, SUMMON_USER_GROUP = 1, SUMMON_GIVEN_GROUP = 2 };

const cEdShot* ShotRecord(cScriptContext& ctx) {
    // The result is null when there is no command or when its data has no shot record. The missing
    // record is logged once per command kind, keyed as 1000 + kind.
    const cCommandData* data = ctx.command ? ctx.command->m_pData : nullptr;
    if (data && data->m_oShot) return &*data->m_oShot;
    if (ctx.world.m_badInput.First(BAD_MOVE_RECORD, 1000 + (data ? data->m_nKind : 0)))
        ReportLog("a shot or summon command has no shot record; it does nothing");
    return nullptr;
}

// The fire rhythm: the first execution, then every tenth of a second.
bool FiresNow(cScriptContext& ctx) {
    cCommandWork& work = ctx.command->m_work;
    const bool fire = work.nCounter == 0;
    // The counter runs from 0 to 6n − 1 and wraps, and only 0 fires. With n=2, firing happens at
    // executions 1, 13, 25 and so on.
    if (++work.nCounter >= 6 * ctx.world.m_physics.nSubsteps) work.nCounter = 0;
    return fire;
}

// The direction code resolved against the user's facing; MOVE_NONE (logged
// once) for a code with no meaning.
int Direction(cScriptContext& ctx, const cEdShot& e) {
    const int inputDir = ctx.flow ? ctx.flow->m_nInputDir : 0;
    // The facing is reduced to 0 or 1, and the last argument is always false here, unlike the
    // movement commands, which pass whether the character walks.
    const int d = ResolveDirection(e.m_nDirection, ctx.chara.m_status.nFacing ? 1 : 0, inputDir, false);
    if (d == MOVE_NONE && ctx.world.m_badInput.First(BAD_SHOT_DIRECTION, e.m_nDirection))
        ReportLog("shot direction %d has no meaning; the command fires nothing", e.m_nDirection);
    return d;
}

const cChara* LiveTarget(cStageWorld& w, const cChara& user) {
    const cChara* t = w.FindSerial(user.m_nTargetSerial);
    return (t && t->Alive()) ? t : nullptr;
}

// The formation of one series, before its size and offset.
cFormation BaseFormation(cScriptContext& ctx, const cEdShot& e, int direction) {
    cFormation f;
    f.pUser = &ctx.chara;
    f.pTarget = LiveTarget(ctx.world, ctx.chara);
    f.nKind = e.m_nFormation;
    f.nCount = e.m_nCount;
    // The three formation parameters are copied as they are, and the target is null when the user
    // has no live target.
    for (int i = 0; i < 3; ++i) f.anParam[i] = e.m_nFormParam[i];
    f.nDirection = direction;
    f.bTurnWithAngle = e.m_bTurnWithAngle != 0;
    f.bSync = e.m_bSync != 0;
    f.bThunderNoGap = ctx.world.m_ctx.pSystemData && ctx.world.m_ctx.pSystemData->m_bThunderNoGap;
    return f;
}

// Offsets of series i, negated on a mirrored axis when the user faces right.
void SeriesOffset(const cEdShot& e, int i, bool facesRight, double& x, double& y) {
    // Each step is multiplied by the series index in 64 bits. An offset of 10 with step −4 gives 2
    // for series 2.
    x = static_cast<double>(e.m_nOffsetX + static_cast<long long>(e.m_nOffsetXStep) * i);
    y = static_cast<double>(e.m_nOffsetY + static_cast<long long>(e.m_nOffsetYStep) * i);
    if (facesRight && e.m_bMirrorOffsetX) x = -x;
    if (facesRight && e.m_bMirrorOffsetY) y = -y;
}

// The sink keeps references only, so it must not outlive the series it is given. FireShots builds
// a new sink for each series inside the loop.
class cShotSink : public cFormationSink {
public:
    cShotSink(cStageWorld& w, const cChara& user, const cEdShot& e, const cShotSeries& s)
        : m_w(w), m_user(user), m_e(e), m_s(s) {}
    bool Emit(double x, double y, double vx, double vy) override {
        return CreateShot(m_w, m_user, m_e, m_s, x, y, vx, vy) != nullptr;
    }

private:
    cStageWorld& m_w;
    const cChara& m_user;
    const cEdShot& m_e;
    const cShotSeries& m_s;
};

void FireShots(cScriptContext& ctx, const cEdShot& e) {
    const int d = Direction(ctx, e);
    if (d == MOVE_NONE) return;
    const bool facesRight = ctx.chara.m_status.nFacing == 1;
    // The size is clamped to 1..16, so shots are 16 to 256 dots square.
    const int size = std::clamp<int>(e.m_nSize, 1, 16);
    const long long spread = std::llabs(static_cast<long long>(e.m_nSpread));
    // The loop runs m_nSeries + 1 times. A negative count fires no series.
    for (int i = 0; i <= e.m_nSeries; ++i) {
        double angle = static_cast<double>(e.m_nAngle + static_cast<long long>(e.m_nAngleStep) * i);
        if (e.m_bMirrorAngle && facesRight) angle = 360.0 - angle;
        // One of 2 × spread + 1 offsets is drawn for each series. For example, spread 5 gives a
        // shift of −5..5 degrees, and a new draw is taken for every series.
        if (spread != 0) angle += static_cast<double>(ctx.random.Next() % (2 * spread + 1) - spread);
        cShotSeries series;
        series.nIndex = i;
        series.nRange = e.m_nRange + static_cast<long long>(e.m_nRangeStep) * i;
        series.nLifetime = e.m_nLifetime + static_cast<long long>(e.m_nLifetimeStep) * i;
        cFormation f = BaseFormation(ctx, e, d);
        f.bAim = e.m_bAim != 0;
        f.dAngle = angle;
        // The speed is counted in tenths: 25 plus a step of 5 for series 1 gives 3.0.
        f.dSpeed = static_cast<double>(e.m_nSpeed + static_cast<long long>(e.m_nSpeedStep) * i) * 0.1;
        f.nWidth = f.nHeight = 16 * size;
        SeriesOffset(e, i, facesRight, f.dOffsetX, f.dOffsetY);
        cShotSink sink(ctx.world, ctx.chara, e, series);
        RunFormation(ctx.world, f, sink);
    }
}

// ---- summons ----

const cPalette* SummonPalette(const cStageWorld& w, int palette) {
    // Palette 0 is the common palette and 1 is the working stage's. Any other number yields null,
    // and the entry is then reported as missing.
    if (palette == 0) return w.m_ctx.pCommonPalette ? &w.m_ctx.pCommonPalette->m_palette : nullptr;
    if (palette == 1) return w.m_ctx.pWorking ? &w.m_ctx.pWorking->m_palette : nullptr;
    return nullptr;
}

void NoEntry(cStageWorld& w, const cEdShot& e, const char* what) {
    // The key packs the palette and the index together, so each pair is logged once.
    if (w.m_badInput.First(BAD_SUMMON_INDEX, e.m_nPalette * 65536LL + e.m_nPaletteIndex))
        ReportLog("a %s summon names entry %d of palette %d, which it does not have; nothing is summoned", what,
                  e.m_nPaletteIndex, e.m_nPalette);
}

class cSummonSink : public cFormationSink {
public:
    cSummonSink(cScriptContext& ctx, const cEdShot& e, int kind) : m_ctx(ctx), m_e(e), m_nKind(kind) {}
    // FireSummon fills in the one member that matches the kind before RunFormation calls Emit.
    const cBlockData* pBlock = nullptr;
    cCharaData chara;
    const cItemData* pItem = nullptr;

    bool Emit(double x, double y, double, double) override {
        cStageWorld& w = m_ctx.world;
        const int n = w.m_physics.nSubsteps;
        // A lifetime applies only when the range flag is set, and negative values become 0. A
        // character receives it as it stands; an item multiplies it by 6n.
        const int lifetime = m_e.m_bRange ? std::max(0, static_cast<int>(m_e.m_nRange)) : 0;
        switch (m_nKind) {
            case CMD_SUMMON_BLOCK:
                w.SummonBlock(x, y, m_e.m_nBlockSummonMode, m_e.m_bKeepClearOfHero != 0, m_e.m_bKeepClearOfCharas != 0,
                              *pBlock);
                break;
            case CMD_SUMMON_CHARA: w.SummonChara(chara, x, y, lifetime); break;
            case CMD_SUMMON_ITEM: {
                const int source = m_e.m_nPalette == 0 ? ITEM_COMMON : ITEM_STAGE;
                // The next serial is only reserved here. It is consumed, and the item kept, only
                // when the item's whole box lies inside both outer limits.
                cStageItem it = MakeItem(w, w.m_nItemSerial + 1, source, m_e.m_nPaletteIndex, *pItem, false);
                it.m_dX = x + it.m_body.nOffX + pItem->m_nOffsetX;
                it.m_dY = y + it.m_body.nOffY + pItem->m_nOffsetY;
                const bool inside = it.m_dX >= 0 && it.m_dY >= 0 &&
                                    it.m_dX + it.m_body.nWidth - 1 < w.m_axis[AXIS_X].m_nOuterLimit &&
                                    it.m_dY + it.m_body.nHeight - 1 < w.m_axis[AXIS_Y].m_nOuterLimit;
                if (!inside) break;
                if (lifetime > 0) it.m_nLifetime = lifetime * 6 * n;
                ++w.m_nItemSerial;
                w.m_vItems.push_back(it);
                break;
            }
            default: break;
        }
        // Emit reports success even when an item falls outside and is dropped.
        return true;
    }

private:
    cScriptContext& m_ctx;
    const cEdShot& m_e;
    int m_nKind;
};

void FireSummon(cScriptContext& ctx, const cEdShot& e, int kind) {
    cStageWorld& w = ctx.world;
    const cPalette* palette = SummonPalette(w, e.m_nPalette);
    cSummonSink sink(ctx, e, kind);
    // A block uses 32 dots. A character scales 32 by its giant value (1..10), and an item scales
    // it by its size (1..16).
    int size = 32;
    switch (kind) {
        case CMD_SUMMON_BLOCK:
            sink.pBlock = palette ? palette->Block(e.m_nPaletteIndex) : nullptr;
            if (!sink.pBlock) return NoEntry(w, e, "block");
            break;
        case CMD_SUMMON_CHARA: {
            const cCharaData* r = palette ? palette->Chara(e.m_nPaletteIndex) : nullptr;
            if (!r) return NoEntry(w, e, "character");
            if (r->m_bComputer != 1) return;  // a player character is not summoned
            // The record is copied, so the facing and group edits below never touch the palette's
            // entry.
            sink.chara = *r;
            int facing = ctx.chara.m_status.nFacing ? 1 : 0;
            if (e.m_bReverseFacing) facing = 1 - facing;
            sink.chara.m_nFacing = static_cast<uint8_t>(facing);
            if (e.m_nGroupMode == SUMMON_USER_GROUP)
                sink.chara.m_nGroup = static_cast<uint8_t>(ctx.chara.m_nGroup);
            else if (e.m_nGroupMode == SUMMON_GIVEN_GROUP)
                sink.chara.m_nGroup = static_cast<uint8_t>(std::min<int>(e.m_nGroup, CHARA_GROUPS - 1));
            size = 32 * std::clamp<int>(r->m_nGiant, 1, 10);
            break;
        }
        case CMD_SUMMON_ITEM:
            sink.pItem = palette ? palette->Item(e.m_nPaletteIndex) : nullptr;
            if (!sink.pItem) return NoEntry(w, e, "item");
            size = 32 * std::clamp<int>(sink.pItem->m_nSize, 1, 16);
            break;
        default: return;
    }
    // The direction is checked only after the entry is found, so a missing entry is logged even
    // when the direction has no meaning.
    const int d = Direction(ctx, e);
    if (d == MOVE_NONE) return;
    cFormation f = BaseFormation(ctx, e, d);
    f.nWidth = f.nHeight = size;
    // A summon uses only the series 0 offsets and fires a single formation.
    SeriesOffset(e, 0, ctx.chara.m_status.nFacing == 1, f.dOffsetX, f.dOffsetY);
    RunFormation(w, f, sink);
}

}  // namespace

void FireShotCommand(cScriptContext& ctx) {
    // FiresNow runs first, so the fire rhythm advances even when the record is missing. Acted is
    // called only when a record is there to fire.
    if (!FiresNow(ctx)) return;
    const cEdShot* e = ShotRecord(ctx);
    if (!e) return;
    ctx.Acted();
    FireShots(ctx, *e);
}

void SwordCommand(cScriptContext& ctx) {
    // A sword stroke is made only on the command's first execution, and it calls no Acted.
    if (!ctx.command->m_bFirst) return;
    if (const cEdShot* e = ShotRecord(ctx)) CreateSwordStroke(ctx.world, ctx.chara, *e);
}

void SummonCommand(cScriptContext& ctx) {
    if (!FiresNow(ctx)) return;
    const cEdShot* e = ShotRecord(ctx);
    if (!e) return;
    ctx.Acted();
    FireSummon(ctx, *e, ctx.command->m_nKind);
}
