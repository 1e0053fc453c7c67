// Creating characters: the hero from the hero start, the placed computer
// characters with their chains and carried items, and the summon path. A
// character whose body would start outside the world is not made and uses
// no serial.
#include <algorithm>

#include "core/checked_index.h"
#include "core/log.h"
#include "data/database.h"
#include "data/stage/stage_data.h"
#include "stage/flow/flow_runner.h"
#include "stage/world/stage_world.h"

// Order matters: ApplyBody reads the flying flag set by SetFlyingSetting, and the body-box choice
// and giant scale that FromRecord fills in. So status, then flying, then body, and flows last. The
// lifetime is reset to unlimited here; CreateFromRecord may shorten it afterwards.
void cStageWorld::InitFromRecord(cChara& c, const cCharaData& r) {
    c.m_status.FromRecord(r);
    c.m_bComputer = r.m_bComputer ? 1 : 0;
    if (c.IsHero()) c.m_bComputer = 0;
    c.m_nGroup = std::clamp<int>(r.m_nGroup, 0, CHARA_GROUPS - 1);
    c.m_nKeyPlayer = r.m_nKeyPlayer;
    c.m_bBlockChara = (!c.IsHero() && r.m_bBlockChara) ? 1 : 0;
    if (c.m_bBlockChara) c.m_nKind = CHARA_BLOCK;
    c.m_nLifetime = LIFETIME_UNLIMITED;
    c.m_nWakeRule = r.m_nWakeRule;
    c.m_bGroupActivation = r.m_bGroupActivation;
    c.m_nActivationMark = std::clamp<int>(r.m_nActivationMark, 0, ACTIVATION_MARKS - 1);
    // Activity range 3 frees both axes, 2 only x, 1 only y, and 0 neither.
    c.m_bRangeFreeX = (r.m_nActivityRange == 2 || r.m_nActivityRange == 3) ? 1 : 0;
    c.m_bRangeFreeY = (r.m_nActivityRange == 1 || r.m_nActivityRange == 3) ? 1 : 0;
    c.m_bActive = c.m_bOnScreen = 0;
    c.m_dVX = c.m_dVY = c.m_dAX = c.m_dAY = c.m_dKX = c.m_dKY = c.m_dLastKY = 0.0;
    // The stop status is a percentage spread over dSubsteps2. For example, a stop of 10 gives 0.1
    // / dSubsteps2.
    c.m_dDecel = c.m_status.nStop * 0.01 / m_physics.dSubsteps2;
    c.SetFlyingSetting(r.m_nFlying);
    SetAnimeSet(c, r.m_nAnimeSet, true);
    if (r.m_nCharaEffect != 0) StartCharaEffect(c, r.m_nCharaEffect, r.m_nCharaEffectMode, r.m_bCharaEffectRepeat != 0);
    ApplyBody(c);
    BuildFlows(*this, c);
}

namespace {

// Chain offset of copy k along one axis.
double ChainOffset(int k, int step, int offset, bool mirrored) {
    // Copy k sits k steps plus a fixed offset from the record's cell. With k 2, step 16 and offset
    // 4 that is 36 dots, or -36 when mirrored.
    const double d = static_cast<double>(k) * step + offset;
    return mirrored ? -d : d;
}

// Uses the edges MoveTo has just computed. The right and bottom edges must stay strictly below the
// outer limit.
bool InsideWorld(const cChara& c, const cScrollAxis& ax, const cScrollAxis& ay) {
    return c.m_dX >= 0 && c.m_dRight < ax.m_nOuterLimit && c.m_dY >= 0 && c.m_dBottom < ay.m_nOuterLimit;
}

}  // namespace

