// What the simulation asks of the world outside it: sounds, music, the frame
// rate, the palette and screen resets, signs and waits. SetStage and
// StageFrame each start a new queue; the scene serves the queue in order
// after either and clears it: a wait runs the stage's wait loop before the
// requests after it are served.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum eStageRequestKind : int32_t {
    REQUEST_SYSTEM_SOUND = 0,   // a: system sound number
    REQUEST_SOUND = 1,          // a: sound database number
    REQUEST_MUSIC = 2,          // a: music database number (0 stops), b: loop
    REQUEST_MUSIC_STOP = 3,
    REQUEST_FRAME_RATE = 4,     // a: frames per second
    REQUEST_STAGE_PALETTE = 5,  // restore and apply the stage palette (8-bit mode)
    REQUEST_RESET_DRAWING = 6,  // the drawing layer's per-stage state and picture displays
    REQUEST_VIEW_MASK = 7,      // a: view shape, b: sight (hbl)
    REQUEST_ERROR_BOX = 8,      // a: index of the text (Shift-JIS) in Texts(), shown in the error box
    REQUEST_ITEM_SIGN = 9,      // a pick-up sign rises over the hero: a graphic number, b sheet, c column
    REQUEST_GAME_WAIT = 10,     // the game waits a frames (the wait loop, without a key)
};

struct cStageRequest {
    int32_t nKind = 0;
    int32_t nA = 0;
    int32_t nB = 0;
    int32_t nC = 0;

    bool operator==(const cStageRequest&) const = default;
    template <class V>
    void VisitState(V& v) {
        v("kind", nKind);
        v("a", nA);
        v("b", nB);
        v("c", nC);
    }
};

class cStageRequests {
public:
    cStageRequests() { m_v.reserve(64); }
    void Push(int32_t kind, int32_t a = 0, int32_t b = 0, int32_t c = 0) { m_v.push_back(cStageRequest{kind, a, b, c}); }
    void SystemSound(int n) { Push(REQUEST_SYSTEM_SOUND, n); }
    void ErrorBox(std::string text) {
        Push(REQUEST_ERROR_BOX, static_cast<int32_t>(m_vTexts.size()));
        m_vTexts.push_back(std::move(text));
    }
    const std::vector<cStageRequest>& List() const { return m_v; }
    const std::vector<std::string>& Texts() const { return m_vTexts; }
    void Clear() {
        m_v.clear();
        m_vTexts.clear();
    }

private:
    std::vector<cStageRequest> m_v;
    std::vector<std::string> m_vTexts;
};

// System sounds the stage plays.
enum eSystemSound {
    SOUND_PAUSE = 4,
    SOUND_HIT = 7,
    SOUND_TIME_UP = 8,        // also the hero's death
    SOUND_HERO_DEAD = 8,
    SOUND_CHARA_DEAD = 9,
    SOUND_FOOT_JUMP = 10,
    SOUND_CLEAR = 14,
};
