/*
 * Builds display-list entries that other stage code adds: the invisible game wait and two timed
 * signs over the hero. It also fills message text from the stage's variables. Each adder takes a
 * fresh serial from the presentation, appends its item to vDisplay and returns that serial.
 */
#include "stage/presentation/display_list.h"

#include <span>

#include "data/user/play_data.h"
#include "stage/presentation/message_text.h"
#include "stage/world/stage_world.h"

namespace {

constexpr int kSignFrames = 30;
constexpr int kSignSize = 16;

// Both signs sit above the hero, 16 x 16, for 30 frames, and stay fixed on screen once placed.
// With no hero the owner serial is 0 (none).
int32_t AddSign(cStageWorld& w, int type, const cGraphicRef& graphic, bool wait) {
    cDisplayItem s;
    s.nSerial = w.m_present.NextSerial();
    s.nType = type;
    s.nPosition = MESSAGE_ABOVE_HERO;
    s.nOwnerSerial = w.Hero() ? w.Hero()->m_nSerial : 0;
    s.bFixedOnScreen = 1;
    s.nDisplay = SHOW_FOR_TIME;
    s.nRemaining = kSignFrames;
    s.bWait = wait ? 1 : 0;
    s.nWidth = s.nHeight = kSignSize;
    s.graphic = graphic;
    w.m_present.vDisplay.push_back(s);
    return s.nSerial;
}

}  // namespace

int32_t AddGameWaitItem(cStageWorld& w, int frames) {
    cDisplayItem g;
    g.nSerial = w.m_present.NextSerial();
    g.nType = DISPLAY_GAME_WAIT;
    g.nDisplay = SHOW_FOR_TIME;
    g.nRemaining = frames;
    g.bWait = 1;
    w.m_present.vDisplay.push_back(g);
    return g.nSerial;
}

// The pick-up sign does not hold the game, so play goes on while it rises.
int32_t AddPickUpSign(cStageWorld& w, const cGraphicRef& graphic) { return AddSign(w, DISPLAY_PICK_UP, graphic, false); }

// The extra-life sign holds the game and carries an empty graphic.
int32_t AddExtraLifeSign(cStageWorld& w) { return AddSign(w, DISPLAY_EXTRA_LIFE, cGraphicRef{}, true); }

std::string SubstituteWithStage(const cStageWorld& w, const std::string& text) {
    std::span<const int32_t> common;
    // Without play data the common span stays empty, so every "#C" reference is left as written.
    if (const cPlayData* play = w.m_ctx.pPlayData) common = play->m_vecVariables;
    return SubstituteVariables(text, common, w.m_vStageVars);
}