// Makes the record's copy plus its chain copies and returns how many were kept. A lifetime of 0 or
// less leaves the character unlimited. Each candidate takes the next serial, but the counter only
// advances for a kept copy, so a discarded copy's serial is reused by the next one.
int cStageWorld::CreateFromRecord(const cCharaData& r, double cellX, double cellY, bool placed, int lifetime) {
    const int count = r.m_nChainCount + 1;
    const bool facesRight = r.m_nFacing == 1;
    int made = 0;
    for (int k = 0; k < count; ++k) {
        cStageChara& c = m_charas.NewSlot();
        c.m_data = r;
        c.m_nSerial = m_nCharaSerial + 1;
        InitFromRecord(c, r);
        // Grown characters keep their feet where the unscaled body had them.
        const double x = cellX + c.m_nBaseBodyOffX + (placed ? 0.5 : 0.0);
        // Raising y by (giant - 1) times the unscaled height keeps the bottom in place. With giant
        // 2 and height 24, y moves up 24, so the 48-dot body ends where the 24-dot body would.
        const double y = cellY + c.m_nBaseBodyOffY - (c.Giant() - 1) * c.m_nBaseHeight;
        // Mirroring applies only when the record faces right and that axis's mirror flag is set.
        c.MoveTo(x + ChainOffset(k, r.m_nChainStepX, r.m_nChainOffsetX, facesRight && r.m_bChainMirrorX),
                 y + ChainOffset(k, r.m_nChainStepY, r.m_nChainOffsetY, facesRight && r.m_bChainMirrorY));
        // The test runs before any clamp, so a start outside the world is dropped rather than
        // pulled in.
        if (!InsideWorld(c, m_axis[AXIS_X], m_axis[AXIS_Y])) {
            m_charas.DiscardSlot(c);
            continue;
        }
        c.ClampX(*this);
        c.ClampY(*this);
        // The home point is the centre after the clamps have moved the body.
        c.m_dHomeX = c.m_dX + c.m_nWidth / 2.0;
        c.m_dHomeY = c.m_dY + c.m_nHeight / 2.0;
        if (lifetime > 0) c.m_nLifetime = lifetime;
        m_charas.Append(c);
        // This comes after Append, so the group and platform lists point at the appended
        // character.
        EnterGroup(c);
        c.m_anime.SetBaseState(c.m_bFlying ? BASE_FLY : BASE_STAND);
        ++m_nCharaSerial;
        ++made;
    }
    return made;
}

// Returns false and leaves no hero when its start is outside the world. In that case the serial
// counter is unchanged.
bool cStageWorld::CreateHero(int heroStart, const cCarriedIntoStage& carried) {
    const cStageData& st = *m_ctx.pWorking;
    const cCharaData& r = At(st.m_vCharas, heroStart);
    m_vHero.emplace_back();
    cHero& h = m_vHero.back();
    h.m_record = r;
    h.m_nSerial = m_nCharaSerial + 1;
    InitFromRecord(h, r);
    // Carried values replace the record's full HP and SP. Set clamps them to the new maximums.
    if (carried.bHp) h.m_status.Set(STATUS_HP, carried.nHp);
    if (carried.bSp) h.m_status.Set(STATUS_SP, carried.nSp);
    const double cellX = (r.m_nX + WORLD_MARGIN_BLOCKS) * 32.0;
    const double cellY = (r.m_nY + WORLD_MARGIN_BLOCKS) * 32.0;
    h.MoveTo(cellX + h.m_nBaseBodyOffX + 0.5, cellY + h.m_nBaseBodyOffY - (h.Giant() - 1) * h.m_nBaseHeight);
    if (!InsideWorld(h, m_axis[AXIS_X], m_axis[AXIS_Y])) {
        ReportLog("the hero start at (%d, %d) lies outside the world", r.m_nX, r.m_nY);
        m_vHero.clear();
        return false;
    }
    h.ClampX(*this);
    h.ClampY(*this);
    h.m_dHomeX = h.m_dX + h.m_nWidth / 2.0;
    h.m_dHomeY = h.m_dY + h.m_nHeight / 2.0;
    h.m_bActive = h.m_bOnScreen = 1;
    m_avGroups[h.m_nGroup].push_back(&h);
    h.m_anime.SetBaseState(h.m_bFlying ? BASE_FLY : BASE_STAND);
    ++m_nCharaSerial;
    return true;
}

