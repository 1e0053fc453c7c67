// The order of one sub-step, in one table. Each entry names its work; the
// entries marked [flows], [combat], [shots] and [items] call places that
// later work fills (later_work.h). An entry returns false when the stage is
// cleared, which ends the frame's sub-steps.
#include "stage/world/later_work.h"
#include "stage/world/stage_world.h"

namespace {

struct cSubStepPart {
    const char* szName;
    bool (*run)(cStageWorld& w);
};

bool HeroLives(const cStageWorld& w) { return w.Hero() && !w.HeroDead(); }

const cSubStepPart kSubStepOrder[] = {
    {"visibility pass and block conditions",
     [](cStageWorld& w) { w.VisibilityPass(); return true; }},
    {"lifetimes of characters and items (while the hero lives)",
     [](cStageWorld& w) { if (HeroLives(w)) w.CountDownLifetimes(); return true; }},
    {"invincibility and immunity timers, contacts cleared, positions remembered",
     [](cStageWorld& w) { w.StartSubStepTimers(); return true; }},
    {"auto-scroll of both axes",
     [](cStageWorld& w) { w.AutoScroll(); return true; }},
    {"block characters: flows [flows], movement, deaths (while the hero lives)",
     [](cStageWorld& w) { return HeroLives(w) ? w.MoveBlockCharas() : true; }},
    {"hero: flows [flows], end requests, HP check [combat], under-foot effect, movement",
     [](cStageWorld& w) { return HeroLives(w) ? w.MoveHero() : true; }},
    {"characters: flows [flows], movement, deaths",
     [](cStageWorld& w) { return w.MoveCharas(); }},
    {"shots: step, collide, remove [shots]",
     [](cStageWorld& w) { StepShots(w); return true; }},
    {"off-screen removal (first sub-step of the frame, while the hero lives)",
     [](cStageWorld& w) { if (w.m_nSubStep == 1 && HeroLives(w)) w.OffScreenRemoval(); return true; }},
    {"goal checks: block-carried item, contacts [combat], item pick-ups [items] (while the hero lives)",
     [](cStageWorld& w) { return HeroLives(w) ? w.GoalChecks() : true; }},
};

}  // namespace

bool cStageWorld::RunSubStep() {
    for (const cSubStepPart& part : kSubStepOrder) {
        if (!part.run(*this)) {
            CompactLists();
            return false;
        }
    }
    // Characters, shots and items removed during the sub-step leave their
    // lists only now, so that every walk above saw lists that did not
    // shrink under it.
    CompactLists();
    return true;
}
