/*
 * Converts world positions to screen positions and places display items and stage objects.
 * ScreenX/ScreenY take off each axis's scroll position. PlaceInStage gives a world top-left for
 * effects and pictures. PlaceDisplayItem runs each frame for a display item: MessagePosition picks
 * the spot by mode, KeepInside pulls it onto the screen, and flags on the item record whether it
 * is placed, fixed or anchored to the world.
 */
#include "stage/presentation/placement.h"

#include "stage/math/stage_math.h"
#include "stage/presentation/display_items.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;

// The drawing cell of a character: its top-left and its side.
struct cCell {
    double dX = 0.0, dY = 0.0;
    int nSize = 32;
};

// The cell's side is 32 dots times Giant().
cCell CellOf(const cChara& c) { return {c.CellX(), c.CellY(), 32 * c.Giant()}; }

const cChara* Owner(const cStageWorld& w, int serial) {
    // A removed character counts as gone, so a message tied to it keeps its last position.
    cChara* c = const_cast<cStageWorld&>(w).FindSerial(serial);
    if (!c || c->m_bRemoved) return nullptr;
    return c;
}

// A message's position by its mode, in screen dots; false when its owner is gone.
bool MessagePosition(const cStageWorld& w, const cDisplayItem& m, int& x, int& y) {
    const int width = m.nWidth, height = m.nHeight;
    switch (m.nPosition) {
        case MESSAGE_SCREEN_CENTRE:
            // Example: width 160 gives x = 320-80 = 240, plus the dot offset.
            x = kScreenW / 2 - width / 2 + m.nDotX;
            y = kScreenH / 2 - height / 2 + m.nDotY;
            return true;
        case MESSAGE_SCREEN:
            x = stage_math::ClampedAdd(static_cast<long long>(m.nBlockX) * 32, m.nDotX);
            y = stage_math::ClampedAdd(static_cast<long long>(m.nBlockY) * 32, m.nDotY);
            return true;
        case MESSAGE_STAGE: {
            // Stage blocks are counted from inside the axis margin, so the margin's blocks are
            // added before scaling by 32.
            const double wx = (static_cast<double>(m.nBlockX) + w.m_axis[AXIS_X].m_nMargin) * 32 + m.nDotX;
            const double wy = (static_cast<double>(m.nBlockY) + w.m_axis[AXIS_Y].m_nMargin) * 32 + m.nDotY;
            x = ScreenX(w, wx);
            y = ScreenY(w, wy);
            return true;
        }
        default: break;
    }
    // The self and hero modes both follow nOwnerSerial. The signs set it to the hero's serial.
    const cChara* owner = Owner(w, m.nOwnerSerial);
    if (!owner) return false;
    const cCell cell = CellOf(*owner);
    const int left = ScreenX(w, cell.dX), top = ScreenY(w, cell.dY);
    // The message is centred on the cell. Example: cell left 100, side 32, width 64 gives x = 84.
    x = left + cell.nSize / 2 - width / 2 + m.nDotX;
    switch (m.nPosition) {
        case MESSAGE_ABOVE_SELF:
        // Above puts the bottom edge at the cell's top, and below puts the top edge at the cell's
        // bottom. The on modes, and any other value, centre the message vertically.
        case MESSAGE_ABOVE_HERO: y = top - height + m.nDotY; break;
        case MESSAGE_BELOW_SELF:
        case MESSAGE_BELOW_HERO: y = top + cell.nSize + m.nDotY; break;
        default: y = top + cell.nSize / 2 - height / 2 + m.nDotY; break;
    }
    return true;
}

// "Keep inside the screen": the left and top edges stay on it, the bar at
// the top left free.
void KeepInside(const cDisplayItem& m, int& x, int& y) {
    if (!m.bKeepInside) return;
    // Example: width 100 at x 600 reaches 700, which passes 638, so x becomes 540.
    if (x < 0)
        x = 0;
    else if (static_cast<long long>(x) + m.nWidth > 638)
        x = kScreenW - m.nWidth;
    // A top edge at 19 or less moves to 20, which leaves the bar's row free.
    if (y <= 19)
        y = 20;
    else if (static_cast<long long>(y) + m.nHeight > 478)
        y = kScreenH - m.nHeight;
}

}  // namespace