// Placed items carried by a character are made once per carrier and bound to its first chain copy.
// Every other item is placed at its own cell.
void cStageWorld::CreatePlacedCharacters() {
    const cStageData& st = *m_ctx.pWorking;
    std::vector<uint8_t> itemUsed(st.m_vItems.size(), 0);
    for (const cCharaData& r : st.m_vCharas) {
        // Records whose computer flag is not exactly 1 make no character here.
        if (r.m_bComputer != 1) continue;
        const size_t before = m_charas.Size();
        CreateFromRecord(r, (r.m_nX + WORLD_MARGIN_BLOCKS) * 32.0, (r.m_nY + WORLD_MARGIN_BLOCKS) * 32.0, true, 0);
        if (r.m_nCarriedItem < 0) continue;
        if (!InRange(st.m_vItems, r.m_nCarriedItem)) {
            if (m_badInput.First(BAD_CARRIED_ITEM, r.m_nCarriedItem))
                ReportLog("a placed character carries item %d, past the %zu placed items; it carries nothing",
                          r.m_nCarriedItem, st.m_vItems.size());
            continue;
        }
        // If every copy was discarded, the item stays unmarked and the second loop places it at
        // its own cell.
        if (m_charas.Size() == before) continue;  // nothing was made to carry it
        cStageChara& carrier = m_charas[before];
        const cItemData& record = st.m_vItems[static_cast<size_t>(r.m_nCarriedItem)];
        cStageItem item = MakeItem(*this, ++m_nItemSerial, ITEM_PLACED, r.m_nCarriedItem, record, true);
        item.m_nCarrierSerial = carrier.m_nSerial;
        m_vItems.push_back(item);
        carrier.m_nCarriedItem = item.m_nSerial;
        itemUsed[static_cast<size_t>(r.m_nCarriedItem)] = 1;
    }
    TraceLog("11");
    for (size_t i = 0; i < st.m_vItems.size(); ++i) {
        if (itemUsed[i]) continue;
        const cItemData& r = st.m_vItems[i];
        cStageItem item = MakeItem(*this, ++m_nItemSerial, ITEM_PLACED, static_cast<int>(i), r, false);
        PlaceItemAtCell(item, r.m_nX, r.m_nY);
        m_vItems.push_back(item);
    }
    TraceLog("12");
}

void cStageWorld::EnterGroup(cStageChara& c) {
    m_avGroups[c.m_nGroup].push_back(&c);
    if (c.m_bBlockChara) m_vPlatforms.push_back(&c);
}

// A lifetime in tenths becomes sub-steps as tenths times 6 times nSubsteps; for example, 5 tenths
// with 4 sub-steps gives 120. Returns the copies kept.
int cStageWorld::SummonChara(const cCharaData& record, double x, double y, int lifetimeTenths) {
    // The spawn point is the top-left of the drawing cell in world dots; the
    // margin is already part of it.
    const size_t before = m_charas.Size();
    const int lifetime = lifetimeTenths > 0 ? lifetimeTenths * 6 * m_physics.nSubsteps : 0;
    CreateFromRecord(record, x, y, false, lifetime);
    int kept = 0;
    for (size_t i = before; i < m_charas.Size(); ++i) {
        cStageChara& c = m_charas[i];
        if (c.m_bGone) continue;
        // A flying character that passes through blocks skips both spawn tests.
        const bool passes = c.m_bFlying && c.m_nBlockMode == BLOCKS_PASS;
        bool rejected = false;
        if (!passes) {
            const int corners[4][2] = {{c.m_nCol0, c.m_nRow0}, {c.m_nCol1, c.m_nRow0}, {c.m_nCol0, c.m_nRow1}, {c.m_nCol1, c.m_nRow1}};
            for (const auto& k : corners)
                if (m_grid.HitFor(k[0], k[1], c.m_nGroup) != 0) rejected = true;
            // A block character summoned here is already in the platform list, so it skips itself.
            // The comparison is closed, so merely touching a platform also rejects.
            for (const cStageChara* p : m_vPlatforms) {
                if (p == &c || !p->Alive() || !p->m_bActive) continue;
                if (c.m_dX <= p->m_dRight && c.m_dRight >= p->m_dX && c.m_dY <= p->m_dBottom && c.m_dBottom >= p->m_dY)
                    rejected = true;
            }
        }
        // A rejected copy has already used its serial.
        if (rejected)
            RemoveChara(c);
        else
            ++kept;
    }
    return kept;
}
