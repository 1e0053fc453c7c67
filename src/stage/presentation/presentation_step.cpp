// The presentation's frame steps: once per play frame after the sub-steps,
// and once per frame of the wait loop for what counts while the game stands
// still.
#include <algorithm>

#include "data/stage/stage_data.h"
#include "stage/presentation/display_list.h"
#include "stage/presentation/hud_model.h"
#include "stage/presentation/message_text.h"
#include "stage/presentation/placement.h"
#include "stage/presentation/presentation.h"
#include "stage/world/stage_world.h"

namespace {

// Open counts nOpening up to this many frames and then holds it there, so an opening lasts ten
// advances of whichever loop opens the item.
constexpr int kOpeningFrames = 10;
constexpr int kTimeWarningSound = 13;

// A timed item counts down; below 0 it is finished.
bool TimeRunsOut(int32_t display, int32_t& remaining) {
    // Only items shown for a time count down; any other item stays until it is removed. An item
    // with nRemaining 2 goes 1, 0, -1, so it is erased on the third advance.
    if (display != SHOW_FOR_TIME) return false;
    --remaining;
    return remaining < 0;
}

void Open(cDisplayItem& m) {
    // An item that is not opening keeps its count as it is.
    if (m.bOpening && m.nOpening < kOpeningFrames) ++m.nOpening;
}

// A message that shows variables takes their values again every so many frames.
void Refresh(cStageWorld& w, cDisplayItem& m) {
    // An interval of 0 or below is excluded here because the modulo on the next line would divide
    // by it.
    if (m.nType != DISPLAY_MESSAGE || !m.bRefresh || !m.bSubstitute || m.nRefreshInterval <= 0) return;
    // With an interval of 30, the text is taken again on play frames 0, 30, 60 and so on.
    if (w.m_nPlayFrames % m.nRefreshInterval != 0) return;
    std::string text = SubstituteWithStage(w, m.strSource);
    // The revision and the window size only change when the substituted text really differs from
    // what is shown.
    if (text == m.strText) return;
    m.strText = std::move(text);
    ++m.nRevision;
    const cWindowSize size = MessageWindowSize(m.strText);
    m.nWidth = size.nWidth;
    m.nHeight = size.nHeight;
}

void PlacePicture(const cStageWorld& w, cPictureItem& p) {
    // A fixed-on-screen picture is converted to screen coordinates once; after that its position
    // no longer follows the camera.
    if (!p.bFixedOnScreen || p.bPlaced) return;
    p.nScreenX = ScreenX(w, p.dX);
    p.nScreenY = ScreenY(w, p.dY);
    p.bPlaced = 1;
}

void StepHud(cStageWorld& w) {
    cHudState& hud = w.m_present.hud;
    // The warning sounds only when the remaining second changes, so it plays once per second
    // rather than every frame. Without working data the threshold is 0 and no warning sounds, and
    // the time 0 itself never sounds.
    if (!w.m_bNoTimeLimit && w.m_nTimeLeft != hud.nShownTime) {
        const int warning = w.m_ctx.pWorking ? w.m_ctx.pWorking->m_nTimeWarning : 0;
        if (w.m_nTimeLeft > 0 && w.m_nTimeLeft <= warning) w.m_requests.SystemSound(kTimeWarningSound);
    }
    hud.nShownTime = w.m_nTimeLeft;
    // The mask wraps 31 back to 0; the colour step holds still while there is no hero or the hero
    // is dead.
    if (w.Hero() && !w.HeroDead()) hud.nBoxCounter = (hud.nBoxCounter + 1) & 31;
    auto gauges = [](cChara& c) {
        StepGauge(c.m_hpGauge);
        StepGauge(c.m_spGauge);
    };
    if (cHero* h = w.Hero()) gauges(*h);
    w.m_charas.ForEachLive([&](cStageChara& c) { gauges(c); });
}

}  // namespace

void AdvancePresentation(cStageWorld& w) {
    cStagePresentation& p = w.m_present;
    // Finished timed items are erased before the loop, so they are neither refreshed, placed nor
    // opened on their last frame.
    std::erase_if(p.vDisplay, [](cDisplayItem& m) { return TimeRunsOut(m.nDisplay, m.nRemaining); });
    for (cDisplayItem& m : p.vDisplay) {
        Refresh(w, m);
        // Game waits are never placed by either step.
        if (m.nType != DISPLAY_GAME_WAIT) PlaceDisplayItem(w, m);
        Open(m);
    }
    std::erase_if(p.vPictures, [](cPictureItem& pic) { return TimeRunsOut(pic.nDisplay, pic.nRemaining); });
    for (cPictureItem& pic : p.vPictures) PlacePicture(w, pic);
    StepHud(w);
    // The tint goes last: Step fixes this frame's look from its current state and only then
    // advances its timing.
    p.tint.Step(w.m_ctx.tintRules);
}

void SettlePresentation(cStageWorld& w) {
    cStagePresentation& p = w.m_present;
    // Only items not yet placed are placed, so placed ones keep their positions, and no countdown
    // moves here.
    for (cDisplayItem& m : p.vDisplay)
        if (!m.bPlaced && m.nType != DISPLAY_GAME_WAIT) PlaceDisplayItem(w, m);
    for (cPictureItem& pic : p.vPictures) PlacePicture(w, pic);
    // UpdateLook rather than Step, so a frozen frame shows the tint without its progress changing.
    p.tint.UpdateLook(w.m_ctx.tintRules);
}

void AdvanceWaitFrame(cStageWorld& w) {
    cStagePresentation& p = w.m_present;
    // In the wait loop only items flagged bWait count down; every other item keeps its remaining
    // time.
    std::erase_if(p.vDisplay, [](cDisplayItem& m) { return m.bWait && TimeRunsOut(m.nDisplay, m.nRemaining); });
    for (cDisplayItem& m : p.vDisplay)
        if (m.bWait) Open(m);
    std::erase_if(p.vPictures, [](cPictureItem& pic) { return pic.bWait && TimeRunsOut(pic.nDisplay, pic.nRemaining); });
    // Settling follows the erasures, so items added during the wait are placed before the frame is
    // drawn.
    SettlePresentation(w);
    for (cRunningEffect& e : w.m_vEffects)
        if (e.bWait) e.nValue = e.player.Step();
    // A waiting effect goes once its player has no schedules left or its last step returned
    // SCHEDULE_END; effects that do not wait are left untouched.
    std::erase_if(w.m_vEffects,
                  [](const cRunningEffect& e) { return e.bWait && (!e.player.HasSchedules() || e.nValue == SCHEDULE_END); });
}
