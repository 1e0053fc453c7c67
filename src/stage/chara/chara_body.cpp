// Bodies and boxes from the stage's size settings: the walking or flying
// body with its bottom alignment, the character-against-character box
// chosen by the record, the shot box and the hero's item box, all times the
// giant scale. Block characters fill their whole cell.
#include <algorithm>

#include "data/stage/stage_data.h"
#include "stage/world/stage_world.h"

namespace {

// A range of w x h placed in the cell relative to the body's top-left.
void PlaceBox(cCharaBox& box, int w, int h, bool bottom, int bodyOffX, int bodyOffY) {
    box.nBaseWidth = w;
    box.nBaseHeight = h;
    box.nBaseOffX = 16 - bodyOffX - w / 2;
    box.nBaseOffY = bottom ? 32 - bodyOffY - h : 16 - bodyOffY - h / 2;
}

}  // namespace

void cStageWorld::ApplyBody(cChara& c) {
    const cStageData& st = *m_ctx.pWorking;
    const bool hero = c.IsHero();
    const int fly = c.m_bFlying ? 1 : 0;
    if (c.m_bBlockChara) {
        c.m_nBaseWidth = c.m_nBaseHeight = 32;
        c.m_nBaseBodyOffX = c.m_nBaseBodyOffY = 0;
        PlaceBox(c.m_body, 32, 32, false, 0, 0);
        c.m_body.nBaseOffX = c.m_body.nBaseOffY = 0;
        c.m_shot = c.m_body;
    } else {
        const int32_t* size = hero ? st.m_nHeroBody : st.m_nCharaBody;
        const int32_t* bottomBody = hero ? st.m_bHeroBodyBottom : st.m_bCharaBodyBottom;
        // Sizes beyond any drawing cell would only make every cell test slow.
        c.m_nBaseWidth = std::clamp(size[fly * 2], 1, 1024);
        c.m_nBaseHeight = std::clamp(size[fly * 2 + 1], 1, 1024);
        c.m_nBaseBodyOffX = (32 - c.m_nBaseWidth) / 2;
        c.m_nBaseBodyOffY = bottomBody[fly] ? 32 - c.m_nBaseHeight : (32 - c.m_nBaseHeight) / 2;
        const int ox = c.m_nBaseBodyOffX, oy = c.m_nBaseBodyOffY;
        switch (c.m_status.nBodyBox) {
            case 0: {
                const int32_t* range = hero ? (fly ? st.m_nHeroRangeFly : st.m_nHeroRange)
                                            : (fly ? st.m_nCharaRangeFly : st.m_nCharaRange);
                const int32_t* bottom = hero ? st.m_bHeroRangeBottom : st.m_bCharaRangeBottom;
                PlaceBox(c.m_body, range[0], range[1], bottom[fly] != 0, ox, oy);
                break;
            }
            case 1:
                if (hero)
                    PlaceBox(c.m_body, st.m_nHeroShotItemRange[0], st.m_nHeroShotItemRange[1], false, ox, oy);
                else
                    PlaceBox(c.m_body, st.m_nCharaShotRange[0], st.m_nCharaShotRange[1], false, ox, oy);
                break;
            case 2:
                PlaceBox(c.m_body, st.m_nShotRange[hero ? 2 : 6], st.m_nShotRange[hero ? 3 : 7], false, ox, oy);
                break;
            default:
                PlaceBox(c.m_body, 32, 32, false, ox, oy);
                break;
        }
        if (hero)
            PlaceBox(c.m_shot, st.m_nHeroShotItemRange[0], st.m_nHeroShotItemRange[1], false, ox, oy);
        else
            PlaceBox(c.m_shot, st.m_nCharaShotRange[0], st.m_nCharaShotRange[1], false, ox, oy);
        if (hero)
            PlaceBox(static_cast<cHero&>(c).m_item, st.m_nHeroShotItemRange[2], st.m_nHeroShotItemRange[3], false, ox,
                     oy);
    }
    const int s = c.Giant();
    c.m_nWidth = c.m_nBaseWidth * s;
    c.m_nHeight = c.m_nBaseHeight * s;
    c.m_nBodyOffX = c.m_nBaseBodyOffX * s;
    c.m_nBodyOffY = c.m_nBaseBodyOffY * s;
    c.m_body.Scale(s);
    c.m_shot.Scale(s);
    if (hero) static_cast<cHero&>(c).m_item.Scale(s);
    c.UpdateEdgesX();
    c.UpdateEdgesY();
}
