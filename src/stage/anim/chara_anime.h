// What a character shows over time: the base animation of its animation set
// (standing, moving, flying, flying and moving), extra animations that flows
// play over it (plain ones and wind-ups timed to a command), and the rule
// that picks the shown value.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/anim/frame_schedule.h"

enum eBaseAnime { BASE_STAND = 0, BASE_MOVE = 1, BASE_FLY = 2, BASE_FLY_MOVE = 3 };

struct cExtraAnime {
    cSchedulePlayer player;
    int bWindUp = 0;
    int nLead = 0;        // frames until the wind-up's action frame
    int bPaused = 0;
    int nFlowSerial = 0;  // the flow that started it

    template <class V>
    void VisitState(V& v) {
        v.Object("player", player);
        v("windUp", bWindUp);
        v("lead", nLead);
        v("paused", bPaused);
        v("flowSerial", nFlowSerial);
    }
};

class cCharaAnime {
public:
    cSchedulePlayer m_base;
    std::vector<cExtraAnime> m_vExtra;
    int m_nAnimeSet = 0;   // -1: none (the set was past the database)

    cCharaAnime() { m_vExtra.reserve(4); }

    // Once per play frame: the base player and every running extra advance;
    // finished extras leave; the others count their lead down.
    void AdvanceFrame();
    // The value shown now: the chosen extra animation's or the base one's.
    int32_t ShownValue() const;
    // Index of the extra animation shown now, or -1 for the base animation.
    int ChosenExtra() const;

    // Base state change (forced); a set without that animation keeps its own.
    void SetBaseState(int state) {
        if (m_base.HasSchedule(state)) m_base.Change(state, true);
    }
    // A plain animation ("アニメの実行"): in front of the list, started forced.
    // A number past the table plays nothing (the caller logs it).
    void PlayPlain(const cScheduleTable* animeTable, int anime, int flowSerial);
    // A wind-up: appended, its first frame cut short by `skip` frames and, for
    // a command of `commandFrames` > 1 with `stretch`, its first flagged frame
    // lengthened to last the whole command.
    void PlayWindUp(const cScheduleTable* animeTable, int anime, int lead, int skip, int commandFrames, bool stretch,
                    int flowSerial);
    void PauseFlow(int flowSerial, bool paused);
    void RemoveFlow(int flowSerial);

    template <class V>
    void VisitState(V& v) {
        v.Object("base", m_base);
        v("extra", m_vExtra);
        v("animeSet", m_nAnimeSet);
    }
};
