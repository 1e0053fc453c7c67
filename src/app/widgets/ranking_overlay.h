// The ranking of the stage under a menu's cursor, drawn once into a keyed
// surface of its own that the menu lays over its screen each frame. Only a
// new stage, a genre switch or a palette change draws the table again.
#pragma once

#include <string_view>

#include "app/widgets/ranking_view.h"
#include "data/user/ranking_data.h"
#include "gfx/surface.h"

struct cRuntime;

class cRankingOverlay {
public:
    // The table drawn at (1, 1), and under it the word that says how to
    // switch genres.
    static constexpr int kWidth = kRankingBoxWidth + 2;
    static constexpr int kHeight = kRankingBoxHeight + 2 + kRankingHintHeight;

    // The overlay reads the session, the play record (the genre shown) and the
    // system data of `runtime`.
    explicit cRankingOverlay(cRuntime& runtime) : m_Runtime(runtime) {}
    ~cRankingOverlay();
    cRankingOverlay(const cRankingOverlay&) = delete;
    cRankingOverlay& operator=(const cRankingOverlay&) = delete;

    // Makes the surface; without it the overlay never shows.
    void Create();
    // Reads the stage's rankings and draws the genre the play record shows,
    // moved on to one that `modeKind` shows.
    void Load(std::string_view stageKey, int modeKind);
    // The next genre the mode shows.
    void NextGenre();
    void Redraw();
    // Null when there is nothing to lay over the screen.
    DDSURFACEDATA* Surface() { return m_Surface.IsEmpty() ? nullptr : &m_Surface; }

private:
    cRuntime& m_Runtime;
    DDSURFACEDATA m_Surface;
    cRankingData m_Ranking;
    int m_nModeKind = 0;
};