int ScreenX(const cStageWorld& w, double worldX) {
    const cScrollAxis& a = w.m_axis[AXIS_X];
    // Example: world 100.2 with camera 50.6 gives 100-50 = 50 on an auto-scrolling axis, but
    // trunc(49.6) = 49 otherwise.
    if (a.m_bAuto) return stage_math::ClampedAdd(stage_math::TruncToInt(worldX), -static_cast<long long>(stage_math::TruncToInt(a.m_dPosition)));
    return stage_math::TruncToInt(worldX - a.m_dPosition);
}

int ScreenY(const cStageWorld& w, double worldY) {
    const cScrollAxis& a = w.m_axis[AXIS_Y];
    if (a.m_bAuto) return stage_math::ClampedAdd(stage_math::TruncToInt(worldY), -static_cast<long long>(stage_math::TruncToInt(a.m_dPosition)));
    return stage_math::TruncToInt(worldY - a.m_dPosition);
}

bool PlaceInStage(const cStageWorld& w, const cChara* self, int mode, int bx, int by, int dx, int dy, int width,
                  int height, cWorldPoint& out) {
    const double camX = w.m_axis[AXIS_X].m_dPosition, camY = w.m_axis[AXIS_Y].m_dPosition;
    const int halfW = width / 2, halfH = height / 2;
    switch (mode) {
        case PLACE_SCREEN_CENTRE:
            // The centre mode measures from the camera: half the screen, less half the object.
            out = {camX + kScreenW / 2 - halfW + dx, camY + kScreenH / 2 - halfH + dy};
            return true;
        case PLACE_ON_SELF:
        case PLACE_ON_HERO: {
            const cChara* c = mode == PLACE_ON_SELF ? self : w.Hero();
            // The character modes fail when the running character or the hero is missing.
            if (!c) return false;
            const cCell cell = CellOf(*c);
            out = {cell.dX + cell.nSize / 2 - halfW + dx, cell.dY + cell.nSize / 2 - halfH + dy};
            return true;
        }
        case PLACE_SCREEN:
            // The screen mode is relative to the camera, while the stage mode below ignores it and
            // adds the margin.
            out = {camX + static_cast<double>(bx) * 32 + dx, camY + static_cast<double>(by) * 32 + dy};
            return true;
        case PLACE_STAGE:
            out = {(static_cast<double>(bx) + w.m_axis[AXIS_X].m_nMargin) * 32 + dx,
                   (static_cast<double>(by) + w.m_axis[AXIS_Y].m_nMargin) * 32 + dy};
            return true;
        default: return false;
    }
}

void PlaceDisplayItem(const cStageWorld& w, cDisplayItem& m) {
    // Only the centre and screen modes can be anchored to the world.
    const bool anchoredModes = m.nPosition == MESSAGE_SCREEN_CENTRE || m.nPosition == MESSAGE_SCREEN;
    int x = m.nScreenX, y = m.nScreenY;
    if (!m.bPlaced) {
        // If the owner is gone on the first frame, the stored position (initially 0,0) is kept and
        // KeepInside is skipped.
        if (MessagePosition(w, m, x, y)) KeepInside(m, x, y);
        m.nScreenX = x;
        m.nScreenY = y;
        m.bPlaced = 1;
        // A window put on the screen by its screen position scrolls with
        // the stage unless it is fixed there.
        if (anchoredModes && !m.bFixedOnScreen) {
            // The anchor is the camera plus the screen position, so ScreenX/ScreenY give back the
            // same spot until the stage scrolls.
            m.dWorldX = w.m_axis[AXIS_X].m_dPosition + x;
            m.dWorldY = w.m_axis[AXIS_Y].m_dPosition + y;
            m.bWorldAnchored = 1;
        }
        return;
    }
    // A fixed item never moves after its first frame.
    if (m.bFixedOnScreen) return;
    if (m.bWorldAnchored) {
        x = ScreenX(w, m.dWorldX);
        y = ScreenY(w, m.dWorldY);
    } else if (!MessagePosition(w, m, x, y)) {
        return;
    }
    KeepInside(m, x, y);
    m.nScreenX = x;
    m.nScreenY = y;
}
